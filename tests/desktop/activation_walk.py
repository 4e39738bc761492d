#!/usr/bin/python3
"""A second start brings the course forward on a Wayland compositor that
implements xdg-activation (mutter, GNOME's, nested in the X server that this
script is started in, so that xdotool gives it a mouse).

The course runs natively on Wayland, its requests and events written down
by the Wayland library (WAYLAND_DEBUG). A launcher (launcher.c) covers it and
takes the keyboard; a click on the launcher gives it a token of the
compositor's, as a desktop's launcher gives one to the program it starts.
A second course started with that token (XDG_ACTIVATION_TOKEN) must end at
once and the first must show the compositor that very token, take the
keyboard, and the launcher lose it. A second course started without a token
must make the first ask the compositor for attention: a token of its own,
shown with its window.

usage: activation_walk.py COURSE_EXECUTABLE LAUNCHER
"""

import os
import re
import select
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.dont_write_bytecode = True  # (nothing written into the source tree)
from wayland_walk import move_pointer, page_box, screenshot  # noqa: E402

SCREEN = (1366, 768)
SOCKET = "course-activation"

problems = []


def fail(message):
    print("FAIL:", message, flush=True)
    problems.append(message)


class Launcher:
    """The launcher's process and what it has said."""

    def __init__(self, path, env):
        self.process = subprocess.Popen([path, str(SCREEN[0]), str(SCREEN[1] - 100)], env=env,
                                        stdout=subprocess.PIPE, text=True, bufsize=1)
        self.lines = []

    def wait_for(self, pattern, seconds):
        """The first line said from now on that matches, or None."""
        end = time.time() + seconds
        while time.time() < end:
            ready, _, _ = select.select([self.process.stdout], [], [], 0.1)
            if ready:
                line = self.process.stdout.readline().strip()
                if not line:
                    break
                self.lines.append(line)
                if re.fullmatch(pattern, line):
                    return line
        return None

    def click(self):
        move_pointer(SCREEN[0] // 2, SCREEN[1] - 150, SCREEN)
        subprocess.run(["xdotool", "click", "1"], check=False)

    def stop(self):
        self.process.kill()
        self.process.wait()


def course_log(work):
    with open(os.path.join(work, "course.log"), errors="replace") as f:
        return f.read()


def heard_in_time(work, mark, pattern, seconds=3):
    """Whether the course's log, from \a mark on, matches \a pattern within
    \a seconds; the log so far, from \a mark on."""
    end = time.time() + seconds
    while True:
        heard = course_log(work)[mark:]
        if re.search(pattern, heard) or time.time() > end:
            return re.search(pattern, heard) is not None, heard
        time.sleep(0.1)


def run(course, launcher_path):
    work = tempfile.mkdtemp(prefix="activation-", dir=os.environ.get("WALK_SHOTS"))
    os.chmod(work, 0o700)
    env = dict(os.environ, XDG_RUNTIME_DIR=work, HOME=work,
               MUTTER_DEBUG_DUMMY_MODE_SPECS=f"{SCREEN[0]}x{SCREEN[1]}")
    mutter = subprocess.Popen(["mutter", "--nested", "--wayland", "--no-x11",
                               "--wayland-display", SOCKET], env=env,
                              stdout=open(os.path.join(work, "mutter.log"), "w"),
                              stderr=subprocess.STDOUT)
    for _ in range(100):
        if os.path.exists(os.path.join(work, SOCKET)):
            break
        time.sleep(0.1)
    else:
        fail("mutter did not start")
    time.sleep(1)
    wayland = dict(env, WAYLAND_DISPLAY=SOCKET, QT_QPA_PLATFORM="wayland")
    wayland.pop("DISPLAY", None)
    wayland.pop("XDG_ACTIVATION_TOKEN", None)
    launcher = None
    first = None
    try:
        first = subprocess.Popen([course, "--page", "3"], env=dict(wayland, WAYLAND_DEBUG="client"),
                                 stdout=subprocess.DEVNULL,
                                 stderr=open(os.path.join(work, "course.log"), "w"))
        for _ in range(100):
            if page_box(screenshot(work, "course")):
                break
            time.sleep(0.1)
        else:
            fail("the course shows no page")
            return
        time.sleep(1)

        launcher = Launcher(launcher_path, wayland)
        if not launcher.wait_for("focus", 10):
            fail(f"the launcher did not get the keyboard: {launcher.lines}")
            return
        if not heard_in_time(work, 0, r"wl_keyboard@\d+\.leave\(")[0]:
            fail("the course kept the keyboard under the launcher")

        # A start from the launcher, with its token.
        launcher.click()
        said = launcher.wait_for(r"token \S+", 5)
        if not said:
            fail(f"the launcher got no token: {launcher.lines}")
            return
        token = said.split()[1]
        mark = len(course_log(work))
        second = subprocess.run([course], env=dict(wayland, XDG_ACTIVATION_TOKEN=token),
                                capture_output=True, text=True, timeout=20, check=False)
        if second.returncode != 0:
            fail(f"the second start ended with {second.returncode}: {second.stderr}")
        lost = launcher.wait_for("unfocus", 5)
        if not heard_in_time(work, mark, r'xdg_activation_v1@\d+\.activate\("' +
                             re.escape(token) + '"')[0]:
            fail(f"the course did not show the compositor the token {token}")
        if not heard_in_time(work, mark, r"wl_keyboard@\d+\.enter\(")[0]:
            fail("the course did not get the keyboard back")
        if not lost:
            fail("the launcher kept the keyboard")
        screenshot(work, "forward")
        print(f"with the token {token}: the course in front, with the keyboard", flush=True)

        # A start without a token: the course asks for attention.
        launcher.click()
        launcher.wait_for("focus", 3)
        launcher.wait_for(r"token \S+", 3)  # (the click's, not used)
        mark = len(course_log(work))
        second = subprocess.run([course], env=wayland, capture_output=True, text=True,
                                timeout=20, check=False)
        if second.returncode != 0:
            fail(f"the second start without a token ended with {second.returncode}")
        heard = heard_in_time(work, mark, r"xdg_activation_v1@\d+\.activate\(")[1]
        made = re.search(r'xdg_activation_token_v1@\d+\.done\("([^"]+)"\)', heard)
        if not made:
            fail("without a token, the course asked the compositor for none")
        elif not re.search(r'xdg_activation_v1@\d+\.activate\("' + re.escape(made.group(1)) + '"',
                           heard):
            fail("without a token, the course did not show its own to the compositor")
        else:
            print("without a token: the course asked for attention", flush=True)
    finally:
        if launcher:
            launcher.stop()
        if first and first.poll() is None:
            first.kill()
            first.wait()
        mutter.terminate()
        try:
            mutter.wait(5)
        except subprocess.TimeoutExpired:
            mutter.kill()
        if problems:
            print("what happened is in", work)
        elif not os.environ.get("WALK_SHOTS"):
            shutil.rmtree(work, ignore_errors=True)


def main():
    run(sys.argv[1], sys.argv[2])
    print(f"activation: {len(problems)} problems")
    sys.exit(1 if problems else 0)


if __name__ == "__main__":
    main()

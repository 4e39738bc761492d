#!/usr/bin/python3
"""Starts the course again and again on weston, natively on Wayland, and
checks from screenshots that every page, the laboratory and the dialogs are
wholly on the screen.

Weston places each new window at a random place of its output's free area
(below its panel), once, when the window is mapped: a good adversary for a
window whose pages differ in size. The screen is 1366 x 768, a laptop's and
a projector's; the course is started at the largest scale that the zoom
allows there (--echelle 3, which it lowers to what fits), and at 100 % and
125 %. For each start, from the title page on, the page is changed through
a second start (--page N, as a teacher may), then the laboratory (--labo),
the exercises (--exercices), the help (F1) and the list of pages (Ctrl+G) are
opened. On each screenshot:
the course's grey page is whole (its size at the scale), below the panel and
inside the screen, and stays where the first page was; each dialog, found as
what changed on the screen (with the course's title bar, which it makes
inactive), is inside the screen and below the panel.

usage: placement_walk.py COURSE_EXECUTABLE [STARTS]
"""

import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.dont_write_bytecode = True  # (nothing written into the source tree)
import wayland_walk  # noqa: E402
from wayland_walk import move_pointer, page_box, screenshot, start_weston  # noqa: E402

SCREEN = (1366, 768)
PANEL = 32         # weston's panel, at the top
CAPTION = 26       # the title bar that the course draws on Wayland
PAGE = (634, 455)  # a course page's client area at 100 %
# (what --echelle asks for, the scale the course takes on this screen)
SCALES = [("3", 1.5), ("1", 1.0), ("1,25", 1.25)]

problems = []


def fail(message):
    print("FAIL:", message, flush=True)
    problems.append(message)


def key(name):
    subprocess.run(["xdotool", "key", name], check=False)


def changed_box(before, after):
    """Where two screenshots differ: x, y, width, height (None if nowhere)."""
    out = subprocess.run(
        ["convert", before, after, "-compose", "difference", "-composite",
         "-threshold", "1%", "-morphology", "Open", "Square:3", "-trim", "info:"],
        capture_output=True, text=True, check=False).stdout
    parts = out.split()
    if len(parts) < 4 or "x" not in parts[2] or parts[2].startswith("1x1"):
        return None
    w, h = (int(v) for v in parts[2].split("x"))
    x, y = (int(v) for v in parts[3].split("+")[1:3])
    return x, y, w, h


def inside(box):
    """Whether a window's box lies inside the screen, below the panel. Weston
    places a window larger than its free area at the area's corner, where the
    screen cuts it: what is seen of it then spans the whole free area, from
    edge to edge. A window that fits may touch one edge, never both."""
    x, y, w, h = box
    within = x >= 0 and y >= PANEL and x + w <= SCREEN[0] and y + h <= SCREEN[1]
    spans = (x <= 0 and x + w >= SCREEN[0]) or (y <= PANEL and y + h >= SCREEN[1])
    return within and not spans


def wait_for_page(work, name, expected, deadline=10.0):
    """The grey page once it has its expected size (or the last seen)."""
    end = time.time() + deadline
    box = None
    while time.time() < end:
        box = page_box(screenshot(work, name))
        if box and abs(box[2] - expected[0]) <= 1 and abs(box[3] - expected[1]) <= 1:
            return box
        time.sleep(0.3)
    return box


def one_start(course, work, number, asked, scale):
    env = dict(os.environ, XDG_RUNTIME_DIR=work, HOME=os.path.join(work, f"home-{number}"),
               QT_QPA_PLATFORM="wayland", WAYLAND_DISPLAY="course-test")
    env.pop("DISPLAY", None)
    env.pop("XDG_ACTIVATION_TOKEN", None)
    expected = (round(PAGE[0] * scale), round(PAGE[1] * scale))
    label = f"start {number} (--echelle {asked})"
    log = open(os.path.join(work, f"course-{number}.log"), "w")
    process = subprocess.Popen([course, "--echelle", asked], env=env, stdout=log,
                               stderr=subprocess.STDOUT)
    try:
        # The title page: the window is mapped, and placed, at its size.
        place = wait_for_page(work, f"{number}-title", expected)
        print(f"{label}: title page at {place}", flush=True)
        if not place or abs(place[2] - expected[0]) > 1 or abs(place[3] - expected[1]) > 1:
            fail(f"{label}: the title page's window is {place}, not a page of {expected} whole")
            return
        if not inside((place[0], place[1] - CAPTION, place[2], place[3] + CAPTION)):
            fail(f"{label}: the window at {place} is not inside the screen below the panel")
        # Every page, by a second start as a teacher makes one.
        for page in range(1, 14):
            subprocess.run([course, "--page", str(page)], env=env, capture_output=True,
                           timeout=20, check=False)
            time.sleep(0.6)
            box = page_box(screenshot(work, f"{number}-page-{page:02d}"))
            if box != place:
                fail(f"{label}: page {page} at {box}, where the title page was at {place}")
        # The laboratory, the exercises, the help and the list of pages, each on its own;
        # the keys go to the course's window, clicked first where its page
        # has nothing to press (weston gives the keyboard back to no window
        # when a dialog closes).
        def click_page():
            move_pointer(place[0] + 10, place[1] + 10, SCREEN)
            subprocess.run(["xdotool", "click", "1"], check=False)
            time.sleep(0.3)

        for what, open_it in (("the laboratory", lambda: subprocess.run(
                                  [course, "--labo"], env=env, capture_output=True, timeout=20,
                                  check=False)),
                              ("the exercises", lambda: subprocess.run(
                                  [course, "--exercices"], env=env, capture_output=True,
                                  timeout=20, check=False)),
                              ("the help", lambda: (click_page(), key("F1"))),
                              ("the list of pages", lambda: (click_page(), key("ctrl+g")))):
            before = screenshot(work, f"{number}-before")
            open_it()
            time.sleep(1.5)
            after = screenshot(work, f"{number}-{what.split()[-1]}")
            box = changed_box(before, after)
            print(f"{label}: {what} at {box}", flush=True)
            if box is None:
                fail(f"{label}: {what} did not open")
            elif not inside(box):
                fail(f"{label}: {what} at {box} is not inside the screen below the panel")
            key("Escape")
            time.sleep(0.8)
    finally:
        process.kill()
        process.wait()


def main():
    course = sys.argv[1]
    starts = int(sys.argv[2]) if len(sys.argv) > 2 else 6
    work = tempfile.mkdtemp(prefix="placement-", dir=os.environ.get("WALK_SHOTS"))
    os.chmod(work, 0o700)
    weston, _ = start_weston(work, False, SCREEN, panel=True)
    try:
        for number in range(starts):
            asked, scale = SCALES[number % len(SCALES)]
            one_start(course, work, number, asked, scale)
            move_pointer(SCREEN[0] // 2, SCREEN[1] - 5, SCREEN)
    finally:
        weston.terminate()
        weston.wait()
    problems.extend(wayland_walk.problems)
    if problems:
        print("screenshots in", work)
    elif not os.environ.get("WALK_SHOTS"):
        shutil.rmtree(work, ignore_errors=True)
    print(f"{starts} starts: {len(problems)} problems")
    sys.exit(1 if problems else 0)


if __name__ == "__main__":
    main()

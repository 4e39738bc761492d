#!/usr/bin/env bash
# The course natively on a real Wayland compositor, nested in an X server of
# 1366 x 768 that gives it a mouse and a keyboard:
#   placement    on weston, which places each new window anywhere: the course
#                started several times, every page, the laboratory and the
#                dialogs wholly on the screen (placement_walk.py)
#   activation   on mutter, which implements xdg-activation: a second start
#                brings the course forward with its launcher's token, and
#                makes it ask for attention without one (activation_walk.py)
# A tool that is missing skips the test (exit 77), but fails it where CI=true,
# naming the Debian package that brings it.
#
#   compositor-test.sh COURSE_EXECUTABLE placement|activation [LAUNCHER]
set -u
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
course="$1"
mode="$2"
launcher="${3:-}"

missing() {
    if [ "${CI:-}" = true ]; then
        echo "FAIL: $1 is missing: install the Debian package $2"
        exit 1
    fi
    echo "SKIP: $1 is missing (Debian package $2)"
    exit 77
}
need=(xvfb-run:xvfb xdotool:xdotool convert:imagemagick import:imagemagick
    dbus-run-session:dbus-daemon /usr/bin/python3:python3-gi)
case "$mode" in
placement) need+=(weston:weston) ;;
activation) need+=(mutter:mutter) ;;
*)
    echo "usage: $0 COURSE_EXECUTABLE placement|activation [LAUNCHER]" >&2
    exit 2
    ;;
esac
for pair in "${need[@]}"; do
    command -v "${pair%%:*}" >/dev/null 2>&1 || missing "${pair%%:*}" "${pair#*:}"
done
/usr/bin/python3 -c 'import gi; gi.require_version("Atspi", "2.0")' 2>/dev/null ||
    missing "Python's AT-SPI binding" gir1.2-atspi-2.0
plugins="$(qtpaths6 --query QT_INSTALL_PLUGINS 2>/dev/null)"
ls "$plugins"/platforms/libqwayland-*.so >/dev/null 2>&1 || missing "Qt's Wayland plugin" qt6-wayland
if [ "$mode" = activation ] && [ ! -x "$launcher" ]; then
    missing "the test's launcher (built with the Wayland library)" "libwayland-dev wayland-protocols"
fi

# A run-time folder of the test's own, in a session of its own, so that
# nothing it started outlives it.
XDG_RUNTIME_DIR="$(mktemp -d)"
chmod 700 "$XDG_RUNTIME_DIR"
export XDG_RUNTIME_DIR
walk=("$here/placement_walk.py" "$course")
[ "$mode" = activation ] && walk=("$here/activation_walk.py" "$course" "$launcher")
setsid env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_ACTIVATION_TOKEN dbus-run-session -- \
    xvfb-run -a -s "-screen 0 1366x768x24" /usr/bin/python3 "${walk[@]}" &
session=$!
trap 'kill -- -$session 2>/dev/null; rm -rf "$XDG_RUNTIME_DIR"' EXIT
wait $session

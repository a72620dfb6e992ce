#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes the pictures of the teacher's guide (docs/guide/*.png) from the real program: a lesson
# made with real input in a private Xvfb of a school PC's 1366 x 768, under openbox, as a
# pupil makes it, each picture cropped to the windows it shows. The program is read through
# AT-SPI (where the sheet's fields and the objects on the bench are), in a D-Bus session of the
# script's own with the accessibility bus, and in a home of its own, so no sheet of the machine's
# is touched. guide_screenshots.py beside this script drives it.
#   scripts/guide-screenshots.sh BUILD-FOLDER [OUTPUT-FOLDER]   (default: docs/guide)
# Exits 77 when a tool is missing, 1 when a step fails (it names the step); the pictures taken
# before a failing step are kept.
set -eu

here="$(cd "$(dirname "$0")" && pwd)"
repo="$(dirname "$here")"
[ $# -ge 1 ] || { echo "usage: $0 BUILD-FOLDER [OUTPUT-FOLDER]" >&2; exit 2; }
program="$(realpath "$1/app/brenvik")"
[ -x "$program" ] || { echo "guide-screenshots: no program at $program" >&2; exit 2; }
out="$(realpath -m "${2:-$repo/docs/guide}")"

name=guide-screenshots
. "$repo/tests/xsession.sh"
require_tools Xvfb xdotool xwininfo xprop xsetroot import convert openbox dbus-run-session pdftoppm
. "$repo/tests/atspisession.sh"
require_atspi
own_session_bus "$@"

screen=1366x768x24
start_display
# A desktop's quiet grey where a picture of two windows shows the screen between them.
xsetroot -solid '#c8d0d8'
"$launcher" --launch-immediately >/dev/null 2>&1 &
launcher_pid=$!
home="$(mktemp -d)"
trap 'stop_process "$launcher_pid"; stop_display; rm -rf "$home"' EXIT
start_openbox
mkdir -p "$out"

PYTHONDONTWRITEBYTECODE=1 PYTHONPATH="$repo/tests" "$python" "$here/guide_screenshots.py" \
    "$program" "$out" "$home" || fail "see above"
echo "$name: the pictures are in $out"

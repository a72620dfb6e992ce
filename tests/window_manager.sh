#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The built program under a real window manager, which frames the window only once it is mapped:
# the whole frame, title bar included, must end up centred on the screen; closed from the window
# manager, the program ends with status 0. Exits 77 (skipped) when a tool is missing.
set -eu

program="$(realpath "$1")"

name=window_manager
. "$(dirname "$0")/xsession.sh"
require_tools Xvfb xdotool xwininfo xprop openbox
start_display

start_openbox
sleep 0.5

(cd "$(dirname "$program")" && exec "$program") &
program_pid=$!
find_window
sleep 1

# _NET_FRAME_EXTENTS(CARDINAL) = left, right, top, bottom
extents="$(xprop -id "$window" _NET_FRAME_EXTENTS | sed -n 's/.*= *//p' | tr -d ' ')"
[ -n "$extents" ] || fail "the window manager did not frame the window"
IFS=, read -r left right top bottom <<EXTENTS
$extents
EXTENTS
info="$(xwininfo -id "$window")"
x="$(echo "$info" | sed -n 's/.*Absolute upper-left X: *//p')"
y="$(echo "$info" | sed -n 's/.*Absolute upper-left Y: *//p')"
width="$(echo "$info" | sed -n 's/^ *Width: *//p')"
height="$(echo "$info" | sed -n 's/^ *Height: *//p')"
frame_x=$((x - left))
frame_y=$((y - top))
frame_width=$((width + left + right))
frame_height=$((height + top + bottom))
echo "$name: frame ${frame_width}x${frame_height} at $frame_x,$frame_y (extents $extents)"
[ "$width" = 576 ] && [ "$height" = 343 ] || fail "client area is ${width}x${height}"
[ $((top + bottom)) -gt 0 ] || fail "no frame to centre"
[ "$frame_x" = $(((1024 - frame_width) / 2)) ] && [ "$frame_y" = $(((768 - frame_height) / 2)) ] ||
    fail "frame at $frame_x,$frame_y is not centred"

# Closed as a pupil closes it, from the window manager: the program ends cleanly, with status 0
# (built with the sanitizers, a leak would make that status an error).
xdotool windowactivate --sync "$window" key --clearmodifiers alt+F4
window_is_gone() { ! xwininfo -id "$window" 2>/dev/null | grep -q 'IsViewable'; }
poll window_is_gone || fail "the window manager did not close the window at Alt+F4"
ends_cleanly
echo "$name: passed"

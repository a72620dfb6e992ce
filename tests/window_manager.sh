#!/bin/sh
# The built program under a real window manager, which frames the window only once it is mapped:
# the whole frame, title bar included, must end up centred on the screen; closed from the window
# manager, the program ends with status 0. Exits 77 (skipped) when a tool is missing.
set -eu

program="$(realpath "$1")"

name=window_manager
. "$(dirname "$0")/xsession.sh"
require_tools Xvfb xdotool xwininfo xprop openbox
start_display

# Started and settled, as on a desktop: it tells which hints it honours, the frame's size among them.
openbox --sm-disable >/dev/null 2>&1 &
wm_ready() {
    xprop -root _NET_SUPPORTED 2>/dev/null | grep -q _NET_FRAME_EXTENTS
}
for _ in $(seq 100); do
    wm_ready && break
    sleep 0.1
done
wm_ready || fail "openbox did not start"

(cd "$(dirname "$program")" && exec "$program") &
program_pid=$!
find_window

# The frame as the window manager has it once it has framed the window; false before then.
measure_frame() {
    # _NET_FRAME_EXTENTS(CARDINAL) = left, right, top, bottom
    extents="$(xprop -id "$window" _NET_FRAME_EXTENTS | sed -n 's/.*= *//p' | tr -d ' ')"
    [ -n "$extents" ] || return 1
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
}
centred() {
    measure_frame && [ $((top + bottom)) -gt 0 ] &&
        [ "$frame_x" = $(((1024 - frame_width) / 2)) ] &&
        [ "$frame_y" = $(((768 - frame_height) / 2)) ]
}
# The window is placed again once the manager has framed it: give it the time to get there.
poll centred || true
measure_frame || fail "the window manager did not frame the window"
echo "$name: frame ${frame_width}x${frame_height} at $frame_x,$frame_y (extents $extents)"
[ "$width" = 576 ] && [ "$height" = 343 ] || fail "client area is ${width}x${height}"
[ $((top + bottom)) -gt 0 ] || fail "no frame to centre"
centred || fail "frame at $frame_x,$frame_y is not centred"

# Closed as a pupil closes it, from the window manager: the program ends cleanly, with status 0
# (built with the sanitizers, a leak would make that status an error).
xdotool windowactivate --sync "$window" key --clearmodifiers alt+F4
ends_cleanly
echo "$name: passed"

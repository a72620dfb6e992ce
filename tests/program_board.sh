#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The built program at the classroom's board, in its own Xvfb with real input from xdotool:
#   whiteboard  --whiteboard: a still left hold on a strip turns into the right-button drag, and
#               the strip is seated with the left button alone;
#   zoom        --zoom 2: the window at twice its size, the experiment (menu, seat, switch, lamp,
#               bin) made at doubled screen coordinates, and the workbench on screen in exact
#               2 x 2 blocks. Its screenshot is window.png in the output folder.
# Exits 77 (skipped) when Xvfb, xdotool or ImageMagick are missing.
set -eu

program="$(realpath "$1")"
mode="$2"
out="${3:-board-$mode}"
mkdir -p "$out"

name="board $mode"
. "$(dirname "$0")/xsession.sh"
require_tools Xvfb xdotool import convert compare
case "$mode" in
    whiteboard) scale=1; options=--whiteboard ;;
    zoom) scale=2; options="--zoom 2"; screen=1600x1000x24 ;;
    *) fail "unknown mode $mode" ;;
esac
start_display

# shellcheck disable=SC2086
(cd "$(dirname "$program")" && exec "$program" $options) &
program_pid=$!
find_window
eval "$(xdotool getwindowgeometry --shell "$window")"
[ "$WIDTH" = $((576 * scale)) ] && [ "$HEIGHT" = $((343 * scale)) ] ||
    fail "client area is ${WIDTH}x${HEIGHT}"
sleep 0.5

# Window points of a workbench point (the workbench starts 36 pixels in), on this screen.
wx() { echo $(((36 + $1) * scale)); }
wy() { echo $(($1 * scale)); }
shot() {
    import -window root "$out/$1.png"
}
pixel() { # shot, workbench x, y: the colour of the screen pixel there
    convert "$out/$1.png" -depth 8 -format \
        "%[fx:int(255*p{$((X + $(wx "$2"))),$((Y + $(wy "$3")))}.r)],%[fx:int(255*p{$((X + $(wx "$2"))),$((Y + $(wy "$3")))}.g)],%[fx:int(255*p{$((X + $(wx "$2"))),$((Y + $(wy "$3")))}.b)]" info:
}
yellow() { # share of bright yellow pixels in a workbench rectangle
    convert "$out/$1.png" -crop "$(($4 * scale))x$(($5 * scale))+$((X + $(wx "$2")))+$((Y + $(wy "$3")))" \
        +repage -fx "(r>0.75&&g>0.75&&b<0.45)?1:0" -format "%[fx:mean]" info:
}
pick() { # number of Down presses in the materials menu: 1 circuit, 3 iron, 4 copper
    xdotool mousemove --window "$window" $((18 * scale)) $((54 * scale)) click 1
    sleep 0.7
    xdotool key --repeat "$1" --delay 50 Down
    xdotool key Return
    sleep 0.7
}
drag() { # button, from x y to x y (workbench), in steps
    xdotool mousemove --window "$window" "$(wx "$2")" "$(wy "$3")" mousedown "$1"
    sleep 0.2
    xdotool mousemove --window "$window" "$(wx $(($2 + 10)))" "$(wy $(($3 + 10)))"
    sleep 0.2
    xdotool mousemove --window "$window" "$(wx "$4")" "$(wy "$5")"
    sleep 0.3
    xdotool mouseup "$1"
    sleep 0.6
}

pick 1
pick 4
shot placed
[ "$(pixel placed 40 5)" = "128,0,0" ] || fail "no copper strip at the top left: $(pixel placed 40 5)"
drag 1 40 5 300 150 # moved aside with the left button
shot aside
[ "$(pixel aside 300 150)" = "128,0,0" ] || fail "the strip was not moved aside"

if [ "$mode" = whiteboard ]; then
    # The left button alone: held still on the strip, it turns; then dragged into the contacts.
    xdotool mousemove --window "$window" "$(wx 300)" "$(wy 150)" mousedown 1
    sleep 1.3
    shot turned
    # The focus frame's dots on the strip's top-left pixel (grabbed at 39, 4, it lies at 261, 146).
    [ "$(pixel turned 261 146)" != "$(pixel aside 261 146)" ] || fail "no frame when the hold turned"
    xdotool mousemove --window "$window" "$(wx 250)" "$(wy 80)"
    sleep 0.2
    xdotool mousemove --window "$window" "$(wx 205)" "$(wy 20)"
    sleep 0.3
    xdotool mouseup 1
    sleep 0.6
else
    drag 3 300 150 205 20 # seated with the right button
fi
shot seated
[ "$(pixel seated 200 5)" = "128,0,0" ] || fail "the strip is not seated across the contacts"
[ "$(pixel seated 300 150)" = "255,255,255" ] || fail "the strip stayed where it was"

dark="$(yellow seated 130 78 88 105)"
xdotool mousemove --window "$window" "$(wx 321)" "$(wy 86)" click 1 # the rocker
sleep 0.5
shot lit
lit="$(yellow lit 130 78 88 105)"
awk "BEGIN { exit !($lit > $dark + 0.05) }" || fail "the lamp did not light ($dark -> $lit)"
convert "$out/lit.png" -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$out/window.png"

pick 3
drag 1 40 5 300 200
drag 3 300 200 480 280 # the iron strip onto the bin
shot binned
[ "$(pixel binned 300 200)" = "255,255,255" ] || fail "the iron strip was not thrown away"
[ "$(pixel binned 200 5)" = "128,0,0" ] || fail "the seated strip was disturbed"

if [ "$mode" = zoom ]; then
    # Crisp: the workbench on screen is made of 2 x 2 blocks, so halving it by sampling and
    # doubling it again gives back every pixel.
    convert "$out/lit.png" -crop "$((540 * 2))x$((343 * 2))+$((X + 72))+$Y" +repage "$out/bench.png"
    convert "$out/bench.png" -sample 50% -sample 200% "$out/blocks.png"
    differing="$(compare -metric AE "$out/bench.png" "$out/blocks.png" null: 2>&1 || true)"
    [ "$differing" = 0 ] || fail "the zoomed workbench is not in exact blocks ($differing pixels differ)"
fi

kill "$program_pid"
wait "$program_pid" 2>/dev/null || true
program_pid=""
echo "$name: passed; screenshots in $out"

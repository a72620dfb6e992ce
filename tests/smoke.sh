#!/bin/sh
# Starts the built program in its own Xvfb and uses it as a pupil would, with real input:
# the window with its Greek caption, a circuit and a copper strip from the menu, the strip seated,
# the switch closed and the lamp lit, an iron strip thrown into the bin. Screenshots go to the
# output folder. Exits 77 (skipped) when Xvfb or xdotool are missing.
set -eu

program="$(realpath "$1")"
out="${2:-smoke}"
mkdir -p "$out"

name=smoke
. "$(dirname "$0")/xsession.sh"
require_tools Xvfb xdotool import convert
start_display

(cd "$(dirname "$program")" && exec "$program") &
program_pid=$!

find_window
[ "$(xdotool getwindowname "$window")" = "Ηλεκτρική αγωγιμότητα" ] || fail "caption"
eval "$(xdotool getwindowgeometry --shell "$window")"
[ "$WIDTH" = 576 ] && [ "$HEIGHT" = 343 ] || fail "client area is ${WIDTH}x${HEIGHT}"
# Centred on the 1024 x 768 screen (no window manager: the frame is the client area).
[ "$X" = 224 ] && [ "$Y" = 212 ] || fail "window at $X,$Y, not centred"

shot() {
    import -window root "$out/$1.png"
}
# Pixel of the screenshot at a workbench point (the workbench starts 36 pixels into the window).
pixel() {
    convert "$out/$1.png" -format "%[fx:int(255*p{$((X + 36 + $2)),$((Y + $3))}.r)],%[fx:int(255*p{$((X + 36 + $2)),$((Y + $3))}.g)],%[fx:int(255*p{$((X + 36 + $2)),$((Y + $3))}.b)]" info:
}
# Share of bright yellow pixels in a workbench rectangle.
yellow() {
    convert "$out/$1.png" -crop "$4x$5+$((X + 36 + $2))+$((Y + $3))" +repage \
        -fx "(r>0.75&&g>0.75&&b<0.45)?1:0" -format "%[fx:mean]" info:
}
# A fresh screenshot shows the colour at a workbench point (or, with !, any other colour).
shows() { # shot, x, y, colour
    shot "$1"
    case "$4" in
        !*) [ "$(pixel "$1" "$2" "$3")" != "${4#!}" ] ;;
        *) [ "$(pixel "$1" "$2" "$3")" = "$4" ] ;;
    esac
}
# The bin in the bottom-right corner: green in its middle.
shows_bin() {
    shot start
    case "$(pixel start 490 290)" in
        0,1[0-9][0-9],0 | 0,2[0-9][0-9],0 | 0,[5-9][0-9],0 | 128,128,0) ;;
        *) return 1 ;;
    esac
}
lamp_lit() {
    shot lit
    lit="$(yellow lit 130 78 88 105)"
    awk "BEGIN { exit !($lit > $dark + 0.05) }"
}
click() { # button, workbench x, y
    point $((36 + $2)) "$3"
    xdotool click "$1"
}
left_drag() {
    point $((36 + $1)) "$2"
    xdotool mousedown 1
    point $((36 + $3)) "$4"
    xdotool mouseup 1
}

poll shows start 200 100 "255,255,255" || fail "the workbench is not white"
poll shows_bin || fail "no bin in the corner: $(pixel start 490 290)"

menu_pick 1
menu_pick 4
# The copper strip lies at (1, 1) in front of the circuit: dark red inside its border.
poll shows circuit 40 5 "128,0,0" || fail "no copper strip at the top left: $(pixel circuit 40 5)"

right_drag 40 5 200 15  # into the contacts of the circuit at (1, 1)
poll shows seated 200 5 "128,0,0" || fail "the strip is not seated across the contacts"
poll shows seated 40 5 "!128,0,0" || fail "the strip stayed where it was"
dark="$(yellow seated 130 78 88 105)"

click 1 321 86  # the rocker
poll lamp_lit || fail "the lamp did not light ($dark -> $lit)"

# The window as a pupil sees it, for the README.
convert "$out/lit.png" -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$out/window.png"

menu_pick 3
left_drag 40 5 300 200  # the iron strip moved aside
poll shows iron 280 200 "128,128,128" || fail "the iron strip did not move: $(pixel iron 280 200)"
right_drag 280 200 480 280  # onto the bin
poll shows binned 280 200 "255,255,255" || fail "the iron strip was not thrown away"
[ "$(pixel binned 200 5)" = "128,0,0" ] || fail "the seated strip was disturbed"

kill "$program_pid"
wait "$program_pid" 2>/dev/null || true
program_pid=""
echo "smoke: passed; screenshots in $out"

#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the built program and uses it as a pupil would, with real input: the window with its
# Greek caption, the materials menu beside the tool panel, a circuit and a copper strip from the
# menu, the strip seated, the switch closed and the lamp lit, English chosen on the language
# button and Greek again, an iron strip thrown into the bin.
# Screenshots go to the output folder. Where the program runs is the third argument:
#   x11       its own Xvfb, no window manager (the default);
#   wayland   natively on Wayland, in a Weston nested in the Xvfb (the fourth argument: the
#             desktop entry's id, the window's app_id);
#   xwayland  as an X program on Weston's Xwayland, under Weston's own window manager;
#   wine      the Windows program (a brenvik.exe) under Wine in its own Xvfb, no window manager,
#             with the Wine prefix the caller has set up (WINEPREFIX); Greek is the language
#             Wine's Windows is given.
# Under Weston the pointer and the keys reach the program through Weston's window in the Xvfb,
# and the screenshots of the Xvfb show what Weston shows. Exits 77 (skipped) when a tool is
# missing.
set -eu

program="$(realpath "$1")"
out="${2:-smoke}"
platform="${3:-x11}"
app_id="${4:-}" # on Wayland: the desktop entry's id, which the window must carry
mkdir -p "$out"

name="smoke ($platform)"
. "$(dirname "$0")/xsession.sh"
require_tools Xvfb xdotool import convert
case "$platform" in
    x11) ;;
    wine) require_tools wine wineserver ;;
    wayland | xwayland)
        require_tools weston python3 xwininfo
        . "$(dirname "$0")/westonsession.sh"
        ;;
    *) fail "no such platform: $platform" ;;
esac
start_display

shot() {
    import -window root "$out/$1.png"
}

case "$platform" in
    x11)
        (cd "$(dirname "$program")" && exec "$program") &
        program_pid=$!
        find_window
        eval "$(xdotool getwindowgeometry --shell "$window")"
        # Centred on the 1024 x 768 screen (no window manager: the frame is the client area).
        [ "$X" = 224 ] && [ "$Y" = 212 ] || fail "window at $X,$Y, not centred"
        [ "$(xdotool getwindowname "$window")" = "Ηλεκτρική αγωγιμότητα" ] || fail "caption"
        ;;
    wine)
        # Wine's Windows takes its language and locale from the environment's.
        (cd "$(dirname "$program")" && LC_ALL=el_GR.UTF-8 exec wine "$program") &
        program_pid=$!
        find_window
        eval "$(xdotool getwindowgeometry --shell "$window")"
        # Windows centres the whole frame; with no window manager only the client area is seen,
        # below the title bar's place.
        [ "$X" = 224 ] && [ "$Y" -ge 212 ] && [ "$Y" -le 236 ] || fail "window at $X,$Y, not centred"
        ;;
    wayland)
        nested=1
        start_weston
        # Its Wayland requests logged, to read the window's app_id from them.
        (cd "$(dirname "$program")" && QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client \
            exec "$program" 2>"$out/wayland-requests.log") &
        program_pid=$!
        # A Wayland client cannot tell where its window is: look for it on the screen.
        wait_until 60 "the program's window on Weston's screen" surface_shown start
        # The dock finds the desktop entry, and its icon, by the window's app_id.
        if [ -n "$app_id" ]; then
            grep -q "set_app_id(\"$app_id\")" "$out/wayland-requests.log" ||
                fail "the window's app_id is not $app_id: $(grep -o 'set_app_id([^)]*)' \
                    "$out/wayland-requests.log")"
        fi
        ;;
    xwayland)
        nested=1
        start_weston xwayland
        (cd "$(dirname "$program")" && DISPLAY="$xwayland_display" QT_QPA_PLATFORM=xcb \
            exec "$program") &
        program_pid=$!
        wait_until 60 "the program's window on Weston's screen" surface_shown start
        xwindow="$(DISPLAY="$xwayland_display" timeout 60 xdotool search --sync --onlyvisible \
            --name 'Ηλεκτρική αγωγιμότητα' | head -n 1)"
        [ -n "$xwindow" ] || fail "no window with the Greek caption on Xwayland"
        # Where the X server has the window is where Weston shows it. While Weston's window
        # manager is still placing and framing the new window the two can differ for a moment,
        # so they must agree within ten seconds.
        shown_where_placed() {
            # (xdotool's geometry counts a reparented window's offset twice; xwininfo does not.)
            info="$(DISPLAY="$xwayland_display" xwininfo -id "$xwindow")"
            x_x="$(echo "$info" | sed -n 's/.*Absolute upper-left X: *//p')"
            x_y="$(echo "$info" | sed -n 's/.*Absolute upper-left Y: *//p')"
            surface_shown start && [ "$x_x,$x_y" = "$origin_x,$origin_y" ]
        }
        tries=20
        until shown_where_placed; do
            tries=$((tries - 1))
            [ "$tries" -gt 0 ] ||
                fail "Xwayland has the window at $x_x,$x_y, Weston shows it at $origin_x,$origin_y"
            sleep 0.5
        done
        ;;
esac
[ "$WIDTH" = 576 ] && [ "$HEIGHT" = 343 ] || fail "client area is ${WIDTH}x${HEIGHT}"
[ "$nested" = 0 ] || align_pointer
# The pointer rests on the panel, out of the workbench's pictures (Weston draws it into them).
pointer 18 200
sleep 0.5

# Pixel of the screenshot at a workbench point (the workbench starts 36 pixels into the window).
pixel() {
    convert "$out/$1.png" -format "%[fx:int(255*p{$((X + 36 + $2)),$((Y + $3))}.r)],%[fx:int(255*p{$((X + 36 + $2)),$((Y + $3))}.g)],%[fx:int(255*p{$((X + 36 + $2)),$((Y + $3))}.b)]" info:
}
# Share of bright yellow pixels in a workbench rectangle.
yellow() {
    convert "$out/$1.png" -crop "$4x$5+$((X + 36 + $2))+$((Y + $3))" +repage \
        -fx "(r>0.75&&g>0.75&&b<0.45)?1:0" -format "%[fx:mean]" info:
}
click() { # button, workbench x, y
    pointer $((36 + $2)) "$3" click "$1"
    sleep 0.3
}
left_drag() {
    pointer $((36 + $1)) "$2" mousedown 1
    sleep 0.1
    pointer $((36 + $3)) "$4"
    sleep 0.1
    xdotool mouseup 1
    sleep 0.4
}
shot start
[ "$(pixel start 200 100)" = "255,255,255" ] || fail "the workbench is not white"
# The bin in the bottom-right corner: green in its middle.
case "$(pixel start 490 290)" in
    0,1[0-9][0-9],0 | 0,2[0-9][0-9],0 | 0,[5-9][0-9],0 | 128,128,0) ;;
    *) fail "no bin in the corner: $(pixel start 490 290)" ;;
esac

# The menu opens beside the panel, at (38, 39) of the window, wherever the window is: the top-left
# corner of what changed on the workbench when it opened.
menu_open
shot menu
opened="$(convert "$out/start.png" "$out/menu.png" -compose difference -composite \
    -crop "540x343+$((X + 36))+$Y" +repage -colorspace gray -threshold 0 -format '%@' info:)"
case "$opened" in
    *+2+39) ;;
    *) fail "the menu opened at $opened of the workbench, not at its (2, 39)" ;;
esac
xdotool key Escape
sleep 0.7

menu_pick 1
menu_pick 4
# The copper strip lies at (1, 1) in front of the circuit: dark red inside its border.
shot circuit
[ "$(pixel circuit 40 5)" = "128,0,0" ] || fail "no copper strip at the top left: $(pixel circuit 40 5)"

right_drag 40 5 200 15  # into the contacts of the circuit at (1, 1)
shot seated
[ "$(pixel seated 200 5)" = "128,0,0" ] || fail "the strip is not seated across the contacts"
[ "$(pixel seated 40 5)" != "128,0,0" ] || fail "the strip stayed where it was"
dark="$(yellow seated 130 78 88 105)"

click 1 321 86  # the rocker
# The lit lamp is drawn before the click sounds; on Wayland it may reach the screen only once the
# sound has ended and the program answers the compositor again.
lamp_lit() {
    shot lit
    lit="$(yellow lit 130 78 88 105)"
    awk "BEGIN { exit !($lit > $dark + 0.05) }"
}
tries=50
until lamp_lit; do
    tries=$((tries - 1))
    [ "$tries" -gt 0 ] || fail "the lamp did not light ($dark -> $lit)"
    sleep 0.2
done

# The window as a pupil sees it, for the README.
convert "$out/lit.png" -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$out/window.png"

# The language button below the panel's two: English chosen from its menu with the keys, then
# Greek again. The caption follows at once; the bench, its strip and lit lamp stay as they were.
caption() {
    case "$platform" in
        x11 | wine) xdotool getwindowname "$window" ;;
        xwayland) DISPLAY="$xwayland_display" xdotool getwindowname "$xwindow" ;;
        wayland) sed -n 's/.*set_title("\(.*\)").*/\1/p' "$out/wayland-requests.log" | tail -n 1 ;;
    esac
}
bench_pixels() {
    convert "$out/$1.png" -crop "540x343+$((X + 36))+$Y" +repage rgb:- | md5sum
}
choose_language() { # Down presses in the menu of languages, the caption then expected
    pointer 18 100 click 1
    sleep 0.7
    xdotool key --repeat "$1" --delay 50 Down
    xdotool key Return
    pointer 18 200
    tries=50
    until [ "$(caption)" = "$2" ]; do
        tries=$((tries - 1))
        [ "$tries" -gt 0 ] || fail "the caption reads '$(caption)', not '$2'"
        sleep 0.2
    done
    # Once the menu has gone from the screen.
    tries=50
    until shot language && [ "$(bench_pixels language)" = "$(bench_pixels greek)" ]; do
        tries=$((tries - 1))
        [ "$tries" -gt 0 ] ||
            fail "the bench changed when '$2' was chosen: see $out/greek.png, $out/language.png"
        sleep 0.2
    done
}
# The pointer on the panel, out of the bench's pictures (Weston draws it into them).
pointer 18 200
sleep 0.5
shot greek
choose_language 2 "Electrical conductivity"
choose_language 1 "Ηλεκτρική αγωγιμότητα"

if [ "$platform" = wine ]; then
    # The click's bound through Windows' own sound API: the window answers the next click once
    # the click (60 ms) has sounded, not later. The rocker again: the lamp goes out.
    begun="$(date +%s%N)"
    click 1 321 86
    lamp_dark() {
        shot unlit
        awk "BEGIN { exit !($(yellow unlit 130 78 88 105) < $dark + 0.02) }"
    }
    poll lamp_dark || fail "the lamp did not go out at the second click"
    took=$((($(date +%s%N) - begun) / 1000000))
    [ "$took" -lt 2000 ] || fail "the window answered the second click only after $took ms"
    echo "$name: the second click was answered within $took ms"
fi

menu_pick 3
left_drag 40 5 300 200  # the iron strip moved aside
shot iron
[ "$(pixel iron 280 200)" = "128,128,128" ] || fail "the iron strip did not move: $(pixel iron 280 200)"
right_drag 280 200 480 280  # onto the bin
shot binned
[ "$(pixel binned 280 200)" = "255,255,255" ] || fail "the iron strip was not thrown away"
[ "$(pixel binned 200 5)" = "128,0,0" ] || fail "the seated strip was disturbed"

kill "$program_pid"
wait "$program_pid" 2>/dev/null || true
program_pid=""
# Wine's processes outlive the launcher that was killed.
[ "$platform" != wine ] || wineserver -k
echo "$name: passed; screenshots in $out"

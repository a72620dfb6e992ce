# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the scripts that run the built program under Weston: a compositor nested in the
# private X server of xsession.sh (source that first and call start_display), whose X11 backend
# turns the X pointer and keyboard into Wayland input, so xdotool drives Wayland programs too.
# With Xwayland, Weston also serves X programs and manages their windows itself.

# Polls until a command succeeds: a time limit in seconds, what is awaited, the command.
wait_until() {
    limit="$1"
    awaited="$2"
    shift 2
    tries=$((limit * 10))
    while ! "$@" >/dev/null 2>&1; do
        tries=$((tries - 1))
        [ "$tries" -gt 0 ] || fail "$awaited: not within $limit s"
        sleep 0.1
    done
}

# Starts Weston in the private display, filling its 1024 x 768 screen; "xwayland" as argument
# also starts its X server. Weston alone has the private runtime folder its socket lives in;
# WAYLAND_DISPLAY (exported) names the socket by its full path, so the program keeps the caller's
# runtime folder and sound server. Sets weston_window (Weston's window in the private display)
# and, with xwayland, xwayland_display.
start_weston() {
    weston_runtime="$(mktemp -d)"
    chmod 700 "$weston_runtime"
    weston_log="$weston_runtime/weston.log"
    socket="brenvik-$$"
    with_xwayland=""
    [ "${1:-}" = xwayland ] && with_xwayland="--xwayland"
    # shellcheck disable=SC2086
    XDG_RUNTIME_DIR="$weston_runtime" weston --backend=x11-backend.so --use-pixman \
        --socket="$socket" --width=1024 --height=768 --idle-time=0 --log="$weston_log" \
        $with_xwayland \
        >"$weston_runtime/weston.out" 2>&1 &
    weston_pid=$!
    trap 'stop_weston; stop_display' EXIT
    WAYLAND_DISPLAY="$weston_runtime/$socket"
    export WAYLAND_DISPLAY
    wait_until 30 "Weston's socket" test -S "$WAYLAND_DISPLAY"
    weston_window="$(timeout 30 xdotool search --sync --onlyvisible --class '^Weston Compositor$' |
        head -n 1)"
    [ -n "$weston_window" ] || fail "no Weston window in the private display"
    weston_x="$(xdotool getwindowgeometry --shell "$weston_window" | sed -n 's/^X=//p')"
    weston_y="$(xdotool getwindowgeometry --shell "$weston_window" | sed -n 's/^Y=//p')"
    # Weston's desktop shell, a client it starts, places the windows.
    wait_until 30 "Weston's desktop shell" grep -q "launching '.*weston-desktop-shell'" "$weston_log"
    if [ -n "$with_xwayland" ]; then
        wait_until 30 "Weston's X server" grep -q 'xserver listening on display' "$weston_log"
        xwayland_display="$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' \
            "$weston_log" | head -n 1)"
    fi
}

# Weston's X11 backend moves its pointer by the X pointer's steps, not to its place, and holds it
# inside its screen: once out of step (it happens at start, now and then), every click lands
# elsewhere. Running into two opposite corners brings both back into step, whichever was ahead.
align_pointer() {
    xdotool mousemove --window "$weston_window" 1023 0
    sleep 0.1
    xdotool mousemove --window "$weston_window" 0 767
    sleep 0.1
}

stop_weston() {
    [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
    program_pid=""
    kill "$weston_pid" 2>/dev/null || true
    wait "$weston_pid" 2>/dev/null || true
    rm -rf "$weston_runtime"
}

# Weston draws its pointer into what it shows, so a pointer resting on the window hides part of
# it from a screenshot. The X server starts its pointer in the middle of the screen, where Weston
# may well place the window (seen: over the top 25 rows of the bench, which then looked 25 rows
# lower). Parks the pointer on Weston's panel, where no window is ever placed.
park_pointer() {
    align_pointer
    xdotool mousemove --window "$weston_window" 512 8
    sleep 0.1
}

# Takes a screenshot under the given name (into the folder $out), with the pointer parked, and
# looks in it for the laboratory window's client area. Once found, the pointer goes to the window
# through Weston's: sets window, origin_x and origin_y (in Weston's screen), X and Y (in the
# screenshot), WIDTH and HEIGHT.
surface_shown() {
    park_pointer
    import -window root "$out/$1.png"
    found="$(convert "$out/$1.png" -depth 8 ppm:- |
        python3 "$(dirname "$0")/find_workbench.py")" || return 1
    read -r X Y WIDTH HEIGHT <<FOUND
$found
FOUND
    window="$weston_window"
    origin_x=$((X - weston_x))
    origin_y=$((Y - weston_y))
}

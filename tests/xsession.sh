# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the scripts that drive the built program in a private X server: the display, the
# window and a pupil's gestures. Points are in the window's client pixels; the workbench starts
# 36 pixels in. The caller sets `name` (for its messages) and `program_pid` once it has started
# the program, and sources this file with `set -eu` in force. The pointer is moved relative to
# `window`; where the program's client area does not start at that window's corner (a program
# inside a nested compositor's window), the caller sets `origin_x` and `origin_y` to where it does.

fail() {
    echo "$name: FAILED: $*" >&2
    exit 1
}

# Exits 77 (skipped) when a tool the script needs is missing.
require_tools() {
    for tool in "$@"; do
        command -v "$tool" >/dev/null 2>&1 || { echo "$name: $tool is missing"; exit 77; }
    done
}

# The X tools read the Greek caption only in a UTF-8 locale, which a bare machine may not set.
LC_ALL=C.UTF-8
export LC_ALL

# A display of our own; -displayfd picks a free number. Sets DISPLAY and display_number. The
# screen is 1024 x 768 unless the caller sets `screen` (such as 1600x1000x24).
# -noreset: by default the server resets whenever its last client leaves, and a client that
# connects meanwhile is refused; the accessibility bus's launcher connects and leaves just as the
# program starts, which refused the program now and then ("could not connect to display").
start_display() {
    displayfile="$(mktemp)"
    Xvfb -displayfd 3 -screen 0 "${screen:-1024x768x24}" -nolisten tcp -noreset \
        3>"$displayfile" 2>/dev/null &
    xvfb=$!
    program_pid=""
    openbox_pid=""
    trap stop_display EXIT
    for _ in $(seq 50); do
        [ -s "$displayfile" ] && break
        sleep 0.1
    done
    [ -s "$displayfile" ] || fail "Xvfb did not start"
    display_number="$(cat "$displayfile")"
    DISPLAY=":$display_number"
    export DISPLAY
    unset QT_QPA_PLATFORM WAYLAND_DISPLAY
}

# The server is ours until it has gone: a server still ending could take away the socket of the
# next one given its number.
stop_display() {
    stop_process "$program_pid"
    program_pid=""
    stop_process "$openbox_pid"
    stop_process "$xvfb"
    rm -f "$displayfile"
}

# Ends a process this shell started, and waits until it has.
stop_process() {
    [ -n "$1" ] || return 0
    kill "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
}

# Starts openbox in the display and waits until it has settled, as on a desktop: it tells which
# hints it honours, the frame's size among them.
# The first key xdotool sends switches the server's keyboard to XTEST's map; openbox hears of the
# change, drops its key bindings and takes them again, and a key arriving meanwhile goes to the
# window instead (seen: an Alt+F4 that never closed the window). One key first, before openbox.
start_openbox() {
    xdotool key shift
    openbox --sm-disable >/dev/null 2>&1 &
    openbox_pid=$!
    for _ in $(seq 100); do
        openbox_ready && return
        sleep 0.1
    done
    fail "openbox did not start"
}
openbox_ready() {
    xprop -root _NET_SUPPORTED 2>/dev/null | grep -q _NET_FRAME_EXTENTS
}

origin_x=0
origin_y=0

# Moves the pointer to the client point x y, then runs the xdotool commands that follow.
pointer() {
    to_x=$((origin_x + $1))
    to_y=$((origin_y + $2))
    shift 2
    xdotool mousemove --window "$window" "$to_x" "$to_y" "$@"
}

# Runs the command until it succeeds, polling every tenth of a second, for at most ten seconds.
poll() {
    for _ in $(seq 100); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

# Moves the pointer to a point of the window and waits until it is there. Never to where it
# already is: --sync would wait for a move that never comes.
point() {
    xdotool mousemove --window "$window" --sync $((origin_x + $1)) $((origin_y + $2))
}

# The program's windows on this display: the laboratory window, and its menu while that is open.
# (Inside a nested compositor they are not windows of this display.)
menu_is_open() { [ "$(xdotool search --onlyvisible --class brenvik | wc -l)" -ge 2 ]; }
menu_is_closed() { [ "$(xdotool search --onlyvisible --class brenvik | wc -l)" -le 1 ]; }
nested=0

# Waits for the laboratory window by its Greek caption. Sets window.
# The caption is the Greek one unless the caller sets `caption` (the program in another language).
find_window() {
    window="$(timeout 60 xdotool search --sync --onlyvisible --name "${caption:-Ηλεκτρική αγωγιμότητα}" |
        head -n 1)"
    [ -n "$window" ] || fail "no window with the caption ${caption:-Ηλεκτρική αγωγιμότητα}"
}

menu_pick() { # number of Down presses: 1 is the circuit, 3 iron, 4 copper
    menu_open
    xdotool key --repeat "$1" --delay 50 Down
    xdotool key Return
    if [ "$nested" = 0 ]; then
        poll menu_is_closed || fail "the materials menu did not close"
    else
        sleep 0.7
    fi
    # Away from the button, so that the next pick moves the pointer.
    point 18 300
}

menu_open() {
    # A step aside first, so that the synchronised move is a real one wherever the pointer was.
    pointer 18 53
    point 18 54
    xdotool click 1
    if [ "$nested" = 0 ]; then
        poll menu_is_open || fail "the materials menu did not open"
    else
        sleep 0.7
    fi
}

right_drag() { # from x y to x y, in workbench pixels
    pointer $((36 + $1)) "$2" mousedown 3
    sleep 0.2
    pointer $((36 + $1 + 10)) $(($2 + 10))
    sleep 0.2
    pointer $((36 + $3)) "$4"
    sleep 0.3
    xdotool mouseup 3
    sleep 0.6
}

# Once its window has been closed, the program must end by itself, with status 0.
ends_cleanly() {
    status=0
    timeout 60 sh -c "while kill -0 $program_pid 2>/dev/null; do sleep 0.2; done" ||
        fail "the program did not end after its window was closed"
    wait "$program_pid" || status=$?
    program_pid=""
    [ "$status" -eq 0 ] || fail "the program ended with status $status"
}

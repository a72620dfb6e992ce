#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The built program started where there is no display: it must say so on stderr and exit with
# an error of its own, not abort (an abort leaves a core dump and reads like a crash). The
# message names both desktops the program can use and what it tried: an X display that is not
# set or that nobody serves, Wayland asked for with no compositor there, or both.
set -u

program="$(realpath "$1")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

fail() {
    echo "program_nodisplay: FAILED: $*" >&2
    exit 1
}

# A display number with no X server behind it.
unused_display() {
    n=90
    while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do
        n=$((n + 1))
    done
    echo ":$n"
}

check() { # case name, what the message must say was tried, then the environment to run in
    name="$1"
    tried="$2"
    shift 2
    (
        cd "$work" || exit 99
        ulimit -c unlimited 2>/dev/null || true
        # Without a display Qt would fall back on nothing else; make sure no other platform or
        # desktop session is picked up from the caller's environment.
        exec env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY -u XDG_SESSION_TYPE "$@" \
            timeout 60 "$program"
    ) >"$work/out" 2>"$work/err"
    status=$?
    echo "program_nodisplay: $name: exit status $status; stderr:"
    sed 's/^/    /' "$work/err"
    [ "$status" -ne 124 ] || fail "$name: still running after 60 s"
    [ "$status" -lt 128 ] || fail "$name: killed by signal $((status - 128))"
    [ "$status" -ne 0 ] || fail "$name: exit status 0"
    message="$(grep '^brenvik: ' "$work/err")" || fail "$name: no message of the program's own"
    echo "$message" | grep -q 'an X display or a Wayland compositor' ||
        fail "$name: the message does not name both an X display and a Wayland compositor"
    echo "$message" | grep -q "tried $tried" || fail "$name: the message does not say: tried $tried"
    ls "$work"/core* >/dev/null 2>&1 && fail "$name: left a core dump"
    return 0
}

unserved="$(unused_display)"
check "DISPLAY not set" "X, but DISPLAY is not set" -u DISPLAY
check "display $unserved not served" "X, but cannot connect to display \"$unserved\"" \
    DISPLAY="$unserved"
check "Wayland asked for, no compositor" "Wayland, but cannot connect to the compositor \"nothere\"" \
    -u DISPLAY QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=nothere
check "Wayland session, neither there" \
    "Wayland, but cannot connect to the compositor \"nothere\"; tried X, but cannot connect" \
    DISPLAY="$unserved" XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=nothere
echo "program_nodisplay: passed"

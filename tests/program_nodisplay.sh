#!/bin/sh
# The built program started where there is no display: it must say so on stderr and exit with
# an error of its own, not abort (an abort leaves a core dump and reads like a crash).
# Two cases: DISPLAY not set at all, and DISPLAY naming a display that nobody serves.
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

check() { # case name, then the environment to run in
    name="$1"
    shift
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
    grep -q '^brenvik: .*display' "$work/err" || fail "$name: no message about the display"
    ls "$work"/core* >/dev/null 2>&1 && fail "$name: left a core dump"
    return 0
}

check "DISPLAY not set" -u DISPLAY
check "display $(unused_display) not served" DISPLAY="$(unused_display)"
echo "program_nodisplay: passed"

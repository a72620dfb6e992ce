#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# An idle program costs nothing: on a lab server twenty-five copies sit untouched most of the time,
# and every wake-up of each is paid for by all. So for ten seconds in which nobody touches it, the
# built program must make no system call at all: once it has started, and again after a menu
# command, after a drag and after a switch flip.
#
# Runs the program in its own Xvfb and watches each quiet spell with strace attached from outside.
# The pointer is parked outside the window first, so that no hint is waiting to pop up, and the
# program is given a few seconds to settle. Exits 77 (skipped) when a tool is missing.
set -eu

program="$(realpath "$1")"
out="$(realpath -m "${2:-idle}")"
mkdir -p "$out"

name=program_idle
. "$(dirname "$0")/xsession.sh"
require_tools Xvfb xdotool strace
start_display
# Nobody serves this bus: the accessibility bridge asks it once and gives up.
DBUS_SESSION_BUS_ADDRESS="unix:path=$out/no-session-bus"
export DBUS_SESSION_BUS_ADDRESS
# The sound library follows every stream of the sound server it is connected to, so on a server
# shared with other programs their sounds wake it: the flip here has no sound server and plays the
# bell instead.
PULSE_SERVER="unix:$out/no-sound-server"
export PULSE_SERVER
# Leak checking at exit cannot work under ptrace; leaks are the sanitizer suites' business.
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
export ASAN_OPTIONS

quiet_seconds=10

(cd "$(dirname "$program")" && exec "$program") &
program_pid=$!
find_window

# Fails when the program makes any system call in ten seconds untouched. Each thread is caught
# waiting inside a call, which strace shows as that thread's first line, unfinished (or cut short
# by the detach): only those lines are the watcher's own. A wake-up shows the call returning.
expect_quiet() { # what the pupil did last
    xdotool mousemove 1020 764
    # Qt's own one-off timers after a touch end within this: a hint hides 0.3 s after the pointer
    # leaves, and hints fall asleep 2 s later. A timer that repeats is still caught.
    sleep 4
    trace="$out/$(echo "$1" | tr ' ' '-').trace"
    rm -f "$trace" "$trace.log"
    strace -f -qq -p "$program_pid" -o "$trace" 2>"$trace.log" &
    tracer=$!
    for _ in $(seq 50); do
        [ -s "$trace" ] && break
        sleep 0.1
    done
    sleep "$quiet_seconds"
    kill -INT "$tracer"
    wait "$tracer" || true
    kill -0 "$program_pid" 2>/dev/null || fail "the program ended $1"
    [ -s "$trace" ] || fail "strace could not watch the program $1: $(cat "$trace.log")"
    calls="$(awk '!seen[$1]++ && / <(unfinished|detached) \.\.\.>$/ { next } { print }' "$trace")"
    if [ -n "$calls" ]; then
        echo "$calls" | head -n 20 >&2
        fail "$(echo "$calls" | wc -l) system calls in $quiet_seconds idle seconds $1 (trace: $trace)"
    fi
    echo "$name: no system call in $quiet_seconds idle seconds $1"
}

sleep 1
expect_quiet "after start"

menu_pick 1                                          # a circuit at (1, 1)
menu_pick 4                                          # a copper strip over it
expect_quiet "after the menu"

right_drag 40 5 200 15                               # the strip seated in the contacts
expect_quiet "after a drag"

xdotool mousemove --window "$window" $((36 + 321)) 86 click 1   # the switch
sleep 3
expect_quiet "after a flip"

echo "$name: passed"

#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes sure a PulseAudio server with a null sink is reachable, so that the click sound really
# plays (into nothing) on a headless machine and its completion can be awaited.
# Idempotent and quick; never fails the caller: without PulseAudio it only prints a note.
set -u

SINK=brenvik_null

note() {
    echo "start-sound-server: $*" >&2
}

reachable() {
    timeout 3 pactl info >/dev/null 2>&1
}

sinks() {
    timeout 3 pactl list short sinks 2>/dev/null | awk '{print $2}'
}

if ! command -v pactl >/dev/null 2>&1 || ! command -v pulseaudio >/dev/null 2>&1; then
    note "PulseAudio is not installed; sound tests will skip."
    exit 0
fi

if reachable; then
    # A server of a desktop session, or of an earlier run: leave its sinks alone unless it has
    # none to play into.
    if [ -n "$(sinks)" ]; then
        echo "start-sound-server: PulseAudio is already running."
        exit 0
    fi
else
    # As root PulseAudio warns that it is meant for ordinary users, but runs as a per-user daemon.
    # It must never exit on idle, or the tests could find it gone between two sounds.
    timeout 10 pulseaudio -D --exit-idle-time=-1 --system=false --disallow-exit \
        --log-target=stderr --log-level=error >/dev/null 2>&1 || true
    tries=0
    while ! reachable; do
        tries=$((tries + 1))
        if [ "$tries" -ge 20 ]; then
            note "PulseAudio did not start; sound tests will skip."
            exit 0
        fi
        sleep 0.25
    done
fi

if ! sinks | grep -qx "$SINK"; then
    if ! timeout 5 pactl load-module module-null-sink sink_name="$SINK" >/dev/null 2>&1; then
        note "could not load a null sink; sound tests may skip."
        exit 0
    fi
fi
timeout 3 pactl set-default-sink "$SINK" >/dev/null 2>&1 || true
echo "start-sound-server: PulseAudio is running with sink $SINK."
exit 0

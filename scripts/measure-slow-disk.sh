#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# How the pupil's typing fares on a slow disk, as a lab server's may be: the worksheet is started
# in a private Xvfb, thirty characters are typed into its "Όνομα" field at twenty a second, and
# for each the time from its key to the field showing it is taken, and the time from the last key
# until the sheet's file on disk holds all thirty (scripts/slow-disk-watch.py does the typing and
# the timing). Each run is made twice: once under strace, which holds every sync and rename the
# program makes for 300 ms before letting it through, and once without strace, the baseline, which
# shows what the measuring itself costs. Prints one line per figure.
#
#   scripts/measure-slow-disk.sh BUILD-FOLDER [runs]      (runs default: 3)
#
# A save by QSaveFile (as strace shows it) is fdatasync of an unnamed temporary file, then linkat
# of it to the sheet's name; once that name exists, the linkat fails, a second one names the file
# beside it and a rename puts it over the old one. So the first save of a sheet has no rename.
# Only syncs and renames are held (the renames under all three of their names); SLOW_DISK_CALLS,
# a space-separated list, names the calls to hold instead (linkat among them, say).
#
# SLOW_DISK_EACH=FILE appends each run's thirty figures of key to field, in ms, to FILE.
#
# strace follows every thread (-f) but, with --seccomp-bpf, stops the program only at the calls
# it holds, so the rest of the program runs at its own pace.
set -euo pipefail

if [[ $# -lt 1 ]]; then
    echo "usage: $0 BUILD-FOLDER [runs]" >&2
    exit 2
fi
build=$(realpath -m "$1")
runs=${2:-3}
if ! [[ $runs =~ ^[1-9][0-9]*$ ]]; then
    echo "runs must be a whole number above 0, not $runs" >&2
    exit 2
fi
here=$(cd "$(dirname "$0")" && pwd)
program=$build/app/brenvik
if [[ ! -x $program ]]; then
    echo "missing $program: build the program in $build first (scripts/build.sh $1)" >&2
    exit 1
fi
for tool in strace Xvfb xdotool dbus-run-session; do
    command -v "$tool" >/dev/null || { echo "$tool is missing (scripts/setup.sh --tests)" >&2; exit 1; }
done
launcher=/usr/libexec/at-spi-bus-launcher
[[ -x $launcher ]] || { echo "at-spi-bus-launcher is missing (scripts/setup.sh --tests)" >&2; exit 1; }
# Debian's pyatspi belongs to the system's Python, whichever python3 comes first on the PATH.
python=/usr/bin/python3
"$python" -c "import pyatspi" 2>/dev/null ||
    { echo "python3-pyatspi is missing (scripts/setup.sh --tests)" >&2; exit 1; }

# A session bus of our own, which the accessibility bus then belongs to; it goes when we do.
if [[ -z ${BRENVIK_SLOW_DISK_SESSION:-} ]]; then
    export BRENVIK_SLOW_DISK_SESSION=1
    exec dbus-run-session -- "$0" "$@"
fi

read -ra slow_calls <<<"${SLOW_DISK_CALLS:-fsync fdatasync rename renameat renameat2}"
held=$(IFS=,; echo "${slow_calls[*]}")
slow=(strace -f -o /dev/null --seccomp-bpf -e "trace=$held")
for call in "${slow_calls[@]}"; do
    slow+=(-e "inject=$call:delay_enter=300000")
done

work=$(mktemp -d)
xvfb=
launcher_pid=
program_pid=
stop() { # pid: ends a process of ours and waits until it has
    [[ -n $1 ]] || return 0
    kill "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
}
# strace given a program and -o ignores SIGTERM, and ends once the program it runs has: the
# program is ended first, then whatever ran it.
stop_program() {
    [[ -n $program_pid ]] || return 0
    local child children=()
    read -ra children 2>/dev/null <"/proc/$program_pid/task/$program_pid/children" || true
    for child in "${children[@]}"; do
        kill "$child" 2>/dev/null || true
    done
    stop "$program_pid"
    program_pid=
}
cleanup() {
    stop_program
    stop "$launcher_pid"
    stop "$xvfb"
    rm -rf "$work"
}
trap cleanup EXIT

. "$here/private-xvfb.sh"
start_xvfb "$work"
export DISPLAY=$display QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY
# The X tools read the sheet's Greek caption only in a UTF-8 locale.
export LC_ALL=C.UTF-8
"$launcher" --launch-immediately >/dev/null 2>&1 &
launcher_pid=$!

measure() { # label run prefix...: one run, one line per figure
    local label=$1 run=$2 home result
    shift 2
    # A home of the run's own: a sheet from an earlier run would be continued instead.
    home=$(mktemp -d "$work/home.XXXXXX")
    (cd "$build/app" && HOME=$home XDG_STATE_HOME=$home/state QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
        exec "$@" ./brenvik --worksheet) </dev/null >"$home/program.log" 2>&1 &
    program_pid=$!
    if ! result=$("$python" "$here/slow-disk-watch.py" "$home/state/brenvik" 2>"$home/each.txt"); then
        echo "$label, run $run: $result" >&2
        sed 's/^/    program: /' "$home/program.log" >&2
        exit 1
    fi
    stop_program
    read -r median worst file xdotool <<<"$result"
    echo "$label, run $run: key to field, median $median ms"
    echo "$label, run $run: key to field, worst $worst ms"
    echo "$label, run $run: last key to file on disk $file ms"
    echo "$label, run $run: one xdotool's own run, median $xdotool ms"
    if [[ -n ${SLOW_DISK_EACH:-} ]]; then
        echo "$label, run $run: $(cat "$home/each.txt")" >>"$SLOW_DISK_EACH"
    fi
    rm -rf "$home"
}

echo "$program --worksheet, 30 keys at one each 50 ms, $(date -u '+%Y-%m-%d %H:%M UTC')," \
    "$(nproc) CPUs ($(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ *//')), load $(cut -d' ' -f1-3 /proc/loadavg)"
# Alternating, so that a change in the machine's load falls on both alike.
for ((run = 1; run <= runs; ++run)); do
    measure "300 ms per ${held//,/, }" "$run" "${slow[@]}"
    measure "no delay" "$run" env
done
echo "load afterwards $(cut -d' ' -f1-3 /proc/loadavg)"

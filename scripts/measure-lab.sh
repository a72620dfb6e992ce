#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What each pupil costs on a lab server: N copies of the program and N bare Qt windows of the same
# size (bench/barewindow.cpp) in one private X server, as twenty pupils' copies share one machine.
# Once every window is shown and no process has used the CPU for a second, each process's
# /proc/PID/smaps_rollup is read; the table gives the median per copy and the ratio to the bare
# window, as Markdown.
#
#   scripts/measure-lab.sh N [build-folder] [program options...]
#                                   (build folder default: the project's build; the options are
#                                   the program's, such as --lang ar, not the bare window's)
#
# Pss (proportional set size) charges each shared page to its sharers in equal parts, so the
# libraries that all 2N processes map cost each of them little; private dirty memory is what one
# copy alone has written: its heap, its stacks, its relocated library data.
set -euo pipefail

copies=${1:-}
if ! [[ $copies =~ ^[1-9][0-9]*$ ]]; then
    echo "usage: $0 N [build-folder]   (N copies of each program, N >= 1)" >&2
    exit 2
fi
build=$(realpath -m "${2:-$(dirname "$0")/../build}")
program_options=("${@:3}")

names=(brenvik barewindow)
paths=("$build/app/brenvik" "$build/bench/barewindow")
for path in "${paths[@]}"; do
    if [[ ! -x $path ]]; then
        echo "missing $path: build the targets brenvik and barewindow in $build first" >&2
        exit 1
    fi
done
# A program just linked still has its pages dirty in the page cache, where smaps counts them as
# the process's own dirty memory until they are written back.
sync "${paths[@]}"
for tool in Xvfb xdotool; do
    command -v "$tool" >/dev/null || { echo "$tool is missing (scripts/setup.sh --tests)" >&2; exit 1; }
done

work=$(mktemp -d)
xvfb=
pids=()
cleanup() {
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    for pid in "${pids[@]}"; do
        wait "$pid" 2>/dev/null || true
    done
    if [[ -n $xvfb ]]; then
        kill "$xvfb" 2>/dev/null || true
        wait "$xvfb" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

. "$(dirname "$0")/private-xvfb.sh"
start_xvfb "$work"
export DISPLAY=$display
export QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY

# Started one at a time, alternating, each once its window is on the screen: the copies do not
# fight for the CPU, and neither kind has the libraries warmed up by the other more.
kinds=()
for ((copy = 0; copy < copies; ++copy)); do
    for i in "${!paths[@]}"; do
        if [[ ${names[$i]} == brenvik ]]; then
            options=("${program_options[@]}")
        else
            options=()
        fi
        (cd "$(dirname "${paths[$i]}")" && exec "${paths[$i]}" "${options[@]}") </dev/null >/dev/null 2>&1 &
        pids+=($!)
        kinds+=("$i")
        if ! timeout 60 xdotool search --sync --onlyvisible --pid "$!" >/dev/null; then
            echo "${names[$i]} (pid $!) showed no window within 60 s" >&2
            exit 1
        fi
    done
done

cpu_ticks() { # utime + stime of every process, one line
    for pid in "${pids[@]}"; do
        [[ -r /proc/$pid/stat ]] || { echo "process $pid has ended" >&2; return 1; }
        awk '{ sub(/.*\) /, ""); print $12 + $13 }' "/proc/$pid/stat"
    done | paste -sd ' '
}

# Idle: a whole second in which no process used any CPU time (at most a minute of waiting).
last=$(cpu_ticks)
quiet=0
for _ in $(seq 600); do
    sleep 0.1
    now=$(cpu_ticks)
    if [[ $now == "$last" ]]; then
        quiet=$((quiet + 1))
    else
        quiet=0
    fi
    last=$now
    ((quiet < 10)) || break
done
((quiet >= 10)) || echo "warning: the processes did not all fall idle within a minute" >&2

# One line per process: Rss Pss Private_Dirty in KiB, into a file per kind.
for j in "${!pids[@]}"; do
    awk '/^(Rss|Pss|Private_Dirty):/ { v[$1] = $2 }
         END { print v["Rss:"], v["Pss:"], v["Private_Dirty:"] }' \
        "/proc/${pids[$j]}/smaps_rollup" >>"$work/${names[${kinds[$j]}]}.txt"
done

median() { # file column: the median in KiB
    sort -n -k "$2" "$1" | awk -v c="$2" '{ v[NR] = $c }
        END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

cpu=$(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ *//')
echo "$copies copies of each in one Xvfb${program_options[*]:+, the program with ${program_options[*]}}, $(date -u '+%Y-%m-%d %H:%M UTC'), $(nproc) CPUs ($cpu)," \
    "load $(cut -d' ' -f1-3 /proc/loadavg); per copy, median:"
echo
echo "| | program | bare Qt window | ratio |"
echo "|---|---|---|---|"
row() { # label column
    local program bare
    program=$(median "$work/brenvik.txt" "$2")
    bare=$(median "$work/barewindow.txt" "$2")
    awk -v l="$1" -v p="$program" -v b="$bare" \
        'BEGIN { printf "| %s | %.2f MiB | %.2f MiB | %.2f × |\n", l, p / 1024, b / 1024, p / b }'
}
row "proportional set size (Pss)" 2
row "private dirty memory" 3
row "resident set size (Rss)" 1

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up time and resident memory of the program, against a bare Qt window measured the same
# way, under a private Xvfb. Prints the median of several runs of each.
#
#   scripts/measure-startup.sh [build-folder] [runs] [language...]
#                                   (defaults: the project's build, 7; each language code given
#                                   adds the program started with --lang and that code)
#
# Given a Windows build folder (build-windows, made by scripts/windows.sh), it measures the
# Windows program and bare window under Wine instead.
#
# Time is counted from just before the process is started to two moments seen from the X server:
# the window being mapped, and the first pixels drawn into it (a DAMAGE event, which the server
# sends as soon as the program puts its first frame into the window). A watcher subscribed to the
# root window before the start sees both without polling. Memory is VmRSS once the window has
# been drawn and the process has used no CPU for 300 ms.
set -euo pipefail

# A build folder given is taken from where the script is called; the default is the project's.
build=$(realpath -m "${1:-$(dirname "$0")/../build}")
runs=${2:-7}

# The program alone, with its worksheet beside it, in Arabic, and a bare window; options after
# the path.
names=(brenvik brenvik-sheet brenvik-arabic barewindow)
paths=("$build/app/brenvik" "$build/app/brenvik" "$build/app/brenvik" "$build/bench/barewindow")
options=("" "--worksheet" "--lang ar" "")
for language in "${@:3}"; do
    names+=("brenvik-$language")
    paths+=("$build/app/brenvik")
    options+=("--lang $language")
done
work=$(mktemp -d)
# A Windows build (scripts/windows.sh) is measured under Wine: the staged program, as installed,
# and the bare window beside it on the same Qt libraries, in a Wine prefix of the run's own whose
# server runs throughout, as a booted Windows does.
windows=
if [[ -f $build/app/brenvik.exe ]]; then
    windows=1
    version=$(sed -n 's/^project(Brenvik VERSION \([0-9.]*\).*/\1/p' "$(dirname "$0")/../CMakeLists.txt")
    cp -r "$(dirname "$0")/../dist/brenvik-$version" "$work/windows"
    cp "$build/bench/barewindow.exe" "$work/windows/"
    for i in "${!paths[@]}"; do
        paths[i]="$work/windows/$(basename "${paths[$i]}").exe"
    done
    export BRENVIK_LAUNCHER=wine WINEPREFIX="$work/prefix" WINEDEBUG=-all \
        WINEDLLOVERRIDES="mscoree,mshtml="
fi
for path in "${paths[@]}"; do
    if [[ ! -f $path ]]; then
        echo "missing $path: build the targets brenvik and barewindow in $build first" >&2
        exit 1
    fi
done

xvfb=
cleanup() {
    [[ -z $windows ]] || wineserver -k 2>/dev/null || true
    if [[ -n $xvfb ]]; then
        kill "$xvfb" 2>/dev/null || true
        wait "$xvfb" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

. "$(dirname "$0")/private-xvfb.sh"
start_xvfb "$work"
if [[ -n $windows ]]; then
    mkdir -p "$WINEPREFIX"
    DISPLAY=$display wineserver -p
    DISPLAY=$display wineboot --init >/dev/null 2>&1
fi

measure() { # path [option]
    # A home of the run's own, where the worksheet keeps its state.
    # shellcheck disable=SC2086
    HOME="$work/home" XDG_STATE_HOME="$work/home/state" DISPLAY=$display \
        python3 "$(dirname "$0")/startup-watch.py" "$(realpath "$1")" $2
}

# One unrecorded start each, so that both find the libraries in the page cache.
for i in "${!paths[@]}"; do
    measure "${paths[$i]}" "${options[$i]}" >/dev/null
done
for ((run = 0; run < runs; ++run)); do
    for i in "${!paths[@]}"; do
        measure "${paths[$i]}" "${options[$i]}" >>"$work/${names[$i]}.txt"
    done
done

median() { # column of the results file
    sort -n -k "$2" "$1" | awk -v c="$2" '{ v[NR] = $c }
        END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

echo "Median of $runs runs on $(nproc) CPUs ($(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ *//')), Xvfb $display"
printf '%-14s %12s %16s %12s\n' program "mapped (ms)" "first frame (ms)" "VmRSS (MiB)"
for name in "${names[@]}"; do
    rss_kib=$(median "$work/$name.txt" 3)
    printf '%-14s %12s %16s %12.1f\n' "$name" "$(median "$work/$name.txt" 1)" \
        "$(median "$work/$name.txt" 2)" "$(awk -v k="$rss_kib" 'BEGIN { print k / 1024 }')"
done

#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The built program's command line, with no display at all: --help and --version answer on
# stdout with status 0; a bad option or value gives one line of error and the usage on stderr,
# a non-zero status, and no attempt at a display (no word about one).
set -u

program="$(realpath "$1")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

fail() {
    echo "program_commandline: FAILED: $*" >&2
    exit 1
}

run() { # arguments for the program; sets status, out and err files
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 30 "$program" "$@" \
        >"$work/out" 2>"$work/err"
    status=$?
}

run --help
[ "$status" -eq 0 ] || fail "--help: exit status $status"
[ ! -s "$work/err" ] || fail "--help wrote to stderr: $(cat "$work/err")"
for option in --help --version --whiteboard "--zoom <N|fit>"; do
    grep -qF -- "$option" "$work/out" || fail "--help does not list $option"
done

run --version
[ "$status" -eq 0 ] || fail "--version: exit status $status"
grep -qxE 'brenvik [0-9]+(\.[0-9]+)+' "$work/out" || fail "--version printed: $(cat "$work/out")"

for bad in "--no-such-option" "--zoom 5" "--zoom" "lesson.txt"; do
    # shellcheck disable=SC2086
    run $bad
    [ "$status" -ne 0 ] && [ "$status" -lt 124 ] || fail "$bad: exit status $status"
    [ ! -s "$work/out" ] || fail "$bad: wrote to stdout"
    head -n 1 "$work/err" | grep -qE '^brenvik: .+' || fail "$bad: first line: $(head -n 1 "$work/err")"
    sed -n 2p "$work/err" | grep -qx 'Usage: brenvik \[options\]' || fail "$bad: no usage"
    if grep -qE 'DISPLAY|cannot connect|graphical desktop' "$work/err"; then fail "$bad: reached for a display"; fi
    echo "program_commandline: $bad -> status $status: $(head -n 1 "$work/err")"
done
# A language the program does not have: one line naming those it has, status 2, no display.
run --lang xx
[ "$status" -eq 2 ] || fail "--lang xx: exit status $status"
[ "$(wc -l <"$work/err")" -eq 1 ] || fail "--lang xx: more than one line: $(cat "$work/err")"
grep -qx "brenvik: Unknown language 'xx'. Available: ar, el, en, fa, ka, sq, uk." "$work/err" ||
    fail "--lang xx: $(cat "$work/err")"
# Greek, where the desktop asks for a language the program lacks.
LANGUAGE=de run --help
grep -qx 'Χρήση: brenvik \[επιλογές\]' "$work/out" || fail "--help on a German desktop: $(head -n 1 "$work/out")"
echo "program_commandline: passed"

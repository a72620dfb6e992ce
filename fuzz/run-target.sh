#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs one fuzz target for a bounded time from its seeds and committed regression cases, in a
# fresh working corpus. Fails on any crash, leak, sanitizer report or input slower than a second.
# Usage: run-target.sh <fuzz executable> <seconds> <seed folder> <regression folder> <work folder>
set -eu
target="$1"
seconds="$2"
seeds="$3"
regressions="$4"
work="$5"

rm -rf "$work"
mkdir -p "$work/corpus" "$work/artifacts"
[ -d "$regressions" ] || regressions=""

# halt_on_error and abort_on_error turn every sanitizer report into a failure that libFuzzer
# records; a leak found after an input counts too (-detect_leaks).
export ASAN_OPTIONS="halt_on_error=1:abort_on_error=1:detect_leaks=1"
export UBSAN_OPTIONS="halt_on_error=1:abort_on_error=1:print_stacktrace=1"
# shellcheck disable=SC2086
"$target" -max_total_time="$seconds" -timeout=1 -rss_limit_mb=2048 -detect_leaks=1 \
    -print_final_stats=1 -artifact_prefix="$work/artifacts/" \
    "$work/corpus" "$seeds" $regressions

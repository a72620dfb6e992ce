#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds and runs every test headless: the Release build first, then
# the whole suite again built with AddressSanitizer and UndefinedBehaviorSanitizer, then each
# fuzz target for about a minute; then, when Qt for Windows is in its cache (scripts/windows.sh),
# the Windows build under Wine (scripts/test-windows.sh), and when Qt for WebAssembly is in its
# cache (scripts/web.sh), the page in headless Chromium (scripts/test-web.sh). Warnings are errors
# in the builds.
set -eu
cd "$(dirname "$0")/.."
./scripts/setup.sh --tests
./scripts/start-sound-server.sh || true

export QT_QPA_PLATFORM=offscreen
jobs="$(nproc)"

./scripts/build.sh build -DBRENVIK_WERROR=ON
(cd build && ctest --output-on-failure -j "$jobs" --label-exclude package)
# The Debian package is built once, on its own: it compiles the program again.
(cd build && ctest --output-on-failure --label-regex package)

./scripts/build.sh build-sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBRENVIK_SANITIZE=ON \
    -DBRENVIK_WERROR=ON
(
    cd build-sanitize
    # Any report fails the run; leaks are reported too. Qt's and the X libraries' own one-off
    # allocations are listed in the suppressions file.
    export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:halt_on_error=1"
    export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
    export LSAN_OPTIONS="suppressions=$(pwd)/../tests/lsan.supp"
    ctest --output-on-failure -j "$jobs"
)

# The parsers of outside bytes under libFuzzer, in a clang build of their own.
./scripts/build.sh build-fuzz -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DBRENVIK_FUZZ=ON
(cd build-fuzz && ctest --output-on-failure -L fuzz -j "$jobs")

# The Windows build under Wine, once Qt for Windows is in the cache; making that cache is a build
# of Qt of its own, too long for every run.
if ./scripts/windows.sh --has-qt; then
    ./scripts/windows.sh
    ./scripts/test-windows.sh
else
    echo "test.sh: Windows phase skipped: no Qt for Windows in the cache; make it once with scripts/windows.sh (about an hour), then this runs it"
fi

# The page in the browser, once Qt for WebAssembly is in the cache, for the same reason.
if ./scripts/web.sh --has-qt; then
    ./scripts/web.sh
    ./scripts/test-web.sh
else
    echo "test.sh: browser phase skipped: no Qt for WebAssembly in the cache; make it once with scripts/web.sh (about 3 minutes on 12 cores, half an hour on two), then this runs it"
fi

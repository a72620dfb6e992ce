#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the program for 64-bit Windows on Debian 12, from Debian's packages alone, and makes its
# installer and its zip. Installs what is missing (root or sudo); builds Qt for Windows once, from
# Debian's own source of the Qt the Linux build uses, into a cache folder outside the clone
# (BRENVIK_CACHE, default ~/.cache/brenvik), reused while that source version and the options are
# the same; cross-builds the program and its tests into build-windows; stages what goes to a
# school computer in dist/brenvik-<version>/; prints that folder as its last line.
#   --has-qt    exits 0 when the cached Qt is complete, 1 when not; builds nothing
#   --qt-path   prints where the cached Qt is (or will be); builds nothing
set -eu
cd "$(dirname "$0")/.."
repo="$(pwd)"
cache="${BRENVIK_CACHE:-$HOME/.cache/brenvik}"
toolchain="$repo/cmake/mingw-w64-x86_64.cmake"
host_cmake="/usr/lib/x86_64-linux-gnu/cmake"

# Only what the program uses: Core, Gui, Widgets, PrintSupport, Test and the Windows platform,
# with Qt's bundled image and text libraries. The tablet support and Direct2D need wintab.h,
# which Debian's source leaves out; DirectWrite goes with them (without Direct2D, Qt 6.4's
# platform and print support fail to link against it); dynamic OpenGL stays on without OpenGL and
# then fails to compile, so it goes too.
QT_OPTIONS="-DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON -DQT_QMAKE_TARGET_MKSPEC=win32-g++
-DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
-DFEATURE_opengl=OFF -DINPUT_opengl=no -DFEATURE_dynamicgl=OFF -DFEATURE_vulkan=OFF
-DFEATURE_dbus=OFF -DFEATURE_icu=OFF -DFEATURE_network=OFF -DFEATURE_sql=OFF
-DFEATURE_tabletevent=OFF -DFEATURE_direct2d=OFF -DFEATURE_directwrite=OFF
-DFEATURE_directwrite3=OFF
-DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF
-DFEATURE_system_pcre2=OFF -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_freetype=OFF"

# The cached Qt's folder, named by the installed Qt's version, the options and the toolchain file:
# sets qt_version, key and qt.
find_cached_qt() {
    qt_version="$(dpkg-query -W -f='${Version}' qt6-base-dev 2>/dev/null || true)"
    key="$(printf '%s\n%s\n' "$qt_version" "$QT_OPTIONS" | cat - "$toolchain" | sha256sum |
        cut -c1-12)"
    qt="$cache/qt-$key"
}
find_cached_qt

case "${1:-}" in
    --has-qt) [ -n "$qt_version" ] && [ -f "$qt/.complete" ] && exit 0 || exit 1 ;;
    --qt-path) echo "$qt"; exit 0 ;;
    "") ;;
    *) echo "usage: $0 [--has-qt | --qt-path]" >&2; exit 2 ;;
esac

. ./scripts/qt-elsewhere.sh
./scripts/setup.sh
install_missing g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 wine wine64 nsis zip dpkg-dev \
    xz-utils python3 locales
# Qt's version is known for certain once its packages are in.
find_cached_qt

[ -f "$qt/.complete" ] || build_qt Windows "$toolchain" "$QT_OPTIONS"

# The program, its tests runnable under Wine (ctest runs them through the emulator).
cmake -G Ninja -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_PREFIX_PATH="$qt" -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="$host_cmake" \
    -DCMAKE_CROSSCOMPILING_EMULATOR=wine -DBRENVIK_WERROR=ON >/dev/null
cmake --build build-windows

./windows/stage.sh build-windows "$qt"

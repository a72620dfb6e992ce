#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the program for the browser (WebAssembly) on Debian 12, from Debian's packages alone.
# Installs what is missing (root or sudo); builds Qt for WebAssembly once, from Debian's own source
# of the Qt the Linux build uses, into a cache folder outside the clone (BRENVIK_CACHE, default
# ~/.cache/brenvik), reused while that source version, the options and emscripten's version are the
# same; builds the program into build-web; stages the page in dist/web/: index.html, the
# program's .js and .wasm with a gzip and a brotli copy, and the web server's settings. Prints that
# folder as its last line.
#   --has-qt    exits 0 when the cached Qt is complete, 1 when not; builds nothing
#   --qt-path   prints where the cached Qt is (or will be); builds nothing
set -eu
cd "$(dirname "$0")/.."
cache="${BRENVIK_CACHE:-$HOME/.cache/brenvik}"
toolchain=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake
host_cmake="/usr/lib/x86_64-linux-gnu/cmake"

# Only what the program uses: Core, Gui, Widgets and Test, static, with the wasm platform and its
# fonts. This Qt has no threads; OpenGL stays on, as the platform's backing store needs it. The
# page prints through its PDF, so no print support.
QT_OPTIONS="-DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF -DQT_QMAKE_TARGET_MKSPEC=wasm-emscripten
-DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
-DFEATURE_dbus=OFF -DFEATURE_icu=OFF -DFEATURE_network=OFF -DFEATURE_sql=OFF
-DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF"

# The cached Qt's folder, named by the installed Qt's and emscripten's versions and the options:
# sets qt_version, key and qt.
find_cached_qt() {
    qt_version="$(dpkg-query -W -f='${Version}' qt6-base-dev 2>/dev/null || true)"
    emscripten_version="$(dpkg-query -W -f='${Version}' emscripten 2>/dev/null || true)"
    key="$(printf 'wasm\n%s\n%s\n%s\n' "$qt_version" "$emscripten_version" "$QT_OPTIONS" |
        sha256sum | cut -c1-12)"
    qt="$cache/qt-wasm-$key"
}
find_cached_qt

case "${1:-}" in
    --has-qt)
        [ -n "$qt_version" ] && [ -n "$emscripten_version" ] && [ -f "$qt/.complete" ] && exit 0
        exit 1 ;;
    --qt-path) echo "$qt"; exit 0 ;;
    "") ;;
    *) echo "usage: $0 [--has-qt | --qt-path]" >&2; exit 2 ;;
esac

. ./scripts/qt-elsewhere.sh
./scripts/setup.sh
install_missing emscripten binaryen brotli gzip dpkg-dev xz-utils
find_cached_qt

# Qt's wasm build looks for emscripten where emsdk would put it: a folder standing in for emsdk
# points at Debian's. Emscripten's tools find their JavaScript modules (acorn) through NODE_PATH
# when the node on PATH is not Debian's.
emsdk="$cache/emsdk-standin"
mkdir -p "$emsdk/upstream/emscripten"
ln -sf /usr/bin/emcc "$emsdk/upstream/emscripten/emcc"
printf "EMSCRIPTEN_ROOT = '/upstream/emscripten'\n" >"$emsdk/.emscripten"
export EMSDK="$emsdk" NODE_PATH="${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs"

[ -f "$qt/.complete" ] || build_qt WebAssembly "$toolchain" "$QT_OPTIONS"

# The program, the suites that run in a page and the bare window (scripts/test-web.sh runs them).
"$qt/bin/qt-cmake" -G Ninja -S . -B build-web -DQT_CHAINLOAD_TOOLCHAIN_FILE="$toolchain" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="$host_cmake" -DCMAKE_BUILD_TYPE=Release \
    -DBRENVIK_WERROR=ON >/dev/null
cmake --build build-web

./web/stage.sh build-web "$qt"

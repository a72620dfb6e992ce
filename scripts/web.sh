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
repo="$(pwd)"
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

if [ "$(id -u)" -eq 0 ]; then SUDO=""; else SUDO="sudo"; fi
./scripts/setup.sh
packages="emscripten binaryen brotli gzip dpkg-dev xz-utils"
missing=""
for package in $packages; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
        missing="$missing $package"
done
if [ -n "$missing" ]; then
    echo "Installing:$missing"
    $SUDO apt-get update -qq
    # shellcheck disable=SC2086
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends $missing
fi
find_cached_qt

# Qt's wasm build looks for emscripten where emsdk would put it: a folder standing in for emsdk
# points at Debian's. Emscripten's tools find their JavaScript modules (acorn) through NODE_PATH
# when the node on PATH is not Debian's.
emsdk="$cache/emsdk-standin"
mkdir -p "$emsdk/upstream/emscripten"
ln -sf /usr/bin/emcc "$emsdk/upstream/emscripten/emcc"
printf "EMSCRIPTEN_ROOT = '/upstream/emscripten'\n" >"$emsdk/.emscripten"
export EMSDK="$emsdk" NODE_PATH="${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs"

# Debian's source of the very Qt installed here, from the mirror and suite apt already uses.
fetch_qt_source() {
    sources=/etc/apt/sources.list.d/brenvik-qt-source.sources
    if ! apt-get source --print-uris "qt6-base=$qt_version" >/dev/null 2>&1; then
        if [ -f /etc/apt/sources.list.d/debian.sources ]; then
            sed -n '/^Types:/s/.*/Types: deb-src/p; /^Types:/!p' \
                /etc/apt/sources.list.d/debian.sources | $SUDO tee "$sources" >/dev/null
        else
            sed -n 's/^deb \(.*\)/deb-src \1/p' /etc/apt/sources.list |
                $SUDO tee "${sources%.sources}.list" >/dev/null
        fi
        $SUDO apt-get update -qq
    fi
    mkdir -p "$cache/src"
    (cd "$cache/src" && apt-get source -qq "qt6-base=$qt_version" >/dev/null)
}

build_qt() {
    upstream="${qt_version%-*}"
    source="$cache/src/qt6-base-${upstream}"
    [ -f "$source/CMakeLists.txt" ] || fetch_qt_source
    rm -rf "$qt.partial"
    started="$(date +%s)"
    # shellcheck disable=SC2086
    cmake -G Ninja -S "$source" -B "$cache/qtbuild-wasm-$key" -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DCMAKE_INSTALL_PREFIX="$qt.partial" -DQT_HOST_PATH=/usr \
        -DQT_HOST_PATH_CMAKE_DIR="$host_cmake" $QT_OPTIONS >"$cache/qt-wasm-$key.configure.log"
    cmake --build "$cache/qtbuild-wasm-$key"
    cmake --install "$cache/qtbuild-wasm-$key" >/dev/null
    mkdir -p "$qt.partial/licenses"
    cp "$source"/LICENSES/* "$qt.partial/licenses/"
    cp "$source/debian/copyright" "$qt.partial/licenses/debian-copyright"
    echo "$qt_version" >"$qt.partial/.complete"
    mv "$qt.partial" "$qt"
    echo "Qt for WebAssembly built in $(($(date +%s) - started)) s: $(du -sh "$qt" | cut -f1)"
    rm -rf "$cache/qtbuild-wasm-$key"
}
[ -f "$qt/.complete" ] || build_qt

# The program and the suites that run in a page (ctest knows them; scripts/test-web.sh runs them).
"$qt/bin/qt-cmake" -G Ninja -S . -B build-web -DQT_CHAINLOAD_TOOLCHAIN_FILE="$toolchain" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="$host_cmake" -DCMAKE_BUILD_TYPE=Release \
    -DBRENVIK_WERROR=ON >/dev/null
cmake --build build-web

./web/stage.sh build-web "$qt"

# SPDX-License-Identifier: GPL-3.0-or-later
# What the builds for other systems share (scripts/windows.sh, scripts/web.sh, and
# scripts/test-web.sh the first): installing the Debian packages they need, and building Debian's
# own source of the installed Qt once for that system into the cache. Sourced, not run.

if [ "$(id -u)" -eq 0 ]; then SUDO=""; else SUDO="sudo"; fi

# Installs those of the packages named that are missing (root or sudo).
install_missing() {
    missing=""
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
            missing="$missing $package"
    done
    [ -n "$missing" ] || return 0
    echo "Installing:$missing"
    $SUDO apt-get update -qq
    # shellcheck disable=SC2086
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends $missing
}

# Debian's source of the very Qt installed here ($qt_version), from the mirror and suite apt
# already uses, into $cache/src.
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

# build_qt FOR TOOLCHAIN OPTIONS: builds that source for FOR (a name for the message) with the
# CMake toolchain file and the options given, Debian's Qt as its host tools, into $qt; a build cut
# short leaves nothing there.
build_qt() {
    upstream="${qt_version%-*}"
    source="$cache/src/qt6-base-${upstream}"
    [ -f "$source/CMakeLists.txt" ] || fetch_qt_source
    rm -rf "$qt.partial" "$qt.build"
    started="$(date +%s)"
    # shellcheck disable=SC2086
    cmake -G Ninja -S "$source" -B "$qt.build" -DCMAKE_TOOLCHAIN_FILE="$2" \
        -DCMAKE_INSTALL_PREFIX="$qt.partial" -DQT_HOST_PATH=/usr \
        -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake $3 >"$qt.configure.log"
    cmake --build "$qt.build"
    cmake --install "$qt.build" >/dev/null
    mkdir -p "$qt.partial/licenses"
    cp "$source"/LICENSES/* "$qt.partial/licenses/"
    cp "$source/debian/copyright" "$qt.partial/licenses/debian-copyright"
    echo "$qt_version" >"$qt.partial/.complete"
    mv "$qt.partial" "$qt"
    echo "Qt for $1 built in $(($(date +%s) - started)) s: $(du -sh "$qt" | cut -f1)"
    rm -rf "$qt.build"
}

#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package of the program from this checkout, as a school's IT teacher or a
# school repository would: installs the build dependencies it lacks (apt-get), builds the
# binary package with dpkg-buildpackage in a copy of the sources, and prints the folder that
# holds brenvik_*.deb.
#
#   scripts/package.sh [output-folder]        (default: build-package in the checkout)
set -eu
cd "$(dirname "$0")/.."
source_dir="$(pwd)"
out="$(realpath -m "${1:-build-package}")"

if [ "$(id -u)" -eq 0 ]; then
    SUDO=""
else
    SUDO="sudo"
fi

# dpkg-dev brings dpkg-checkbuilddeps; the rest are the source package's build dependencies.
if ! command -v dpkg-checkbuilddeps >/dev/null 2>&1 || ! dpkg-checkbuilddeps >/dev/null 2>&1; then
    echo "package: installing the build dependencies"
    $SUDO apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends dpkg-dev
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get build-dep -y -qq --no-install-recommends \
        "$source_dir"
fi

# dpkg-buildpackage writes into the source tree and its parent: build in a copy, from the
# files the checkout tracks (with the working copy's changes), so nothing else gets in.
version="$(dpkg-parsechangelog -S Version)"
# Only what this script made before is cleared: the folder may be any folder of the caller's.
staging="$out/source/brenvik-$version"
rm -rf "$out/source"
rm -f "$out"/brenvik_* "$out"/brenvik-dbgsym_* "$out/build.log"
mkdir -p "$staging"
if [ -d .git ] || [ -f .git ]; then
    git ls-files -z --cached --others --exclude-standard |
        tar --null --ignore-failed-read -T - -cf - | tar -xf - -C "$staging"
else
    tar --exclude='./build*' -cf - . | tar -xf - -C "$staging"
fi

jobs="$(nproc)"
(cd "$staging" && DEB_BUILD_OPTIONS="parallel=$jobs ${DEB_BUILD_OPTIONS:-}" \
    dpkg-buildpackage -us -uc -b) >"$out/build.log" 2>&1 || {
    tail -n 40 "$out/build.log" >&2
    echo "package: dpkg-buildpackage failed; the whole log is $out/build.log" >&2
    exit 1
}
mv "$out"/source/*.deb "$out"/source/*.buildinfo "$out"/source/*.changes "$out"/
rm -rf "$out/source"
echo "package: built $(cd "$out" && ls ./*.deb | sed 's|^\./||' | tr '\n' ' ')"
echo "$out"

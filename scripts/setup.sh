#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that building and running need (Qt's Wayland plugin among them, so
# the program runs natively on a Wayland desktop; Qt's translation tools, which build the
# program's languages in, and Qt's own translations, for its dialogs; Qt's text-to-speech with the
# desktop's speech service and espeak-ng's voices, for the voice); with --tests, also those the
# tests and benchmarks need (a private X server, window managers, a Wayland compositor with
# Xwayland, a sound server, strace, the accessibility bus, a client that reads it and gdbus, which
# sets its screen reader flag, pdftotext for the worksheet's PDF, the package checkers, clang's
# fuzzer, hardening-check...). scripts/package.sh installs the package's own build dependencies.
# Idempotent: when everything is present it only asks dpkg and returns.
set -eu

PACKAGES="build-essential cmake ninja-build pkg-config
qt6-base-dev qt6-base-private-dev qt6-base-dev-tools libgl-dev libxcb1-dev qt6-wayland
qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
libcanberra-dev libcanberra-pulse sound-theme-freedesktop
fonts-dejavu-core fonts-noto-ui-core
qt6-speech-dev qt6-declarative-dev qt6-speech-speechd-plugin
speech-dispatcher speech-dispatcher-espeak-ng espeak-ng"
if [ "${1:-}" = "--tests" ]; then
    PACKAGES="$PACKAGES
xvfb xauth x11-utils x11-xserver-utils x11-xkb-utils openbox xdotool imagemagick weston xwayland
pulseaudio pulseaudio-utils
libbenchmark-dev strace python3
dbus-daemon at-spi2-core python3-pyatspi libglib2.0-bin procps poppler-utils
dpkg-dev lintian desktop-file-utils appstream hicolor-icon-theme devscripts
clang-14 libclang-rt-14-dev libfuzzer-14-dev"
fi

missing=""
for package in $PACKAGES; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $package"
    fi
done

[ -z "$missing" ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
    SUDO=""
else
    SUDO="sudo"
fi
echo "Installing:$missing"
$SUDO apt-get update -qq
# shellcheck disable=SC2086
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends $missing

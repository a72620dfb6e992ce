#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command that sees only the fonts of the font packages the program's package depends on
# (debian/control's Depends), as on a lab server with nothing else installed: a fontconfig
# configuration of its own, listing those packages' files and nothing more.
# Usage: packaged_fonts.sh <debian/control> <command> [arguments...]
set -eu
control="$1"
shift
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT INT TERM
mkdir "$work/fonts"
# The Depends field and its continuation lines, not the field after it.
packages="$(sed -n '/^Depends:/,/^[A-Z][a-z-]*:/{/^Depends:/p;/^[[:space:]]/p}' "$control" |
    grep -o 'fonts-[a-z0-9.+-]*' || true)"
[ -n "$packages" ] || { echo "packaged_fonts: no font package among the dependencies"; exit 1; }
for package in $packages; do
    # A package missing here would leave its fonts out in silence, and the texts to another font.
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || {
        echo "packaged_fonts: $package is not installed (scripts/setup.sh installs it)"
        exit 1
    }
    dpkg -L "$package" | grep -E '\.(ttf|otf|ttc|pfb)$' | while read -r file; do
        ln -s "$file" "$work/fonts/"
    done
done
cat >"$work/fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <dir>$work/fonts</dir>
  <cachedir>$work/cache</cachedir>
</fontconfig>
CONF
FONTCONFIG_FILE="$work/fonts.conf" BRENVIK_PACKAGED_FONTS="$packages" "$@"

#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the installer's generated parts into OUT-FOLDER, for windows/installer.nsi:
#   install.nsh    every staged file, in its folder under the install folder;
#   remove.nsh     the same files deleted, then their folders, deepest first;
#   shortcuts.nsh  the Start-menu entries: the program and each start entry (action) of the
#                  desktop file, under its Greek name and with its options;
#   unshortcuts.nsh  the same entries removed.
#   windows/installer-files.sh STAGE-FOLDER DESKTOP-FILE OUT-FOLDER
set -eu
stage="$1"
desktop="$2"
out="$3"
windows_path() { printf '%s' "$1" | sed 's|/|\\|g'; }

(
    cd "$stage"
    find . -type d | sed 's|^\./\{0,1\}||' | sort | while read -r folder; do
        sub="$([ -z "$folder" ] || printf '\\%s' "$(windows_path "$folder")")"
        printf 'SetOutPath "$INSTDIR%s"\n' "$sub"
        find "./$folder" -maxdepth 1 -type f | sed 's|^\./||; s|^/||' | sort | while read -r file; do
            printf 'File "%s/%s"\n' "$stage" "$file"
        done
    done
) >"$out/install.nsh"

(
    cd "$stage"
    find . -type f | sed 's|^\./||' | sort | while read -r file; do
        printf 'Delete "$INSTDIR\\%s"\n' "$(windows_path "$file")"
    done
    find . -mindepth 1 -type d | sed 's|^\./||' | sort -r | while read -r folder; do
        printf 'RMDir "$INSTDIR\\%s"\n' "$(windows_path "$folder")"
    done
) >"$out/remove.nsh"

# The desktop file's untranslated names: the entry's, then each action's with its options.
awk -F= '
    /^\[Desktop Entry\]/ { section = "entry"; next }
    /^\[Desktop Action / { section = "action"; next }
    /^\[/ { section = ""; next }
    section != "" && $1 == "Name" { name = substr($0, 6) }
    section != "" && $1 == "Exec" {
        options = substr($0, 6); sub(/^[^ ]*/, "", options); sub(/^ /, "", options)
        print name "\t" options
    }
' "$desktop" >"$out/entries.txt"
: >"$out/shortcuts.nsh"
: >"$out/unshortcuts.nsh"
while IFS="$(printf '\t')" read -r name options; do
    link="\$SMPROGRAMS\\\${PRODUCT}\\$name.lnk"
    printf 'CreateShortcut "%s" "$INSTDIR\\brenvik.exe" "%s" "$INSTDIR\\brenvik.exe" 0\n' \
        "$link" "$options" >>"$out/shortcuts.nsh"
    printf 'Delete "%s"\n' "$link" >>"$out/unshortcuts.nsh"
done <"$out/entries.txt"
rm "$out/entries.txt"

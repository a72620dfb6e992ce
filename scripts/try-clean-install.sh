#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Tries the package as a school's IT teacher meets it: on a fresh, minimal Debian 12 made with
# debootstrap inside the build area, `apt install ./brenvik_*.deb` (checking that no development
# package comes along), the menu entry's Exec line started against a private Xvfb of the host
# (its socket is shared into the chroot), then `apt purge` and `apt autoremove --purge`, after
# which no file may be left that was not there before. Needs root, debootstrap and the network
# to Debian's mirror; takes several minutes. Not part of the test command.
#
#   scripts/try-clean-install.sh <brenvik_*.deb> [folder]    (default folder: build-chroot)
set -eu
deb="$(realpath "$1")"
cd "$(dirname "$0")/.."
folder="$(realpath -m "${2:-build-chroot}")"
root="$folder/root"
mirror="${DEBIAN_MIRROR:-http://deb.debian.org/debian}"

name=try-clean-install
. tests/xsession.sh
require_tools debootstrap Xvfb xdotool

if [ ! -x "$root/usr/bin/apt" ]; then
    rm -rf "$root"
    mkdir -p "$folder"
    debootstrap --variant=minbase bookworm "$root" "$mirror" >"$folder/debootstrap.log" 2>&1 ||
        fail "debootstrap: see $folder/debootstrap.log"
fi

unmount() {
    for mount in "$root/tmp/.X11-unix" "$root/proc"; do
        mountpoint -q "$mount" && umount "$mount"
    done
    return 0
}
in_root() {
    chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin LC_ALL=C.UTF-8 HOME=/root \
        DEBIAN_FRONTEND=noninteractive "$@"
}
# Every file and link outside apt's and dpkg's own bookkeeping, logs and caches.
files() {
    (cd "$root" && find . -xdev \( -path ./proc -o -path ./var/lib/apt -o -path ./var/lib/dpkg \
        -o -path ./var/cache -o -path ./var/log -o -path ./tmp -o -path ./root \) -prune \
        -o ! -type d -print | sort)
}

xvfb=""
displayfile=""
program_pid=""
mount -t proc proc "$root/proc"
trap 'unmount; stop_display' EXIT
in_root apt-get update -qq
files >"$folder/before"

cp "$deb" "$root/tmp/"
package_file="/tmp/$(basename "$deb")"
in_root apt-get install -y -q "$package_file" >"$folder/install.log" 2>&1 ||
    { cat "$folder/install.log" >&2; fail "apt install"; }
echo "$name: installed; $(grep -E '^[0-9]+ upgraded' "$folder/install.log")"
developer="$(grep -oE 'Setting up [^ ]+-dev[ :]' "$folder/install.log" || true)"
[ -z "$developer" ] || fail "development packages came along: $developer"

# The menu entry's Exec line, run as a desktop would, against a display of the host.
start_display
mkdir -p "$root/tmp/.X11-unix"
mount --bind /tmp/.X11-unix "$root/tmp/.X11-unix"
exec_line="$(sed -n '/^\[Desktop Entry\]/,/^\[/p' \
    "$root/usr/share/applications/io.github.brenvik.brenvik.desktop" | sed -n 's/^Exec=//p')"
chroot "$root" env -i PATH=/usr/bin:/bin LC_ALL=C.UTF-8 HOME=/tmp DISPLAY="$DISPLAY" \
    XDG_RUNTIME_DIR=/tmp $exec_line >"$folder/program.log" 2>&1 &
program_pid=$!
find_window
eval "$(xdotool getwindowgeometry --shell "$window")"
echo "$name: '$exec_line' shows its window, ${WIDTH}x${HEIGHT} at $X,$Y"
import -window root "$folder/window.png" 2>/dev/null || true
kill "$program_pid"
wait "$program_pid" 2>/dev/null || true
program_pid=""
umount "$root/tmp/.X11-unix"

in_root dpkg -L brenvik >"$folder/installed"
in_root apt-get purge -y -q brenvik >"$folder/purge.log" 2>&1 || fail "apt purge"
left=""
while read -r path; do
    [ -f "$root$path" ] || [ -L "$root$path" ] && left="$left $path"
done <"$folder/installed"
[ -z "$left" ] || fail "files of the package left after purge:$left"
[ -z "$(find "$root" -xdev -name '*brenvik*' ! -path "$root/tmp/*" ! -path "$root/var/*")" ] ||
    fail "something named brenvik is left"
echo "$name: purged; none of the package's $(wc -l <"$folder/installed") paths is left"

# What the dependencies leave once removed too is theirs (system users and the machine id
# that D-Bus makes, say); it is listed, not judged.
in_root apt-get autoremove --purge -y -q >>"$folder/purge.log" 2>&1 || fail "apt autoremove"
files >"$folder/after"
echo "$name: left by the dependencies after autoremove --purge: $(comm -13 "$folder/before" \
    "$folder/after" | tr '\n' ' ')"
echo "$name: passed"

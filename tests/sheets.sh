#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The pupils' sheets as files of their own, on the real program: copies of it started with
# --worksheet under one account, worked by the keyboard and the mouse as pupils work them and
# read through AT-SPI, ended by their window, by a signal, by SIGKILL or by the loss of their X
# connection, and started again.
# atspi_sheets.py drives each case; this script gives it a D-Bus session with the accessibility
# bus, a private Xvfb of the case's size, openbox where the case closes windows by the window
# manager, and a home of its own.
# Usage: sheets.sh PROGRAM CASE [SCREEN MANAGER]; the places' case takes the screen (1366x768)
# and the window manager (none or openbox). Exits 77 (skipped) when a tool is missing.
set -eu

program="$(realpath "$1")"
case="$2"
here="$(cd "$(dirname "$0")" && pwd)"

case "$case" in
two_copies | killed | wheel | pdf) screen=1366x768 manager=openbox ;;
signals | x_connection_lost) screen=1366x768 manager=none ;;
places) screen="$3" manager="$4" ;;
*)
    echo "sheets.sh: no such case: $case" >&2
    exit 2
    ;;
esac
[ "$case" = wheel ] && screen=1024x768
name="program_sheets_$case"
[ "$case" = places ] && name="program_sheets_places_${screen}_$manager"

. "$here/xsession.sh"
require_tools Xvfb xdotool xwininfo xprop xkill setxkbmap xmodmap dbus-run-session
[ "$manager" = openbox ] && require_tools openbox
[ "$case" = pdf ] && require_tools pdftotext pdfinfo
. "$here/atspisession.sh"
require_atspi

own_session_bus "$@"

screen="${screen}x24"
start_display
"$launcher" --launch-immediately >/dev/null 2>&1 &
launcher_pid=$!
home="$(mktemp -d)"
trap 'stop_process "$launcher_pid"; stop_display; rm -rf "$home"' EXIT
# A Greek pupil's keyboard. xdotool types a letter missing from the keyboard by mapping it to a
# spare key for the moment of its press: openbox takes all its key bindings again at each change
# of the map (a long Greek answer kept it busy for most of a minute after the test), and a program
# slow to read the key under load reads it with the map already undone, and the letter is lost.
# The accented letters, which a Greek keyboard types with a dead key, get spare keys of their own.
setxkbmap -layout us,gr
spare="$(xmodmap -pke | sed -n 's/^keycode *\([0-9]*\) =$/\1/p' | sort -n)"
for letter in alpha epsilon eta iota omicron upsilon omega; do
    keycode="$(echo "$spare" | tail -n 1)"
    spare="$(echo "$spare" | sed '$d')"
    [ -n "$keycode" ] || fail "no spare key for $letter with its accent"
    capital="$(echo "$letter" | tr '[:lower:]' '[:upper:]')"
    xmodmap -e "keycode $keycode = Greek_${letter}accent Greek_${capital}accent"
done
[ "$manager" = openbox ] && start_openbox

PYTHONDONTWRITEBYTECODE=1 PYTHONPATH="$here" "$python" "$here/atspi_sheets.py" "$program" "$case" "$home" "$manager" ||
    fail "see above"
echo "$name: passed"

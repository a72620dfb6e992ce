#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# What a screen reader reads of the built program through AT-SPI, as Orca would: a D-Bus session
# of its own, the accessibility bus, the program in a private Xvfb with Qt's accessibility always
# on, and a pyatspi client (atspi_reader.py) that walks the tree while it works the program with
# the keyboard alone. With --worksheet, the pupil's worksheet opens beside the laboratory and the
# reader fills it in by the keyboard too. With --languages, atspi_languages.py starts the program
# in each language and reads its names; with --language-button, atspi_language_button.py chooses
# each language from the running program's tool panel. Exits 77 (skipped) when a tool is missing.
set -eu

program="$(realpath "$1")"
options="$(shift; echo "$*")"
here="$(cd "$(dirname "$0")" && pwd)"

case "$options" in
--languages) name=program_atspi_languages ;;
--language-button) name=program_atspi_language_button ;;
--voice) name=program_atspi_voice ;;
*) name=program_atspi${options:+_worksheet} ;;
esac
. "$here/xsession.sh"
require_tools Xvfb xdotool dbus-run-session
. "$here/atspisession.sh"
require_atspi

own_session_bus "$@"

start_display
"$launcher" --launch-immediately >/dev/null 2>&1 &
launcher_pid=$!
trap 'stop_process "$launcher_pid"; stop_display' EXIT

# The languages' and the voice's readers start the program themselves.
case "$options" in
--languages | --language-button)
    reader="atspi_languages.py"
    [ "$options" = "--languages" ] || reader="atspi_language_button.py"
    PYTHONPATH="$here" "$python" "$here/$reader" "$program" "$here/../translations" ||
        fail "see above"
    echo "$name: passed"
    exit 0
    ;;
--voice)
    PYTHONPATH="$here" "$python" "$here/atspi_voice.py" "$program" || fail "see above"
    echo "$name: passed"
    exit 0
    ;;
esac

# A home of its own: the worksheet keeps its state there.
home="$(mktemp -d)"
trap 'stop_process "$launcher_pid"; stop_display; rm -rf "$home"' EXIT
# shellcheck disable=SC2086
(cd "$(dirname "$program")" && HOME="$home" XDG_STATE_HOME="$home/state" \
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 exec "$program" $options) &
program_pid=$!
find_window
# No window manager: the keys go to the window that has the X input focus.
xdotool windowfocus --sync "$window"
sleep 0.5

# shellcheck disable=SC2086
"$python" "$here/atspi_reader.py" $options || fail "see above"

kill "$program_pid"
wait "$program_pid" 2>/dev/null || true
program_pid=""
echo "$name: passed"

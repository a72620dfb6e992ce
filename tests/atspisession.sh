# SPDX-License-Identifier: GPL-3.0-or-later
# What the tests that read the program as a screen reader does share, sourced after xsession.sh:
# the accessibility bus's launcher and Debian's pyatspi (a test without them is skipped, status
# 77), and a D-Bus session of the test's own, which the accessibility bus then belongs to.
launcher=/usr/libexec/at-spi-bus-launcher
# Debian's pyatspi belongs to the system's Python.
python=/usr/bin/python3

require_atspi() {
    [ -x "$launcher" ] || { echo "$name: at-spi-bus-launcher is missing"; exit 77; }
    "$python" -c "import pyatspi" 2>/dev/null || { echo "$name: python3-pyatspi is missing"; exit 77; }
}

# Runs the calling script again, with its arguments, in a session bus of its own that goes when
# it does; returns at once inside it.
own_session_bus() {
    [ -z "${BRENVIK_OWN_SESSION_BUS:-}" ] || return 0
    BRENVIK_OWN_SESSION_BUS=1
    export BRENVIK_OWN_SESSION_BUS
    exec dbus-run-session -- "$0" "$@"
}

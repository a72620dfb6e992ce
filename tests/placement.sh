#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the placement suite (first argument) in a private X server under one window manager:
# none, openbox, or Weston's own for its Xwayland (the suite then talks to Xwayland).
# Exits 77 (skipped) when a tool is missing.
set -eu

suite="$(realpath "$1")"
manager="$2"

name="placement ($manager)"
. "$(dirname "$0")/xsession.sh"
case "$manager" in
    none) require_tools Xvfb ;;
    openbox) require_tools Xvfb xprop openbox ;;
    weston) require_tools Xvfb xdotool weston Xwayland ;;
    *) fail "no such window manager: $manager" ;;
esac
start_display

case "$manager" in
    openbox) start_openbox ;;
    weston)
        . "$(dirname "$0")/westonsession.sh"
        start_weston xwayland
        DISPLAY="$xwayland_display"
        ;;
esac

BRENVIK_WINDOW_MANAGER="$manager" QT_QPA_PLATFORM=xcb timeout 90 "$suite" ||
    fail "the suite failed (status $?)"
echo "$name: passed"

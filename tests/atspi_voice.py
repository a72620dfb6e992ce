# SPDX-License-Identifier: GPL-3.0-or-later
"""The built program's voice, as a pupil starts it: run beside the test's own speech service
(speech_service.sh running), in a D-Bus session with the accessibility bus (atspi.sh --voice).

- Without --voice: the button reads off, the keyboard's Tab through the panel asks the service
  for nothing, and Qt's text-to-speech is not in the process.
- With --voice: the button reads on, and each button Tab reaches is said, in Greek, by name.
- With --voice while a screen reader runs (the bus's ScreenReaderEnabled): the voice stays off,
  the button's description says why, and the service is asked nothing until the pupil presses
  the button.

Usage: atspi_voice.py <program>
"""

import os
import subprocess
import sys
from pathlib import Path

import pyatspi

from atspi_reader import (CLEAN, MATERIALS, Failed, application_of, eventually, focus_window,
                          keys, named, pump, tab_until, top_level)

CAPTION = "Ηλεκτρική αγωγιμότητα"
VOICE = "Φωνή"
LANGUAGE = "Γλώσσα"
HELD = "αναγνώστης οθόνης"


def said():
    log = Path(os.environ["BRENVIK_SPEECH_LOG"])
    return [line.split("\t")[2] for line in log.read_text(encoding="utf-8").splitlines()]


def screen_reader(running):
    subprocess.run(["gdbus", "call", "--session", "--dest", "org.a11y.Bus", "--object-path",
                    "/org/a11y/bus", "--method", "org.freedesktop.DBus.Properties.Set",
                    "org.a11y.Status", "ScreenReaderEnabled",
                    "<true>" if running else "<false>"], check=True, capture_output=True)


def start(program, *options):
    running = subprocess.Popen([program, *options], cwd=os.path.dirname(program),
                               env=dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1"))
    app = application_of(running.pid)
    frame = eventually("the laboratory window", lambda: top_level(app, CAPTION,
                                                                  pyatspi.ROLE_FRAME), 20)
    focus_window(CAPTION)
    return running, frame


def checked(node):
    return node.getState().contains(pyatspi.STATE_CHECKED)


def mapped(pid, library):
    return library in Path(f"/proc/{pid}/maps").read_text()


def stop(running):
    running.terminate()
    running.wait(timeout=10)


def voice_off(program):
    before = len(said())
    running, frame = start(program)
    button = eventually("the voice button", lambda: named(frame, VOICE), 10)
    if checked(button):
        raise Failed("the voice is on without --voice")
    tab_until(frame, LANGUAGE)
    pump(1.0)
    if len(said()) != before:
        raise Failed(f"the voice off asked the service for {said()[before:]}")
    for library in ("libQt6TextToSpeech", "libbrenvik_voice"):
        if mapped(running.pid, library):
            raise Failed(f"{library} is loaded with the voice off")
    stop(running)
    print("voice off: nothing asked, Qt's text-to-speech not loaded")


def voice_on(program):
    before = len(said())
    running, frame = start(program, "--voice")
    button = eventually("the voice button", lambda: named(frame, VOICE), 10)
    eventually("the voice on", lambda: checked(button), 10)
    tab_until(frame, MATERIALS)
    eventually(f"'{MATERIALS}' said, not {said()[before:]}",
               lambda: MATERIALS in said()[before:], 10)
    tab_until(frame, LANGUAGE)
    eventually(f"'{LANGUAGE}' said, not {said()[before:]}",
               lambda: LANGUAGE in said()[before:], 10)
    if not mapped(running.pid, "libQt6TextToSpeech"):
        raise Failed("the voice speaks without Qt's text-to-speech in the process")
    stop(running)
    print(f"--voice: said {said()[before:]}")


def held_for_screen_reader(program):
    screen_reader(True)
    try:
        before = len(said())
        running, frame = start(program, "--voice")
        button = eventually("the voice button", lambda: named(frame, VOICE), 10)
        eventually(f"the button saying why the voice is off, not '{button.description}'",
                   lambda: HELD in button.description, 10)
        if checked(button):
            raise Failed("the voice is on while a screen reader runs")
        tab_until(frame, CLEAN)
        pump(1.0)
        if len(said()) != before:
            raise Failed(f"the voice held for a screen reader said {said()[before:]}")
        # The pupil's own choice: pressed, the voice speaks after all.
        tab_until(frame, VOICE)
        keys("space")
        eventually("the voice turned on by the pupil", lambda: checked(button), 10)
        eventually(f"the voice heard once turned on, not {said()[before:]}",
                   lambda: len(said()) > before, 10)
        stop(running)
        print(f"--voice with a screen reader: held off, then on when pressed: {said()[before:]}")
    finally:
        screen_reader(False)


def main():
    program = os.path.realpath(sys.argv[1])
    try:
        voice_off(program)
        voice_on(program)
        held_for_screen_reader(program)
    except Failed as failure:
        print(f"program_atspi_voice: {failure}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())

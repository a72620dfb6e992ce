# SPDX-License-Identifier: GPL-3.0-or-later
"""Starts the built program in Greek with the worksheet, does the experiment with the keyboard
(copper seated, the switch closed, the lamp lit), writes a name and a prediction on the sheet, and
then chooses every language from the tool panel's language button, and Greek again, with the
keyboard as a pupil would. After each choice it reads through AT-SPI, as a screen reader does,
every name in the new language as the translations in the tree give them (the caption, the
panel's buttons, the bench and its objects with the circuit's state, the sheet's caption, fields
and entries, the menu of languages each in its own name), and compares the bench's pixels with
those before the first choice.

Usage: atspi_language_button.py <program> <translations folder>
"""

import os
import subprocess
import sys
import tempfile
from pathlib import Path

import pyatspi

import atspi_reader as reader
from atspi_languages import MenuEvents, dictionary
from atspi_reader import (Failed, children, described, eventually, keys, menu, named, pump,
                          tab_until, text_of)

LANGUAGE = "Γλώσσα"
# The menu's order and each language's own name, as the program offers them.
OWN_NAMES = {"el": "Ελληνικά", "en": "English", "sq": "Shqip", "uk": "Українська",
             "ar": "العربية", "fa": "فارسی", "ka": "ქართული"}
STATE = "Διακόπτης %1, λάμπα %2, στις επαφές: %3"
SAMPLE = "Δείγμα: %1, %2"
SEATED = "στις επαφές ενός κυκλώματος"
NAME_LABEL = "Όνομα"
PREDICTION = "Η πρόβλεψή μου"
OBSERVATION = "Τι παρατήρησα"
WILL_LIGHT = "Θα ανάψει"
LIT = "Η λάμπα άναψε"


def offered(folder):
    return [code for code in OWN_NAMES
            if code == "el" or (Path(folder) / f"brenvik_{code}.ts").exists()]


def say(words, greek, *values):
    text = words.get(greek, greek)
    for number, value in enumerate(values, start=1):
        text = text.replace(f"%{number}", value)
    return text


def pixels(node):
    """The node's pixels on the screen, as raw RGB."""
    x, y, width, height = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return subprocess.run(["import", "-window", "root", "-crop", f"{width}x{height}+{x}+{y}",
                           "rgb:-"], check=True, capture_output=True, timeout=20).stdout


def focus_pid(pid, caption):
    found = subprocess.run(["xdotool", "search", "--all", "--sync", "--onlyvisible", "--pid", str(pid),
                            "--name", f"^{caption}$"], check=True, capture_output=True,
                           text=True, timeout=20).stdout.split()
    subprocess.run(["xdotool", "windowfocus", "--sync", found[0]], check=True)
    pump(0.5)


def experiment(running, frame, sheet):
    """Greek: name and prediction on the sheet, then copper seated and the lamp lit."""
    focus_pid(running.pid, reader.SHEET)
    name = tab_until(sheet, NAME_LABEL, role=pyatspi.ROLE_TEXT)
    subprocess.run(["xdotool", "type", "--delay", "50", "Eleni"], check=True)
    eventually("the name typed", lambda: text_of(name) == "Eleni", 3)
    prediction = tab_until(sheet, f"{reader.COPPER_ROW}: {PREDICTION}", find=described)
    keys("Down")
    eventually("the prediction chosen", lambda: prediction.name == WILL_LIGHT, 3)

    focus_pid(running.pid, reader.CAPTION)
    bench = named(frame, reader.BENCH)
    tab_until(frame, reader.MATERIALS)
    menu(1)
    eventually("the circuit from the menu", lambda: reader.CIRCUIT in reader.bench_names(bench))
    menu(4)
    copper = tab_until(frame, reader.COPPER)
    keys("Return", "Tab", "Return")
    eventually("the copper strip seated", lambda: SEATED in copper.description)
    circuit = tab_until(frame, reader.CIRCUIT)
    keys("space")
    eventually("the lamp lit", lambda: "λάμπα αναμμένη" in circuit.description)


def shown_windows(pid):
    """How many windows of the process are on the screen; a popup menu is one of them."""
    return len(subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)],
                              capture_output=True, text=True, timeout=20).stdout.split())


def choose(pid, position, names):
    """The language button has the focus: its menu, read, then the language at @p position."""
    languages = MenuEvents()
    before = shown_windows(pid)
    keys("space")
    eventually("the languages' menu open", lambda: shown_windows(pid) > before, 10)
    keys(*(["Down"] * (position + 1)))
    eventually(f"the languages' menu reading {names}, not {languages.items()}",
               lambda: languages.items() == names, 5)
    keys("Return")


def check_language(folder, language, before, found):
    words = dictionary(folder, language)
    caption = say(words, reader.CAPTION)
    frame = eventually(f"the laboratory named {caption!r}", lambda: reader.window(caption), 10)
    for greek in (reader.CLEAN, reader.MATERIALS, LANGUAGE, reader.SHEET):
        name = say(words, greek)
        eventually(f"a button named {name!r}",
                   lambda: named(frame, name, pyatspi.ROLE_PUSH_BUTTON))
    bench = eventually(f"the bench named {say(words, reader.BENCH)!r}",
                       lambda: named(frame, say(words, reader.BENCH)))
    objects = [say(words, greek) for greek in (reader.CIRCUIT, reader.BIN, reader.COPPER)]
    eventually(f"the bench's objects {objects}, not {reader.bench_names(bench)}",
               lambda: reader.bench_names(bench) == objects)
    circuit, copper = named(bench, objects[0]), named(bench, objects[2])
    state = say(words, STATE, say(words, "κλειστός"), say(words, "αναμμένη"), objects[2])
    eventually(f"the circuit's state {state!r}, not {circuit.description!r}",
               lambda: circuit.description == state)
    sample = say(words, SAMPLE, objects[2], say(words, SEATED))
    eventually(f"the strip's state {sample!r}, not {copper.description!r}",
               lambda: copper.description == sample)

    sheet_caption = say(words, reader.SHEET)
    sheet = eventually(f"the sheet named {sheet_caption!r}", lambda: reader.window(sheet_caption))
    name = eventually("the name field", lambda: named(sheet, say(words, NAME_LABEL),
                                                      pyatspi.ROLE_TEXT))
    if text_of(name) != "Eleni":
        raise Failed(f"the name reads {text_of(name)!r}")
    row = say(words, reader.COPPER_ROW)
    prediction = described(sheet, f"{row}: {say(words, PREDICTION)}")
    seen = described(sheet, f"{row}: {say(words, OBSERVATION)}")
    if prediction is None or seen is None:
        raise Failed(f"no fields described as the row {row!r}")
    eventually(f"the prediction reading {say(words, WILL_LIGHT)!r}",
               lambda: prediction.name == say(words, WILL_LIGHT))
    eventually(f"the observation reading {say(words, LIT)!r}",
               lambda: text_of(seen) == say(words, LIT))
    found.extend([caption, objects[2], text_of(seen)])
    if pixels(bench) != before:
        raise Failed("the bench's pixels changed")
    return frame


def main():
    program, folder = sys.argv[1], sys.argv[2]
    home = tempfile.mkdtemp()
    env = dict(os.environ, HOME=home, XDG_STATE_HOME=f"{home}/state",
               QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    # No language asked for: Greek. Characters in UTF-8, so that X's captions are found by name.
    for variable in ("LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"):
        env.pop(variable, None)
    env["LC_CTYPE"] = "C.UTF-8"
    running = subprocess.Popen([program, "--worksheet"], env=env, cwd=os.path.dirname(program))
    try:
        frame = eventually("the laboratory in Greek", reader.window, 30)
        sheet = eventually("the sheet in Greek", reader.sheet_window, 30)
        experiment(running, frame, sheet)
        # No tooltip over the bench, and the focus off it: on the language button.
        subprocess.run(["xdotool", "mousemove", "0", "0"], check=True)
        tab_until(frame, LANGUAGE)
        pump(0.5)
        before = pixels(named(frame, reader.BENCH))
        languages = offered(folder)
        for language in languages[1:] + ["el"]:
            choose(running.pid, languages.index(language),
                   [OWN_NAMES[code] for code in languages])
            found = []
            check_language(folder, language, before, found)
            print(f"{language}: {' · '.join(found)}")
    except Failed:
        for app in children(pyatspi.Registry.getDesktop(0)):
            reader.dump(app)
        raise
    finally:
        running.terminate()
        running.wait(10)


if __name__ == "__main__":
    pump(0.1)
    try:
        main()
    except Failed as failure:
        print(f"program_atspi_language_button: FAILED: {failure}", file=sys.stderr)
        sys.exit(1)

# SPDX-License-Identifier: GPL-3.0-or-later
"""Copies of the built program with the worksheet, started under one account as pupils start
them, worked with the keyboard and the mouse (xdotool) and read through AT-SPI and from the sheets'
files in the state folder. One case a run:

two_copies  two pupils at once, one closing by the window manager, the other ended by SIGTERM;
            started again, each continues their own sheet, every word there.
killed      a copy ended by SIGKILL: the next copy offers its sheet (the dead lock taken over)
            and continues it; a live copy's sheet is never offered.
signals     SIGTERM, SIGHUP, SIGINT a moment after the last key: the status tells the signal and
            the file holds every key.
wheel       the wheel over closed combo boxes scrolls the sheet and chooses nothing; the sheet
            closed alone and opened again from the lab's panel.
places      where the lab and the sheet open, on the screen the script chose.
pdf         the PDF of a long answer and a name with every character a file name may not hold.

Usage: atspi_sheets.py PROGRAM CASE HOME MANAGER (none or openbox).
"""

import datetime
import glob
import json
import os
import re
import signal
import subprocess
import sys
import time

import pyatspi

from atspi_reader import (BENCH, CIRCUIT, COPPER, MATERIALS, Failed, bench_names, children,
                          described, dump, enabled, eventually, focused, keys, menu, named, pump,
                          tab_until, text_of, walk)

LAB = "Ηλεκτρική αγωγιμότητα"
SHEET = "Φύλλο εργασίας"
PANEL_BUTTON = SHEET
NEW_SHEET = "Νέο φύλλο"
SAVE_PDF = "Αποθήκευση PDF"
PREDICTION = "Η πρόβλεψή μου"
SEEN = "Τι παρατήρησα"
CONCLUSION = "Το υλικό είναι"
NO_CHOICE = "—"
LIGHTS = "Θα ανάψει"
DARK = "Δεν θα ανάψει"
# The rows by their names on the sheet, and by their keys in its file.
COPPER_ROW, COPPER_KEY = "Έλασμα χαλκού", "CMCopper"
CARDBOARD_ROW, CARDBOARD_KEY = "Χαρτόνι", "CMPaper"
ALUMINIUM_ROW = "Έλασμα αργιλίου"
MONTHS = ["Ιανουαρίου", "Φεβρουαρίου", "Μαρτίου", "Απριλίου", "Μαΐου", "Ιουνίου", "Ιουλίου",
          "Αυγούστου", "Σεπτεμβρίου", "Οκτωβρίου", "Νοεμβρίου", "Δεκεμβρίου"]
# A change reaches the file within a quarter of a second of the last one; this leaves room for a
# busy machine without taking a slow write for a lost one.
WRITTEN = 3.0

program, case, home, manager = sys.argv[1:5]
state_folder = os.path.join(home, ".local", "state", "brenvik")
documents = os.path.join(home, "Documents")


def environment(pupil_home):
    """The pupil's desktop as a bare account has it: no XDG folders set, so the sheets go to
    ~/.local/state and the PDFs to ~/Documents, and Greek, the program's own language."""
    env = {k: v for k, v in os.environ.items()
           if not k.startswith("XDG_") and k not in ("LANGUAGE", "LANG", "LC_MESSAGES")}
    env.update(HOME=pupil_home, LC_ALL="C.UTF-8", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    return env


def run(*command):
    return subprocess.run(command, check=True, capture_output=True, text=True, timeout=30).stdout


class Copy:
    """One copy of the program with the worksheet, as a pupil starts it."""

    every = []

    def __init__(self, label, pupil_home=home):
        self.label = label
        self.log = os.path.join(home, f"{label}.log")
        with open(self.log, "w") as log:
            self.process = subprocess.Popen([program, "--worksheet"],
                                            cwd=os.path.dirname(program),
                                            env=environment(pupil_home), stdout=log,
                                            stderr=subprocess.STDOUT)
        Copy.every.append(self)
        self._app = None

    def app(self):
        def found():
            for app in children(pyatspi.Registry.getDesktop(0)):
                if app.get_process_id() == self.process.pid:
                    return app
            return None
        if self._app is None:
            self._app = eventually(f"copy {self.label} in the accessibility tree", found, 30)
        return self._app

    def top(self, name, role):
        for child in children(self.app()):
            if child.name == name and child.getRole() == role:
                return child
        return None

    def sheet(self):
        return eventually(f"copy {self.label}'s sheet", lambda: self.top(SHEET, pyatspi.ROLE_FRAME),
                          20)

    def lab(self):
        return eventually(f"copy {self.label}'s laboratory",
                          lambda: self.top(LAB, pyatspi.ROLE_FRAME), 20)

    def chooser(self):
        return self.top(SHEET, pyatspi.ROLE_DIALOG)

    def windows(self):
        """The copy's mapped X windows, as (id, title)."""
        found = subprocess.run(["xdotool", "search", "--all", "--onlyvisible", "--pid",
                                str(self.process.pid), "--name", "."],
                               capture_output=True, text=True, timeout=10).stdout.split()
        titles = []
        for window in found:
            title = subprocess.run(["xdotool", "getwindowname", window], capture_output=True,
                                   text=True, timeout=10).stdout.strip()
            titles.append((window, title))
        return titles

    def window(self, title):
        """The copy's mapped window of this title (the lab's, or the sheet's or the chooser's,
        whose titles begin with the sheet's)."""
        def found():
            for window, seen in self.windows():
                if seen == title or (title == SHEET and seen.startswith(SHEET + " ")):
                    return window
            return None
        return eventually(f"copy {self.label}'s window {title} on the screen", found, 20)

    def focus(self, title):
        window = self.window(title)
        if manager == "none":
            run("xdotool", "windowfocus", "--sync", window)
        else:
            run("xdotool", "windowactivate", "--sync", window)
        pump(0.4)
        return window

    def end(self, number):
        self.process.send_signal(number)
        return self.status()

    def status(self, seconds=20):
        try:
            return self.process.wait(seconds)
        except subprocess.TimeoutExpired:
            raise Failed(f"copy {self.label} did not end within {seconds} s") from None

    def alive(self):
        return self.process.poll() is None


def reach(node, what, limit=40):
    """Tabs until the node has the focus."""
    for _ in range(limit):
        if focused(node):
            return node
        keys("Tab")
    raise Failed(f"Tab never reached {what}")


def field(sheet, material, column):
    return eventually(f"the field {material}: {column}",
                      lambda: described(sheet, f"{material}: {column}"), 5)


def type_text(text, delay=20):
    subprocess.run(["xdotool", "type", "--delay", str(delay), text], check=True, timeout=120)


def fill_in(copy, name, class_name="", predictions=()):
    """Types the name and the class into the copy's sheet and predicts, with the keyboard:
    (row, number of Down presses) for each prediction."""
    sheet = copy.sheet()
    copy.focus(SHEET)
    name_field = reach(named(sheet, "Όνομα", pyatspi.ROLE_TEXT), "the name")
    type_text(name)
    eventually(f"the name {name} typed", lambda: text_of(name_field) == name, 5)
    if class_name:
        class_field = reach(named(sheet, "Τάξη", pyatspi.ROLE_TEXT), "the class")
        type_text(class_name)
        eventually(f"the class {class_name} typed", lambda: text_of(class_field) == class_name, 5)
    for row, downs in predictions:
        box = reach(field(sheet, row, PREDICTION), f"{row}: {PREDICTION}")
        keys(*["Down"] * downs)
        choice = [NO_CHOICE, LIGHTS, DARK][downs]
        eventually(f"{row}: {choice}", lambda: box.name == choice, 3)


def sheet_files():
    return sorted(glob.glob(os.path.join(state_folder, "sheet-*.json")))


def read_sheet(path):
    with open(path, encoding="utf-8") as file:
        return json.load(file)


def row_of(sheet, key):
    for row in sheet["rows"]:
        if row["material"] == key:
            return row
    raise Failed(f"no row {key} in the file")


def file_named(name):
    """The sheet file holding this name, once written."""
    def found():
        matches = [path for path in sheet_files() if read_sheet(path)["name"] == name]
        return matches[0] if len(matches) == 1 else None
    return eventually(f"one sheet file with the name {name}", found, WRITTEN)


def expect_file(path, name, class_name="", predictions=None, observations=None):
    """The file holds this sheet: every row not named has no prediction, observation, conclusion."""
    sheet = read_sheet(path)
    seen = (sheet["name"], sheet["class"])
    if seen != (name, class_name):
        raise Failed(f"{os.path.basename(path)} holds {seen}, not {(name, class_name)}")
    for row in sheet["rows"]:
        prediction = (predictions or {}).get(row["material"], "none")
        observation = (observations or {}).get(row["material"], "none")
        if (row["prediction"], row["observation"], row["conclusion"]) != (prediction, observation,
                                                                          "none"):
            raise Failed(f"{os.path.basename(path)}: row {row}, not {prediction}/{observation}")
    return sheet


def listing(name, class_name, path, tested=0):
    """What the chooser's button says of the sheet in this file."""
    saved = datetime.datetime.fromtimestamp(os.stat(path).st_mtime)
    parts = [name or "χωρίς όνομα"] + ([class_name] if class_name else [])
    parts.append(f"{saved.day} {MONTHS[saved.month - 1]} {saved.year}, {saved:%H:%M}")
    parts.append(f"υλικά που δοκιμάστηκαν: {tested}")
    return " · ".join(parts)


def chooser_of(copy):
    """The copy's chooser, once its sheets are listed: the button texts in order."""
    dialog = eventually(f"copy {copy.label}'s sheet chooser", copy.chooser, 20)
    buttons = [node for node in walk(dialog) if node.getRole() == pyatspi.ROLE_PUSH_BUTTON]
    return dialog, buttons


def choose(copy, wanted):
    """Chooses the sheet so listed (or the new one) in the copy's chooser, with the keyboard."""
    dialog, buttons = chooser_of(copy)
    copy.focus(SHEET)
    button = next(b for b in buttons if b.name == wanted)
    reach(button, wanted)
    keys("space")
    eventually(f"copy {copy.label}'s chooser gone", lambda: copy.chooser() is None, 5)


def no_chooser(copy, why):
    """The copy opens its sheet at once, offering nothing."""
    copy.sheet()
    copy.window(SHEET)
    if copy.chooser() is not None:
        raise Failed(f"copy {copy.label} offered a chooser: {why}")


def expect_fields(copy, name, class_name="", choices=None):
    sheet = copy.sheet()
    shown = (text_of(named(sheet, "Όνομα", pyatspi.ROLE_TEXT)),
             text_of(named(sheet, "Τάξη", pyatspi.ROLE_TEXT)))
    if shown != (name, class_name):
        raise Failed(f"copy {copy.label} shows {shown}, not {(name, class_name)}")
    for node in walk(sheet):
        if node.getRole() == pyatspi.ROLE_COMBO_BOX and node.description.endswith(PREDICTION):
            row = node.description[:-len(PREDICTION) - 2]
            if node.name != (choices or {}).get(row, NO_CHOICE):
                raise Failed(f"copy {copy.label}: {node.description} is {node.name}")


def close_lab(copy, question):
    """Closes the copy's lab by the window manager; the PDF question, when asked, answered no
    with the keyboard."""
    copy.focus(LAB)
    keys("alt+F4")
    if question:
        box = eventually(f"copy {copy.label} asking whether to save a PDF",
                         lambda: copy.top(LAB, pyatspi.ROLE_ALERT), 10)
        asked = [n.name for n in walk(box) if n.getRole() == pyatspi.ROLE_LABEL and n.name]
        if not any("PDF" in text for text in asked):
            raise Failed(f"the question on closing was {asked}")
        no = named(box, "Όχι", pyatspi.ROLE_PUSH_BUTTON)
        reach(no, "the box's Όχι")
        keys("space")
    status = copy.status()
    if status != 0:
        raise Failed(f"copy {copy.label} closed by its window ended with status {status}")


def two_copies():
    first, second = ("Ελένη Παπαδοπούλου", "Ε2"), ("Νίκος Ζαχαρίου", "")
    a = Copy("A")
    no_chooser(a, "no sheet is kept yet")
    fill_in(a, *first, predictions=[(COPPER_ROW, 1)])
    a_file = file_named(first[0])
    # The second pupil at the same account meanwhile: the first one's sheet is held.
    b = Copy("B")
    no_chooser(b, f"the only sheet kept is held by copy A")
    fill_in(b, *second, predictions=[(CARDBOARD_ROW, 2)])
    b_file = file_named(second[0])
    if a_file == b_file or len(sheet_files()) != 2:
        raise Failed(f"the two copies' sheets are kept in {sheet_files()}")

    close_lab(a, question=True)
    status = b.end(signal.SIGTERM)
    if status != 128 + signal.SIGTERM:
        raise Failed(f"copy B ended by SIGTERM with status {status}")
    if glob.glob(os.path.join(documents, "*.pdf")):
        raise Failed("a PDF was saved though the pupil answered no")
    expect_file(a_file, *first, predictions={COPPER_KEY: "lights"})
    expect_file(b_file, *second, predictions={CARDBOARD_KEY: "dark"})

    a_listed = listing(*first, a_file)
    b_listed = listing(*second, b_file)
    a2 = Copy("A2")
    _, buttons = chooser_of(a2)
    newest_first = sorted([(os.stat(a_file).st_mtime, a_listed), (os.stat(b_file).st_mtime,
                                                                   b_listed)], reverse=True)
    offered = [b.name for b in buttons]
    if offered != [NEW_SHEET] + [text for _, text in newest_first]:
        raise Failed(f"copy A2's chooser offers {offered}")
    choose(a2, a_listed)
    expect_fields(a2, *first, choices={COPPER_ROW: LIGHTS})

    b2 = Copy("B2")
    _, buttons = chooser_of(b2)
    offered = [b.name for b in buttons]
    if offered != [NEW_SHEET, b_listed]:
        raise Failed(f"copy B2's chooser offers {offered} while A2 holds the first sheet")
    choose(b2, b_listed)
    expect_fields(b2, *second, choices={CARDBOARD_ROW: DARK})
    if sheet_files() != sorted([a_file, b_file]):
        raise Failed(f"the sheets are now kept in {sheet_files()}")
    print(f"{case}: {a_listed} | {b_listed}")


def main():
    cases = {"two_copies": two_copies}
    cases[case]()


def report():
    for copy in Copy.every:
        if copy.alive():
            for top in children(copy.app()):
                dump(top)
        with open(copy.log, encoding="utf-8", errors="replace") as log:
            printed = log.read().strip()
        if printed:
            print(f"copy {copy.label} printed:\n{printed}")
    for path in sheet_files():
        with open(path, encoding="utf-8") as file:
            print(f"{path}:\n{file.read()}")


if __name__ == "__main__":
    try:
        main()
    except Exception as failure:
        print(f"program_sheets_{case}: FAILED: {failure!r}", file=sys.stderr)
        report()
        sys.exit(1)
    finally:
        for copy in Copy.every:
            if copy.alive():
                copy.process.kill()
                copy.process.wait()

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
import traceback

import pyatspi
from gi.repository import GLib

from atspi_reader import (BENCH, CIRCUIT, COPPER, MATERIALS, Failed, application_of,
                          bench_names, children, client_rect, described, dump, enabled,
                          eventually, focused, keys, menu, named, pump, tab_until, text_of,
                          top_level, walk)
from atspi_reader import frame_rect as reader_frame_rect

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
        if self._app is None:
            self._app = application_of(self.process.pid, f"copy {self.label}")
        return self._app

    def top(self, name, role):
        return top_level(self.app(), name, role)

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


def type_into(node, what, text, whole=None):
    """Tabs to the field and types at its end; waits until it reads whole (the text alone)."""
    reach(node, what)
    keys("End")
    type_text(text)
    whole = text if whole is None else whole
    eventually(f"{what} reading {whole!r}", lambda: text_of(node) == whole, 5)


def fill_in(copy, name, class_name="", predictions=()):
    """Types the name and the class into the copy's sheet and predicts, with the keyboard:
    (row, number of Down presses) for each prediction."""
    sheet = copy.sheet()
    copy.focus(SHEET)
    if name:
        type_into(named(sheet, "Όνομα", pyatspi.ROLE_TEXT), "the name", name)
    if class_name:
        type_into(named(sheet, "Τάξη", pyatspi.ROLE_TEXT), "the class", class_name)
    for row, downs in predictions:
        box = reach(field(sheet, row, PREDICTION), f"{row}: {PREDICTION}")
        keys(*["Down"] * downs)
        choice = [NO_CHOICE, LIGHTS, DARK][downs]
        eventually(f"{row}: {choice}", lambda: box.name == choice, 3)


def sheet_files(folder=state_folder):
    return sorted(glob.glob(os.path.join(folder, "sheet-*.json")))


def read_sheet(path):
    with open(path, encoding="utf-8") as file:
        return json.load(file)


def row_of(sheet, key):
    for row in sheet["rows"]:
        if row["material"] == key:
            return row
    raise Failed(f"no row {key} in the file")


def file_named(name, folder=state_folder):
    """The sheet file holding this name, once written."""
    def found():
        matches = [path for path in sheet_files(folder) if read_sheet(path)["name"] == name]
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
    """The copy's chooser and its buttons, in order."""
    dialog = eventually(f"copy {copy.label}'s sheet chooser or sheet",
                        lambda: copy.chooser() or copy.top(SHEET, pyatspi.ROLE_FRAME), 20)
    if dialog.getRole() != pyatspi.ROLE_DIALOG:
        raise Failed(f"copy {copy.label} opened a sheet at once, offering none to continue")
    buttons = [node for node in walk(dialog) if node.getRole() == pyatspi.ROLE_PUSH_BUTTON]
    return dialog, buttons


def expect_offered(copy, wanted, why=""):
    """The copy's chooser offers exactly these buttons, in this order."""
    _, buttons = chooser_of(copy)
    offered = [b.name for b in buttons]
    if offered != wanted:
        raise Failed(f"copy {copy.label}'s chooser offers {offered}{why}")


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
    shown = eventually(f"copy {copy.label}'s sheet or chooser",
                       lambda: copy.chooser() or copy.top(SHEET, pyatspi.ROLE_FRAME), 20)
    if shown.getRole() == pyatspi.ROLE_DIALOG:
        offered = [n.name for n in walk(shown) if n.getRole() == pyatspi.ROLE_PUSH_BUTTON]
        raise Failed(f"copy {copy.label} offered {offered} though {why}")
    copy.window(SHEET)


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
    else:
        deadline = time.monotonic() + 20
        while copy.alive() and time.monotonic() < deadline:
            if copy.top(LAB, pyatspi.ROLE_ALERT) is not None:
                raise Failed(f"copy {copy.label} asks whether to save a PDF though the sheet has "
                             "not changed since its last one")
            pump(0.1)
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
    no_chooser(b, "the only sheet kept is held by copy A")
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
    newest_first = sorted([(os.stat(a_file).st_mtime, a_listed), (os.stat(b_file).st_mtime,
                                                                   b_listed)], reverse=True)
    expect_offered(a2, [NEW_SHEET] + [text for _, text in newest_first])
    choose(a2, a_listed)
    expect_fields(a2, *first, choices={COPPER_ROW: LIGHTS})

    b2 = Copy("B2")
    expect_offered(b2, [NEW_SHEET, b_listed], " while A2 holds the first sheet")
    choose(b2, b_listed)
    expect_fields(b2, *second, choices={CARDBOARD_ROW: DARK})
    if sheet_files() != sorted([a_file, b_file]):
        raise Failed(f"the sheets are now kept in {sheet_files()}")
    print(f"{case}: {a_listed} | {b_listed}")


def observe_copper(copy):
    """Seats a copper strip in a circuit and closes the switch, with the lab's keyboard alone,
    until the sheet has seen the lamp light."""
    lab = copy.lab()
    copy.focus(LAB)
    tab_until(lab, MATERIALS)
    bench = named(lab, BENCH)
    menu(1)
    eventually("the circuit from the menu", lambda: CIRCUIT in bench_names(bench))
    menu(4)
    eventually("the copper strip from the menu", lambda: COPPER in bench_names(bench), 5)
    copper = tab_until(lab, COPPER)
    keys("Return", "Tab", "Return")  # picked up, carried to the contacts, dropped
    eventually("the copper strip seated",
               lambda: "στις επαφές ενός κυκλώματος" in copper.description)
    circuit = named(bench, CIRCUIT)
    tab_until(lab, CIRCUIT)
    keys("space")
    eventually("the lamp lit", lambda: "λάμπα αναμμένη" in circuit.description)
    seen = field(copy.sheet(), COPPER_ROW, SEEN)
    eventually("the observation on the sheet", lambda: text_of(seen) == "Η λάμπα άναψε", 5)


def killed():
    live_pupil = "Λευτέρης Αλεξίου"
    live = Copy("L")
    no_chooser(live, "no sheet is kept yet")
    fill_in(live, live_pupil)
    live_file = file_named(live_pupil)

    pupil = "Κατερίνα Δημητρίου"
    k = Copy("K")
    no_chooser(k, "the only sheet kept is held by copy L")
    fill_in(k, pupil, predictions=[(COPPER_ROW, 1)])
    observe_copper(k)
    k_file = file_named(pupil)
    eventually("the observation in the file",
               lambda: row_of(read_sheet(k_file), COPPER_KEY)["observation"] == "lights", WRITTEN)
    time.sleep(1.5)
    k.process.kill()
    if k.status() != -signal.SIGKILL:
        raise Failed(f"copy K ended with {k.status()}")
    if not os.path.exists(k_file + ".lock"):
        raise Failed("the killed copy left no lock: nothing here tests taking one over")
    k_listed = listing(pupil, "", k_file, tested=1)

    # A sheet with no name yet, of a copy killed as well; its chooser closed by the window
    # manager, which starts a new sheet.
    n = Copy("N")
    expect_offered(n, [NEW_SHEET, k_listed], ", not the killed copy's sheet alone")
    n.focus(SHEET)
    keys("alt+F4")
    eventually("copy N's chooser closed", lambda: n.chooser() is None, 5)
    expect_fields(n, "")
    fill_in(n, "", predictions=[(CARDBOARD_ROW, 1)])
    eventually("the nameless sheet written", lambda: len(sheet_files()) == 3, WRITTEN)
    (n_file,) = set(sheet_files()) - {live_file, k_file}
    time.sleep(1.5)
    n.process.kill()
    n.status()
    n_listed = listing("", "", n_file)

    c = Copy("C")
    expect_offered(c, [NEW_SHEET, n_listed, k_listed], ", not the two killed copies' sheets")
    choose(c, k_listed)
    expect_fields(c, pupil, choices={COPPER_ROW: LIGHTS})
    seen = field(c.sheet(), COPPER_ROW, SEEN)
    if text_of(seen) != "Η λάμπα άναψε":
        raise Failed(f"the continued sheet's observation is {text_of(seen)!r}")
    # The sheet is copy C's now: what the pupil adds reaches the same file.
    c.focus(SHEET)
    type_into(named(c.sheet(), "Όνομα", pyatspi.ROLE_TEXT), "the name", " Β.", pupil + " Β.")
    eventually("the name added to in the continued file",
               lambda: read_sheet(k_file)["name"] == pupil + " Β.", WRITTEN)
    expect_file(k_file, pupil + " Β.", predictions={COPPER_KEY: "lights"},
                observations={COPPER_KEY: "lights"})

    # Held by C now, as the live copy's is by L: only the nameless one waits.
    d = Copy("D")
    expect_offered(d, [NEW_SHEET, n_listed], " while L and C hold their sheets")
    choose(d, NEW_SHEET)
    expect_fields(d, "")
    if read_sheet(live_file)["name"] != live_pupil:
        raise Failed("the live copy's sheet changed")
    print(f"{case}: {k_listed} | {n_listed}")


def typed_to_the_last_key(copy, folder, first, rest):
    """Types a name in two goes: the first written to the sheet's file, the rest in one go and
    waited for until the field shows every key. The file and the moment of the last key."""
    no_chooser(copy, "a home of its own")
    fill_in(copy, first)
    path = file_named(first, folder)
    name_field = named(copy.sheet(), "Όνομα", pyatspi.ROLE_TEXT)
    type_text(rest, delay=12)
    typed = time.monotonic()
    while text_of(name_field) != first + rest:
        if time.monotonic() - typed > 5:
            raise Failed(f"the name typed reads {text_of(name_field)!r}")
    if read_sheet(path)["name"] != first:
        raise Failed(f"the file held {read_sheet(path)['name']!r} as soon as the field showed "
                     "the last key: too late to tell the end's own write")
    return path, typed


def signals():
    first, rest = "Ιωάννα Σ", "ταύρου"
    for number in (signal.SIGTERM, signal.SIGHUP, signal.SIGINT):
        label = signal.Signals(number).name
        pupil_home = os.path.join(home, label)
        folder = os.path.join(pupil_home, ".local", "state", "brenvik")
        copy = Copy(label, pupil_home)
        path, typed = typed_to_the_last_key(copy, folder, first, rest)
        copy.process.send_signal(number)
        late = time.monotonic() - typed
        status = copy.status()
        if status != 128 + number:
            raise Failed(f"{label} {late * 1000:.0f} ms after the last key: status {status}")
        kept = read_sheet(path)["name"]
        if kept != first + rest:
            raise Failed(f"{label} {late * 1000:.0f} ms after the last key: the file holds "
                         f"{kept!r}")
        print(f"{case}: {label} {late * 1000:.0f} ms after the last key, status {status}, "
              f"the file holds {kept!r}")


def x_connection_lost():
    """The X connection lost a moment after the last key (a thin client switched off, its server
    gone): the server closes the program's connection (xkill), Qt leaves the program at once,
    and the sheet is written on the way out."""
    first, rest = "Ιωάννα Σ", "ταύρου"
    pupil_home = os.path.join(home, "lost")
    folder = os.path.join(pupil_home, ".local", "state", "brenvik")
    copy = Copy("lost", pupil_home)
    window = copy.window(SHEET)
    path, typed = typed_to_the_last_key(copy, folder, first, rest)
    run("xkill", "-id", window)
    late = time.monotonic() - typed
    status = copy.status()
    kept = read_sheet(path)["name"]
    if kept != first + rest:
        raise Failed(f"the connection lost {late * 1000:.0f} ms after the last key (status "
                     f"{status}): the file holds {kept!r}")
    print(f"{case}: the connection lost {late * 1000:.0f} ms after the last key, status {status}, "
          f"the file holds {kept!r}")


def readable(node):
    """All a screen reader has of a node: its name, its description, its text."""
    parts = [node.name, node.description]
    if "Text" in node.get_interfaces():
        parts.append(text_of(node))
    return " ".join(part for part in parts if part)


def extents(node):
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x, box.y, box.width, box.height


def vertical_bar(sheet):
    """The sheet's own vertical scroll bar, when it shows."""
    for node in walk(sheet):
        if (node.getRole() == pyatspi.ROLE_SCROLL_BAR and
                node.getState().contains(pyatspi.STATE_SHOWING) and
                extents(node)[3] > max(200, extents(node)[2])):
            return node
    return None


def spin(box, button, times=3):
    """The wheel turned over the middle of a box: 5 down, 4 up."""
    x, y, width, height = extents(box)
    run("xdotool", "mousemove", "--sync", str(x + width // 2), str(y + height // 2))
    pump(0.2)
    for _ in range(times):
        run("xdotool", "click", str(button))
        pump(0.15)
    pump(0.5)


def frame_rect(window):
    """The window's frame, as the window manager tells its extents; the client area bare."""
    return client_rect(window) if manager == "none" else reader_frame_rect(window)


def within(inner, outer):
    x, y, w, h = inner
    ox, oy, ow, oh = outer
    return ox <= x and oy <= y and x + w <= ox + ow and y + h <= oy + oh


def overlap(a, b):
    return (a[0] < b[0] + b[2] and b[0] < a[0] + a[2] and a[1] < b[1] + b[3] and
            b[1] < a[1] + a[3])


def wheel():
    pupil = "Μαρία Γεωργίου"
    copy = Copy("W")
    no_chooser(copy, "no sheet is kept yet")
    fill_in(copy, pupil)
    path = file_named(pupil)
    observe_copper(copy)
    eventually("the observation in the file",
               lambda: row_of(read_sheet(path), COPPER_KEY)["observation"] == "lights", WRITTEN)
    sheet = copy.sheet()
    bar = vertical_bar(sheet)
    if bar is None:
        raise Failed("the sheet shows no vertical scroll bar at 1024x768")

    def value():
        return bar.queryValue().currentValue
    if value() != 0:
        raise Failed(f"the sheet opened scrolled to {value()}")

    conclusion = field(sheet, COPPER_ROW, CONCLUSION)
    if not enabled(conclusion):
        raise Failed("the observed copper's conclusion box is not enabled")
    top_before = extents(conclusion)[1]
    spin(conclusion, 5)
    down = value()
    if down <= 0 or extents(conclusion)[1] >= top_before:
        raise Failed(f"the wheel down over {conclusion.description} did not scroll the sheet "
                     f"(scroll bar at {down}, the box at {top_before} then "
                     f"{extents(conclusion)[1]})")

    # Up again, over a prediction box now in sight.
    window = extents(sheet)
    boxes = [node for node in walk(sheet) if node.getRole() == pyatspi.ROLE_COMBO_BOX and
             node.description.endswith(PREDICTION) and enabled(node) and
             within(extents(node), window)]
    if not boxes:
        raise Failed("no prediction box in sight once scrolled")
    spin(boxes[0], 4)
    if value() >= down:
        raise Failed(f"the wheel up over {boxes[0].description} did not scroll the sheet back "
                     f"(scroll bar at {down}, then {value()})")
    print(f"{case}: wheel over {conclusion.description} scrolled to {down}, over "
          f"{boxes[0].description} back to {value()}")
    time.sleep(WRITTEN)
    expect_fields(copy, pupil)
    for node in walk(sheet):
        if node.getRole() == pyatspi.ROLE_COMBO_BOX and node.name != NO_CHOICE:
            raise Failed(f"the wheel chose {node.description}: {node.name}")
    expect_file(path, pupil, observations={COPPER_KEY: "lights"})

    # The sheet closed alone; the lab stays, and its panel opens the sheet again as it was.
    placed = client_rect(copy.window(SHEET))
    copy.focus(SHEET)
    keys("alt+F4")
    eventually("the sheet window closed",
               lambda: not any(title.startswith(SHEET) for _, title in copy.windows()), 10)
    pump(1.0)
    if not copy.alive():
        raise Failed(f"the program ended with the sheet, status {copy.status()}")
    copy.window(LAB)
    lab = copy.lab()
    button = eventually("the panel's sheet button",
                        lambda: named(lab, PANEL_BUTTON, pyatspi.ROLE_PUSH_BUTTON), 5)
    x, y, width, height = extents(button)
    run("xdotool", "mousemove", "--sync", str(x + width // 2), str(y + height // 2))
    pump(0.3)
    run("xdotool", "click", "1")
    again = client_rect(copy.window(SHEET))
    expect_fields(copy, pupil)
    if text_of(field(copy.sheet(), COPPER_ROW, SEEN)) != "Η λάμπα άναψε":
        raise Failed("the sheet opened again lost its observation")
    if again != placed:
        raise Failed(f"the sheet opened again at {again}, not where it was: {placed}")


def places():
    copy = Copy("P")
    no_chooser(copy, "no sheet is kept yet")
    lab_window, sheet_window = copy.window(LAB), copy.window(SHEET)
    # The sheet follows the lab for a while, as the window manager frames and moves it.
    time.sleep(2.5)
    root = client_rect("-root")
    lab, sheet = frame_rect(lab_window), frame_rect(sheet_window)
    seen = f"screen {root[2]}x{root[3]}, lab frame {lab}, sheet frame {sheet}"
    print(f"{case}: {seen}")
    wrong = []
    if overlap(lab, sheet):
        wrong.append("the sheet covers the lab")
    for what, rect in (("lab", lab), ("sheet", sheet)):
        if not within(rect, root):
            wrong.append(f"the {what} is not within the screen")
    # A pair: side by side, tops level, the two centred together.
    if sheet[0] != lab[0] + lab[2] or sheet[1] != lab[1]:
        wrong.append("the sheet is not level beside the lab")
    both_width = lab[2] + sheet[2]
    both_height = max(lab[3], sheet[3])
    if abs(lab[0] - (root[2] - both_width) // 2) > 1 or abs(
            lab[1] - max(0, (root[3] - both_height) // 2)) > 1:
        wrong.append("the pair is not centred")
    if root[2] < 1366 and (sheet[0] + sheet[2] != root[2] or lab[0] != 0):
        wrong.append("the sheet does not take the width the lab leaves")
    if wrong:
        raise Failed(f"{'; '.join(wrong)}: {seen}")

    tree = copy.sheet()
    client = client_rect(sheet_window)
    name_label = named(tree, ALUMINIUM_ROW, pyatspi.ROLE_LABEL)
    box = field(tree, ALUMINIUM_ROW, PREDICTION)
    label_box, field_box = extents(name_label), extents(box)
    narrow = label_box[1] + label_box[3] <= field_box[1]
    wide_room = root[2] >= 1366
    if narrow == wide_room:
        raise Failed(f"the sheet is {'narrow' if narrow else 'wide'} on a {root[2]} wide screen: "
                     f"{ALUMINIUM_ROW} at {label_box}, its prediction at {field_box}")
    if wide_room:
        # The whole sheet in sight: its buttons within its window and the screen.
        for name in (SAVE_PDF, NEW_SHEET):
            button = extents(named(tree, name, pyatspi.ROLE_PUSH_BUTTON))
            if not within(button, client) or not within(button, root):
                raise Failed(f"{name} at {button}, outside the sheet's window {client}")
        if vertical_bar(tree) is not None:
            raise Failed("the sheet scrolls though the screen holds it")
    else:
        # Narrow, it scrolls down but never sideways: every field within its width.
        for node in walk(tree):
            if node.getRole() in (pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_PUSH_BUTTON):
                x, _, width, _ = extents(node)
                if x < client[0] or x + width > client[0] + client[2]:
                    raise Failed(f"{node.name} {node.description} at x {x}..{x + width}, outside "
                                 f"the sheet's window {client}")


def pdf():
    pupil = 'A:B*C?D"E<F>G|H'
    lines = [f"{n:02d} Ο χαλκός είναι αγωγός." for n in range(1, 25)] + ["25 Τέλος απάντησης."]
    copy = Copy("F")
    no_chooser(copy, "no sheet is kept yet")
    fill_in(copy, pupil)
    sheet = copy.sheet()
    learned = reach(named(sheet, "Τι έμαθα;", pyatspi.ROLE_TEXT), "Τι έμαθα;")
    began = time.monotonic()
    for number, line in enumerate(lines):
        if number:
            run("xdotool", "key", "Return")
        type_text(line, delay=12)
    print(f"{case}: the answer typed in {time.monotonic() - began:.1f} s")
    answer = "\n".join(lines)
    try:
        eventually("the answer typed", lambda: text_of(learned) == answer, 10)
    except Failed:
        raise Failed(f"the answer typed reads {text_of(learned)!r}") from None
    reach(named(sheet, SAVE_PDF, pyatspi.ROLE_PUSH_BUTTON), SAVE_PDF)
    keys("space")
    today = datetime.date.today()
    expected = os.path.join(documents,
                            f"Φύλλο εργασίας - A-B-C-D-E-F-G-H - {today:%d-%m-%Y}.pdf")
    saved = eventually("a PDF in the documents folder",
                       lambda: glob.glob(os.path.join(documents, "*")), 10)
    if saved != [expected]:
        raise Failed(f"the documents folder holds {saved}, not {expected}")
    pages = int(re.search(r"Pages:\s*(\d+)", run("pdfinfo", expected)).group(1))
    if pages != 2:
        raise Failed(f"the PDF has {pages} pages")
    first, second = (run("pdftotext", "-f", str(n), "-l", str(n), expected, "-")
                     for n in (1, 2))
    if pupil not in first or pupil not in second:
        raise Failed(f"the pupil's name is missing from a page:\n{first}\n----\n{second}")
    if lines[0] not in first or lines[-1] not in second:
        raise Failed(f"the answer does not begin on page 1 and end on page 2:\n{first}\n----\n"
                     f"{second}")
    # Every line once, in order, across the break.
    printed = [line for line in (first + second).splitlines() if line in lines]
    if printed != lines:
        raise Failed(f"the answer's lines in the PDF are {printed}")
    on_second = sum(1 for line in second.splitlines() if line in lines)
    print(f"{case}: {os.path.basename(expected)}, {on_second} of the answer's {len(lines)} lines "
          "on page 2")

    # Where it went, as the pupil and a screen reader learn it from the status line.
    status = named(sheet, "Μήνυμα", pyatspi.ROLE_LABEL)
    try:
        told = eventually("the status line naming the file",
                          lambda: expected in readable(status) and readable(status), 5)
    except Failed:
        raise Failed(f"the status line reads {readable(status)!r} to a screen reader, naming no "
                     "file") from None
    print(f"{case}: the status line reads {told!r}")

    # Nothing changed since the PDF: the lab closes without a question.
    close_lab(copy, question=False)
    if read_sheet(file_named(pupil))["changedSincePdf"]:
        raise Failed("the file says the sheet changed since its PDF")


def main():
    {"two_copies": two_copies, "killed": killed, "signals": signals, "wheel": wheel,
     "places": places, "pdf": pdf, "x_connection_lost": x_connection_lost}[case]()


def report():
    for copy in Copy.every:
        if copy.alive():
            try:
                for top in children(copy.app()):
                    dump(top)
            except (GLib.GError, Failed):
                print(f"copy {copy.label} is not in the accessibility tree")
        with open(copy.log, encoding="utf-8", errors="replace") as log:
            printed = log.read().strip()
        if printed:
            print(f"copy {copy.label} printed:\n{printed}")
    for folder, _, names in os.walk(home):
        for name in sorted(names):
            if name.startswith("sheet-") and name.endswith(".json"):
                with open(os.path.join(folder, name), encoding="utf-8", errors="replace") as file:
                    print(f"{os.path.join(folder, name)}:\n{file.read()}")


if __name__ == "__main__":
    try:
        main()
    except Exception as failure:
        if not isinstance(failure, Failed):
            traceback.print_exc()
        print(f"program_sheets_{case}: FAILED: {failure}", file=sys.stderr)
        report()
        sys.exit(1)
    finally:
        for copy in Copy.every:
            if copy.alive():
                copy.process.kill()
                copy.process.wait()

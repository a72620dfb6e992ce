# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the running laboratory window through AT-SPI, as a screen reader does, while a pupil
works it with the keyboard alone (keys sent with xdotool to the focused window).

Checks: the window and the tool buttons by name; the bench, a group named in Greek, with its
objects as children after menu commands; a keyboard-only experiment (circuit and copper from the
menu, copper seated by the keyboard drag, the switch closed with Space) after which the circuit's
description says, in Greek, that the lamp is lit. With --worksheet, the pupil's worksheet too:
name and class typed, a prediction chosen, the observation read back after the experiment, the
prediction then locked and the conclusion chosen, all with the keyboard. With --dump it prints the
tree and stops.
"""

import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

CAPTION = "Ηλεκτρική αγωγιμότητα"
CLEAN = "Καθάρισμα εργαστηρίου"
MATERIALS = "Υλικά εργαστηρίου"
BENCH = "Πάγκος εργαστηρίου"
CIRCUIT = "Κύκλωμα δοκιμών"
COPPER = "Χαλκός"
BIN = "Κάδος απορριμμάτων"
SHEET = "Φύλλο εργασίας"
COPPER_ROW = "Έλασμα χαλκού"


class Failed(Exception):
    pass


def children(node):
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield child


def walk(node):
    yield node
    for child in children(node):
        yield from walk(child)


def dump(node, depth=0):
    print("  " * depth + f"[{node.getRoleName()}] {node.name!r} {node.description!r}")
    for child in children(node):
        dump(child, depth + 1)


def eventually(what, probe, seconds=10.0):
    """Polls probe() until it returns something true; fails naming what was awaited."""
    deadline = time.monotonic() + seconds
    while True:
        result = probe()
        if result:
            return result
        if time.monotonic() > deadline:
            raise Failed(what)
        pump(0.1)


def window(caption=CAPTION):
    desktop = pyatspi.Registry.getDesktop(0)
    for app in children(desktop):
        for frame in children(app):
            if frame.name == caption:
                return frame
    return None


def application_of(pid, what="the program", seconds=30):
    """The program with process @p pid in the accessibility tree, once it is there."""
    def found():
        for app in children(pyatspi.Registry.getDesktop(0)):
            if app.get_process_id() == pid:
                return app
        return None
    return eventually(f"{what} in the accessibility tree", found, seconds)


def top_level(app, name, role):
    """@p app's window named @p name with @p role; None while there is none, or once the program
    has gone."""
    try:
        for child in children(app):
            if child.name == name and child.getRole() == role:
                return child
    except GLib.GError:
        pass
    return None


def sheet_window():
    return window(SHEET)


def focus_window(caption):
    """Gives the X input focus to the program's window with this caption (no window manager)."""
    # The window may be in the accessibility tree a moment before X maps it.
    found = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", caption],
                           check=True, capture_output=True, text=True, timeout=20).stdout.split()
    subprocess.run(["xdotool", "windowfocus", "--sync", found[0]], check=True)
    pump(0.5)



def client_rect(window):
    """The X window's client area on the screen; the screen's, for -root."""
    info = subprocess.run(["xwininfo", *(["-root"] if window == "-root" else ["-id", window])],
                          check=True, capture_output=True, text=True, timeout=30).stdout

    def value(label):
        return int(re.search(rf"{label}:\s*(-?\d+)", info).group(1))
    return (value("Absolute upper-left X"), value("Absolute upper-left Y"), value("Width"),
            value("Height"))


def frame_rect(window):
    """The X window with the frame its window manager gives it, as the manager tells its
    extents."""
    x, y, width, height = client_rect(window)
    seen = subprocess.run(["xprop", "-id", window, "_NET_FRAME_EXTENTS"], check=True,
                          capture_output=True, text=True, timeout=30).stdout
    numbers = re.findall(r"\d+", seen.split("=")[-1])
    if len(numbers) != 4:
        raise Failed(f"no frame extents for window {window}: {seen!r}")
    left, right, top, bottom = map(int, numbers)
    return x - left, y - top, width + left + right, height + top + bottom

def text_of(node):
    text = node.queryText()
    return text.getText(0, text.characterCount)


def enabled(node):
    return node.getState().contains(pyatspi.STATE_ENABLED)


def named(root, name, role=None):
    for node in walk(root):
        if node.name == name and (role is None or node.getRole() == role):
            return node
    return None


def focused(node):
    return node.getState().contains(pyatspi.STATE_FOCUSED)


def bench_names(bench):
    return [child.name for child in children(bench)]


class FocusEvents:
    """The objects that became focused, as a screen reader hears of them, last one last."""

    def __init__(self):
        self.names = []
        pyatspi.Registry.registerEventListener(self._heard, "object:state-changed:focused")

    def _heard(self, event):
        if event.detail1:
            self.names.append(event.source.name)

    def last(self):
        return self.names[-1] if self.names else None


def pump(seconds):
    """Lets events arrive for a while."""
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        while context.pending():
            context.iteration(False)
        time.sleep(0.02)


def keys(*names):
    for name in names:
        subprocess.run(["xdotool", "key", "--clearmodifiers", name], check=True)
        pump(0.25)


def described(root, description):
    for node in walk(root):
        if node.description == description:
            return node
    return None


def tab_until(root, name, limit=40, role=None, find=None):
    for _ in range(limit):
        node = find(root, name) if find else named(root, name, role)
        if node is not None and focused(node):
            return node
        keys("Tab")
    raise Failed(f"Tab never reached {name}")


def menu(downs):
    keys("space")
    time.sleep(0.6)
    keys(*(["Down"] * downs), "Return")
    time.sleep(0.4)


def check():
    frame = eventually("a window named by its caption", window, 30)
    if "--dump" in sys.argv:
        dump(frame)
        return
    if frame.getRole() != pyatspi.ROLE_FRAME:
        raise Failed(f"the window is a {frame.getRoleName()}, not a frame")
    focus = FocusEvents()
    for name in (CLEAN, MATERIALS):
        eventually(f"a button named {name}", lambda: named(frame, name, pyatspi.ROLE_PUSH_BUTTON))
    bench = eventually("the bench as a named group", lambda: named(frame, BENCH))
    eventually("the bin on the bench", lambda: bench_names(bench) == [BIN])

    sheet = None
    if "--worksheet" in sys.argv:
        sheet = eventually("the worksheet window", sheet_window, 30)
        focus_window(SHEET)
        name = tab_until(sheet, "Όνομα", role=pyatspi.ROLE_TEXT)
        subprocess.run(["xdotool", "type", "--delay", "50", "Eleni"], check=True)
        keys("Tab")
        subprocess.run(["xdotool", "type", "--delay", "50", "E2"], check=True)
        eventually("the name typed", lambda: text_of(name) == "Eleni", 3)
        prediction = tab_until(sheet, f"{COPPER_ROW}: Η πρόβλεψή μου", find=described)
        keys("Down")
        # A combo box is named by its choice.
        eventually("the prediction read back", lambda: prediction.name == "Θα ανάψει", 3)
        focus_window(CAPTION)

    tab_until(frame, MATERIALS)
    menu(1)
    eventually("the circuit from the menu", lambda: CIRCUIT in bench_names(bench))
    menu(4)
    # Back to front: the circuit, sent behind everything, the bin, the copper strip in front.
    eventually("the copper strip from the menu",
               lambda: bench_names(bench) == [CIRCUIT, BIN, COPPER], 5)

    copper = tab_until(frame, COPPER)
    # The screen reader follows focus events: the last one must be the strip, not the bench.
    eventually("focus heard on the copper strip", lambda: focus.last() == COPPER, 3)
    if copper.getRole() != pyatspi.ROLE_IMAGE:
        raise Failed(f"the strip is a {copper.getRoleName()}")
    keys("Return", "Tab", "Return")  # picked up, carried to the contacts, dropped
    circuit = named(bench, CIRCUIT)
    eventually("the copper strip seated", lambda: "στις επαφές ενός κυκλώματος" in copper.description)
    eventually("the circuit holding the copper", lambda: circuit.description.endswith(COPPER))
    tab_until(frame, CIRCUIT)
    keys("space")
    eventually("the lamp lit", lambda: "λάμπα αναμμένη" in circuit.description)
    print(f"{CIRCUIT}: {circuit.description}")

    if sheet is not None:
        seen = described(sheet, f"{COPPER_ROW}: Τι παρατήρησα")
        eventually("the observation on the sheet", lambda: text_of(seen) == "Η λάμπα άναψε", 5)
        eventually("the prediction locked", lambda: not enabled(prediction), 3)
        focus_window(SHEET)
        conclusion = tab_until(sheet, f"{COPPER_ROW}: Το υλικό είναι", find=described)
        keys("Down")
        eventually("the conclusion read back", lambda: conclusion.name == "Αγωγός", 3)
        print(f"{SHEET}: {seen.description}: {text_of(seen)}; {prediction.description}: "
              f"{prediction.name}; {conclusion.description}: {conclusion.name}")


if __name__ == "__main__":
    try:
        check()
    except Failed as failure:
        print(f"program_atspi: FAILED: {failure}", file=sys.stderr)
        for frame in (window(), sheet_window()):
            if frame is not None:
                dump(frame)
        sys.exit(1)

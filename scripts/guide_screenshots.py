# SPDX-License-Identifier: GPL-3.0-or-later
"""The teacher's guide's pictures, taken from the real program as a lesson goes (run by
guide-screenshots.sh, which gives it the X server, openbox and the accessibility bus):

predict.png         the worksheet with the pupil's predictions;
materials-menu.png  the laboratory with its materials menu open;
test.png            a copper strip seated across the contacts, the switch closed, the lamp lit;
record.png          the laboratory and the worksheet side by side after copper and cardboard;
pdf.png             the first page of the sheet's PDF;
chooser.png         the chooser of sheets at the next start, with two pupils' sheets;
language-menu.png   the tool panel's language button with its menu open.

Pointer and clicks go through xdotool, to the places AT-SPI gives for the program's controls and
the objects on its bench; names and classes are written into their fields through AT-SPI.

Usage: guide_screenshots.py PROGRAM OUTPUT-FOLDER HOME
"""

import glob
import os
import signal
import subprocess
import sys
import tempfile

import pyatspi
from gi.repository import GLib

from atspi_reader import (BENCH, CIRCUIT, CLEAN, COPPER, MATERIALS, Failed, application_of,
                          bench_names, children, client_rect, described, eventually, frame_rect,
                          keys, named, pump, text_of, top_level, walk)

LAB = "Ηλεκτρική αγωγιμότητα"
SHEET = "Φύλλο εργασίας"
CARDBOARD = "Χαρτί"
NEW_SHEET = "Νέο φύλλο"
SAVE_PDF = "Αποθήκευση PDF"
LAMP_LIT = "λάμπα αναμμένη"
SEATED = "στις επαφές ενός κυκλώματος"
PREDICTION = "Η πρόβλεψή μου"
SEEN = "Τι παρατήρησα"
CONCLUSION = "Το υλικό είναι"
NOT_CONFIRMED = "Η πρόβλεψη δεν επιβεβαιώθηκε"
# The materials menu's items, by the Down presses that reach them.
MENU_CIRCUIT, MENU_COPPER, MENU_CARDBOARD = 1, 4, 5
# A workbench point is this far into the laboratory's client area (the tool panel's width).
PANEL = 36
MATERIALS_BUTTON = (18, 54)
SWITCH = (321, 86)
program, out, home = sys.argv[1:4]
documents = os.path.join(home, "Documents")


def run(*command):
    return subprocess.run(command, check=True, capture_output=True, text=True, timeout=60).stdout


def environment():
    """A bare Greek pupil's account: no XDG folders set, the program in its own language."""
    env = {k: v for k, v in os.environ.items()
           if not k.startswith("XDG_") and k not in ("LANGUAGE", "LANG", "LC_MESSAGES")}
    env.update(HOME=home, LC_ALL="C.UTF-8", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    return env


class Copy:
    """One copy of the program, started as the desktop's menu starts it."""

    every = []

    def __init__(self, *options):
        self.log = tempfile.NamedTemporaryFile(prefix="brenvik-", suffix=".log", dir=home,
                                               delete=False)
        self.process = subprocess.Popen([program, *options], cwd=os.path.dirname(program),
                                        env=environment(), stdout=self.log,
                                        stderr=subprocess.STDOUT)
        Copy.every.append(self)
        self._app = None

    def app(self):
        if self._app is None:
            self._app = application_of(self.process.pid)
        return self._app

    def top(self, name, role):
        return top_level(self.app(), name, role)

    def lab(self):
        return eventually("the laboratory window", lambda: self.top(LAB, pyatspi.ROLE_FRAME), 30)

    def sheet(self):
        return eventually("the worksheet window", lambda: self.top(SHEET, pyatspi.ROLE_FRAME), 30)

    def chooser(self):
        return eventually("the chooser of sheets",
                          lambda: self.top(SHEET, pyatspi.ROLE_DIALOG), 30)

    def windows(self):
        """The copy's mapped X windows with a title, as (id, title)."""
        found = subprocess.run(["xdotool", "search", "--all", "--onlyvisible", "--pid",
                                str(self.process.pid), "--name", "."], capture_output=True,
                               text=True, timeout=20).stdout.split()
        return [(window, run("xdotool", "getwindowname", window).strip()) for window in found]

    def window(self, title):
        """The X window of the laboratory (by its caption) or of the sheet or the chooser (whose
        captions begin with the sheet's)."""
        def found():
            for window, seen in self.windows():
                if seen == title or (title == SHEET and seen.startswith(SHEET + " ")):
                    return window
            return None
        return eventually(f"the window {title} on the screen", found, 30)

    def popup(self, known):
        """A window the copy shows besides the known ones: an open menu."""
        shown = run("xdotool", "search", "--onlyvisible", "--pid", str(self.process.pid),
                    "--class", "brenvik").split()
        others = [w for w in shown if w not in known and client_rect(w)[2] > 1]
        return others[0] if others else None

    def activate(self, title):
        run("xdotool", "windowactivate", "--sync", self.window(title))
        pump(0.4)

    def end(self):
        """SIGTERM, as the session's end sends it: the sheet is written, the program leaves."""
        self.process.send_signal(signal.SIGTERM)
        try:
            self.process.wait(30)
        except subprocess.TimeoutExpired:
            self.process.kill()
            raise Failed("the program did not end at SIGTERM") from None


def union(*rects):
    left = min(r[0] for r in rects)
    top = min(r[1] for r in rects)
    right = max(r[0] + r[2] for r in rects)
    bottom = max(r[1] + r[3] for r in rects)
    return left, top, right - left, bottom - top


def extents(node):
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x, box.y, box.width, box.height


def middle(node):
    x, y, width, height = extents(node)
    return x + width // 2, y + height // 2


def rest_pointer():
    """Out of every window, so that no hint shows in a picture."""
    run("xdotool", "mousemove", "--sync", "1365", "767")
    pump(0.8)


def shot(picture, rect):
    """The screen cropped to rect, as docs/guide/<picture>."""
    screen = os.path.join(home, "screen.png")
    run("import", "-window", "root", screen)
    x, y, width, height = rect
    path = os.path.join(out, picture)
    run("convert", screen, "-crop", f"{width}x{height}+{x}+{y}", "+repage", "-strip",
        "-define", "png:compression-level=9", path)
    print(f"guide-screenshots: {picture} ({width} x {height}, {os.path.getsize(path)} bytes)")


def click_at(x, y, button=1):
    run("xdotool", "mousemove", "--sync", str(x), str(y))
    pump(0.2)
    run("xdotool", "click", str(button))
    pump(0.4)


def click(node):
    click_at(*middle(node))


def choose(box, downs, wanted):
    """A choice of the sheet's box by the mouse: its list opened by a click, the item reached by
    the arrows and taken with Return."""
    click(box)
    pump(0.4)
    keys(*["Down"] * downs, "Return")
    eventually(f"{box.description} reading {wanted}", lambda: box.name == wanted, 5)


def write(field, what, text):
    field.queryEditableText().setTextContents(text)
    eventually(f"{what} reading {text!r}", lambda: text_of(field) == text, 5)


def field(sheet, material, column):
    return eventually(f"the field {material}: {column}",
                      lambda: described(sheet, f"{material}: {column}"), 10)


class Bench:
    """The laboratory's bench, worked with the mouse at its own points."""

    def __init__(self, copy):
        self.copy = copy
        self.lab = copy.lab()
        self.window = copy.window(LAB)
        self.node = eventually("the bench", lambda: named(self.lab, BENCH), 10)

    def point(self, x, y):
        """Screen point of a workbench point."""
        left, top, _, _ = client_rect(self.window)
        return left + PANEL + x, top + y

    def client(self, x, y):
        left, top, _, _ = client_rect(self.window)
        return left + x, top + y

    def open_materials(self):
        click_at(*self.client(*MATERIALS_BUTTON))
        return eventually("the materials menu open", lambda: self.copy.popup([self.window]), 10)

    def pick(self, downs, wanted):
        """The menu's item so many Down presses down; waits for it on the bench."""
        before = bench_names(self.node).count(wanted)
        self.open_materials()
        keys(*["Down"] * downs, "Return")
        eventually(f"{wanted} on the bench", lambda: bench_names(self.node).count(wanted) > before,
                   10)

    def object(self, name, also=lambda node: True):
        return eventually(f"{name} on the bench",
                          lambda: next((node for node in children(self.node)
                                        if node.name == name and also(node)), None), 10)

    def right_drag(self, start, end):
        """The pupil's right-button drag from one screen point to another."""
        run("xdotool", "mousemove", "--sync", str(start[0]), str(start[1]), "mousedown", "3")
        pump(0.2)
        run("xdotool", "mousemove", "--sync", str(start[0] + 10), str(start[1] + 10))
        pump(0.2)
        run("xdotool", "mousemove", "--sync", str(end[0]), str(end[1]))
        pump(0.3)
        run("xdotool", "mouseup", "3")
        pump(0.6)

    def left_drag(self, start, end):
        run("xdotool", "mousemove", "--sync", str(start[0]), str(start[1]), "mousedown", "1")
        pump(0.1)
        run("xdotool", "mousemove", "--sync", str(end[0]), str(end[1]))
        pump(0.1)
        run("xdotool", "mouseup", "1")
        pump(0.4)

    def seat(self, name):
        """The strip lying free at (1, 1) dragged into the contacts of the circuit there."""
        strip = self.object(name, lambda node: SEATED not in node.description)
        x, y, _, _ = extents(strip)
        self.right_drag((x + 39, y + 4), self.point(200, 15))
        eventually(f"{name} seated", lambda: SEATED in strip.description, 5)
        return strip


def predict_and_test():
    copy = Copy("--worksheet")
    sheet = copy.sheet()
    copy.activate(SHEET)
    write(named(sheet, "Όνομα", pyatspi.ROLE_TEXT), "the name", "Ελένη Παππά")
    write(named(sheet, "Τάξη", pyatspi.ROLE_TEXT), "the class", "Ε2")
    for row, downs, wanted in (("Έλασμα αργιλίου", 1, "Θα ανάψει"),
                               ("Έλασμα χαλκού", 1, "Θα ανάψει"),
                               ("Χαρτόνι", 1, "Θα ανάψει"),
                               ("Γυάλινη ράβδος", 2, "Δεν θα ανάψει"),
                               ("Ξύλινη ράβδος", 2, "Δεν θα ανάψει")):
        choose(field(sheet, row, PREDICTION), downs, wanted)
    rest_pointer()
    sheet_window = copy.window(SHEET)
    shot("predict.png", frame_rect(sheet_window))

    copy.activate(LAB)
    bench = Bench(copy)
    menu = bench.open_materials()
    rest_pointer()
    shot("materials-menu.png", union(frame_rect(bench.window), client_rect(menu)))
    keys(*["Down"] * MENU_CIRCUIT, "Return")
    eventually("the circuit on the bench", lambda: CIRCUIT in bench_names(bench.node), 10)
    bench.pick(MENU_COPPER, COPPER)
    copper = bench.seat(COPPER)
    circuit = bench.object(CIRCUIT)
    click_at(*bench.point(*SWITCH))
    eventually("the lamp lit", lambda: LAMP_LIT in circuit.description, 5)
    rest_pointer()
    shot("test.png", frame_rect(bench.window))

    # The copper out again (a left click) and aside; the cardboard in, the switch still closed.
    click(copper)
    eventually("the copper strip taken out", lambda: SEATED not in copper.description, 5)
    x, y, _, _ = extents(copper)
    bench.left_drag((x + 39, y + 4), bench.point(180, 230))
    bench.pick(MENU_CARDBOARD, CARDBOARD)
    bench.seat(CARDBOARD)
    eventually("the lamp dark with the cardboard", lambda: LAMP_LIT not in circuit.description,
               5)

    copy.activate(SHEET)
    eventually("the cardboard observed", lambda: text_of(field(sheet, "Χαρτόνι", SEEN)) ==
               "Η λάμπα δεν άναψε", 5)
    eventually("the failed prediction noted",
               lambda: named(sheet, f"Χαρτόνι: {NOT_CONFIRMED}", pyatspi.ROLE_LABEL), 5)
    choose(field(sheet, "Έλασμα χαλκού", CONCLUSION), 1, "Αγωγός")
    choose(field(sheet, "Χαρτόνι", CONCLUSION), 2, "Μονωτής")
    learned = next(node for node in walk(sheet) if node.getRole() == pyatspi.ROLE_TEXT and
                   "EditableText" in node.get_interfaces() and node.name == "Τι έμαθα;")
    write(learned, "the answer", "Ο χαλκός άναψε τη λάμπα, το χαρτόνι όχι. Τα μέταλλα είναι "
          "αγωγοί.")
    rest_pointer()
    shot("record.png", union(frame_rect(bench.window), frame_rect(sheet_window)))

    click(eventually("the PDF button", lambda: named(sheet, SAVE_PDF, pyatspi.ROLE_PUSH_BUTTON),
                     5))
    pdf = eventually("the PDF in the documents folder",
                     lambda: glob.glob(os.path.join(documents, "*.pdf")), 10)[0]
    page = os.path.join(home, "page")
    run("pdftoppm", "-png", "-r", "60", "-f", "1", "-l", "1", "-singlefile", pdf, page)
    path = os.path.join(out, "pdf.png")
    run("convert", page + ".png", "-bordercolor", "#808080", "-border", "1", "-strip",
        "-define", "png:compression-level=9", path)
    print(f"guide-screenshots: pdf.png (page 1 of {os.path.basename(pdf)}, "
          f"{os.path.getsize(path)} bytes)")
    copy.end()


def chooser_at_the_next_start():
    """A second pupil starts a new sheet at the chooser; at the third start both wait."""
    second = Copy("--worksheet")
    fresh = eventually("the chooser's new sheet", lambda: named(second.chooser(), NEW_SHEET,
                                                                pyatspi.ROLE_PUSH_BUTTON), 10)
    second.activate(SHEET)
    click(fresh)
    sheet = second.sheet()
    write(named(sheet, "Όνομα", pyatspi.ROLE_TEXT), "the name", "Νίκος Ζαχαρίου")
    write(named(sheet, "Τάξη", pyatspi.ROLE_TEXT), "the class", "Ε2")
    choose(field(sheet, "Έλασμα σιδήρου", PREDICTION), 1, "Θα ανάψει")
    pump(1.5)  # the sheet reaches its file a quarter of a second after the last change
    second.end()

    third = Copy("--worksheet")
    chooser = third.chooser()
    eventually("the chooser offering both sheets",
               lambda: len([n for n in walk(chooser) if n.getRole() == pyatspi.ROLE_PUSH_BUTTON])
               == 3, 10)
    rest_pointer()
    shot("chooser.png", frame_rect(third.window(SHEET)))
    third.end()


def language_menu():
    """The tool panel's language button clicked, its menu photographed."""
    copy = Copy()
    lab = copy.lab()
    window = copy.window(LAB)
    left, top, _, _ = client_rect(window)
    known = {CLEAN, MATERIALS, SHEET}

    def panel_buttons():
        found = []
        for node in walk(lab):
            if node.getRole() not in (pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON):
                continue
            x, y, width, _ = extents(node)
            if left <= x and x + width <= left + PANEL:
                found.append(node)
        return found
    buttons = eventually("the tool panel's buttons", lambda: len(panel_buttons()) >= 2 and
                         panel_buttons(), 10)
    others = [node for node in buttons if node.name not in known]
    if not others:
        raise Failed("the language button is missing: the tool panel has only "
                     f"{[node.name for node in buttons]}, no globe below them; language-menu.png "
                     "was not taken")
    button = next((node for node in others if node.name == "Γλώσσα"), others[0])
    click(button)
    menu = eventually(f"a menu opened by the panel's button {button.name!r}",
                      lambda: copy.popup([window]), 10)
    rest_pointer()
    shot("language-menu.png", union(frame_rect(window), client_rect(menu)))
    keys("Escape")
    copy.end()


def main():
    for step in (predict_and_test, chooser_at_the_next_start, language_menu):
        try:
            step()
        except (Failed, GLib.GError, subprocess.CalledProcessError) as failure:
            print(f"guide-screenshots: FAILED at {step.__name__}: {failure}", file=sys.stderr)
            return 1
        finally:
            for copy in Copy.every:
                if copy.process.poll() is None:
                    copy.process.kill()
                    copy.process.wait()
    return 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""How fast a freshly started program answers the pupil's first menu, first drag and first click.

    scripts/measure-first-use.py [--runs N] PROGRAM [PROGRAM...]

Each run starts the program in a private Xvfb, waits until it is idle, and then acts as a pupil
through the X server's XTEST extension: opens the materials menu and picks the test circuit, picks
a copper strip, right-drags the strip into the circuit's contacts, and clicks the switch. Several
programs (say, two builds) are run alternately, so that the machine's load falls on each alike.

Times are counted from the moment the input is sent to the X server to the first pixels the
program draws in answer (a DAMAGE event):
  first menu   release on the materials button -> the menu's own window drawn
  first drag   right press on the strip -> its focus frame drawn
  first drop   right release over the contacts -> the seated strip drawn
  first click  left press on the switch -> the lamp drawn
The program waits idle between steps, so each answer is the first thing it draws.
"""
import argparse
import ctypes
import os
import select
import statistics
import subprocess
import sys
import tempfile
import time

from ctypes import POINTER, byref, c_int, c_long, c_uint, c_ulong, c_void_p

CREATE_NOTIFY = 16
SUBSTRUCTURE_NOTIFY_MASK = 1 << 19
DAMAGE_REPORT_RAW = 0
STEPS = ("first menu", "first drag", "first drop", "first click")
PANEL = 36  # the workbench starts this many pixels into the window

x11 = ctypes.CDLL("libX11.so.6")
damage = ctypes.CDLL("libXdamage.so.1")
xtest = ctypes.CDLL("libXtst.so.6")
x11.XOpenDisplay.restype = c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XDefaultRootWindow.restype = c_ulong
x11.XDefaultRootWindow.argtypes = [c_void_p]
x11.XSelectInput.argtypes = [c_void_p, c_ulong, c_long]
x11.XSync.argtypes = [c_void_p, c_int]
x11.XFlush.argtypes = [c_void_p]
x11.XPending.argtypes = [c_void_p]
x11.XNextEvent.argtypes = [c_void_p, c_void_p]
x11.XConnectionNumber.argtypes = [c_void_p]
x11.XCloseDisplay.argtypes = [c_void_p]
x11.XKeysymToKeycode.restype = ctypes.c_ubyte
x11.XKeysymToKeycode.argtypes = [c_void_p, c_ulong]
x11.XTranslateCoordinates.argtypes = [c_void_p, c_ulong, c_ulong, c_int, c_int, POINTER(c_int),
                                      POINTER(c_int), POINTER(c_ulong)]
damage.XDamageQueryExtension.argtypes = [c_void_p, POINTER(c_int), POINTER(c_int)]
damage.XDamageQueryVersion.argtypes = [c_void_p, POINTER(c_int), POINTER(c_int)]
damage.XDamageCreate.restype = c_ulong
damage.XDamageCreate.argtypes = [c_void_p, c_ulong, c_int]
xtest.XTestFakeMotionEvent.argtypes = [c_void_p, c_int, c_int, c_int, c_ulong]
xtest.XTestFakeButtonEvent.argtypes = [c_void_p, c_uint, c_int, c_ulong]
xtest.XTestFakeKeyEvent.argtypes = [c_void_p, c_uint, c_int, c_ulong]

# A window that is gone or input-only refuses a damage object; that is no reason to stop.
ERROR_HANDLER = ctypes.CFUNCTYPE(c_int, c_void_p, c_void_p)
ignore_errors = ERROR_HANDLER(lambda display, error: 0)
x11.XSetErrorHandler(ignore_errors)

XK_DOWN, XK_RETURN = 0xFF54, 0xFF0D


class Session:
    """One program on the display, watched: every top-level window it makes, and what it draws."""

    def __init__(self, program):
        self.display = x11.XOpenDisplay(None)
        if not self.display:
            sys.exit("cannot open display")
        base, error = c_int(), c_int()
        if not damage.XDamageQueryExtension(self.display, byref(base), byref(error)):
            sys.exit("the X server has no DAMAGE extension")
        damage.XDamageQueryVersion(self.display, byref(c_int(1)), byref(c_int(1)))
        self.damage_notify = base.value
        self.root = x11.XDefaultRootWindow(self.display)
        x11.XSelectInput(self.display, self.root, SUBSTRUCTURE_NOTIFY_MASK)
        x11.XSync(self.display, 0)
        self.event = (c_long * 24)()
        self.child = subprocess.Popen([program], cwd=os.path.dirname(program) or ".",
                                      env=dict(os.environ, QT_QPA_PLATFORM="xcb"),
                                      stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                      stderr=subprocess.DEVNULL)
        first = self.next_drawing(lambda window: True, 30)
        if first is None:
            self.close()
            sys.exit(f"{program} drew no window within 30 s")
        self.main = first[1]  # the window it draws first; Qt makes unseen helper windows too

    def close(self):
        self.child.terminate()
        try:
            self.child.wait(timeout=5)
        except subprocess.TimeoutExpired:
            self.child.kill()
            self.child.wait()
        x11.XCloseDisplay(self.display)

    def next_drawing(self, wanted, timeout):
        """When and where the next drawing into a window that `wanted` accepts is; None past
        the timeout."""
        deadline = time.monotonic() + timeout
        connection = x11.XConnectionNumber(self.display)
        while True:
            if self.child.poll() is not None:
                sys.exit(f"the program ended with {self.child.returncode}")
            if not x11.XPending(self.display):
                if time.monotonic() > deadline:
                    return None
                select.select([connection], [], [], 0.02)
                continue
            x11.XNextEvent(self.display, self.event)
            now = time.monotonic()
            kind = ctypes.c_int.from_buffer(self.event).value & 0x7F
            if kind == CREATE_NOTIFY:
                # Watched from birth, so that its first drawing cannot slip past.
                damage.XDamageCreate(self.display, self.event[5], DAMAGE_REPORT_RAW)
                x11.XFlush(self.display)
            elif kind == self.damage_notify and wanted(self.event[4]):
                return now, self.event[4]

    def settle(self):
        """Waits until the program has used no CPU for 300 ms, and forgets what it drew."""
        quiet, last = 0, cpu_ticks(self.child.pid)
        deadline = time.monotonic() + 10
        while quiet < 3 and time.monotonic() < deadline:
            time.sleep(0.1)
            ticks = cpu_ticks(self.child.pid)
            quiet = quiet + 1 if ticks == last else 0
            last = ticks
        while self.next_drawing(lambda window: False, 0) is not None:
            pass

    def point(self, x, y):
        """Screen point of a point in the main window's client pixels."""
        left, top, child = c_int(), c_int(), c_ulong()
        x11.XTranslateCoordinates(self.display, self.main, self.root, x, y, byref(left),
                                  byref(top), byref(child))
        return left.value, top.value

    def move(self, x, y):
        screen_x, screen_y = self.point(x, y)
        xtest.XTestFakeMotionEvent(self.display, -1, screen_x, screen_y, 0)
        x11.XFlush(self.display)
        time.sleep(0.05)
        self.settle()  # what the pointer's arrival draws is not the answer to the next press

    def button(self, number, press):
        """Presses or releases; returns when it was sent (a busy machine may run the program
        before this script again, so the moment after the round trip would be too late)."""
        sent = time.monotonic()
        xtest.XTestFakeButtonEvent(self.display, number, 1 if press else 0, 0)
        x11.XSync(self.display, 0)
        return sent

    def key(self, keysym):
        code = x11.XKeysymToKeycode(self.display, keysym)
        xtest.XTestFakeKeyEvent(self.display, code, 1, 0)
        xtest.XTestFakeKeyEvent(self.display, code, 0, 0)
        x11.XFlush(self.display)
        time.sleep(0.05)

    def answer(self, start, wanted):
        drawing = self.next_drawing(wanted, 10)
        return None if drawing is None else (drawing[0] - start) * 1000

    def pick(self, downs):
        """Opens the materials menu and picks the item `downs` places down; the opening's time."""
        self.move(18, 54)
        self.button(1, True)
        start = self.button(1, False)
        opened = self.answer(start, lambda window: window != self.main)
        self.settle()
        for _ in range(downs):
            self.key(XK_DOWN)
        self.key(XK_RETURN)
        self.settle()
        return opened


def cpu_ticks(pid):
    with open(f"/proc/{pid}/stat") as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])  # utime + stime


def first_use(program):
    session = Session(program)
    try:
        session.settle()
        times = {"first menu": session.pick(1)}  # a test circuit at (1, 1)
        session.pick(4)  # a copper strip over it
        in_main = lambda window: window == session.main
        session.move(PANEL + 40, 5)
        times["first drag"] = session.answer(session.button(3, True), in_main)
        session.settle()
        session.move(PANEL + 50, 15)
        session.move(PANEL + 200, 15)
        session.settle()
        times["first drop"] = session.answer(session.button(3, False), in_main)
        session.settle()
        session.move(PANEL + 321, 86)
        times["first click"] = session.answer(session.button(1, True), in_main)
        session.button(1, False)
        session.settle()
        return times
    finally:
        session.close()


def start_display():
    """A private Xvfb; -displayfd lets it pick a free display number."""
    read_end, write_end = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0",
                               "1280x1024x24", "-nolisten", "tcp", "-noreset"],
                              pass_fds=[write_end], stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as numbers:  # written once the server accepts connections
        number = numbers.readline().strip()
    if not number:
        server.kill()
        sys.exit("Xvfb did not start")
    os.environ["DISPLAY"] = f":{number}"
    os.environ.pop("WAYLAND_DISPLAY", None)
    return server


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--runs", type=int, default=7)
    parser.add_argument("programs", nargs="+")
    arguments = parser.parse_args()
    programs = [os.path.realpath(program) for program in arguments.programs]
    # Nobody serves this bus: every program asks it once and gives up alike.
    scratch = tempfile.mkdtemp()
    os.environ["DBUS_SESSION_BUS_ADDRESS"] = f"unix:path={scratch}/no-session-bus"
    server = start_display()
    try:
        results = {program: [] for program in programs}
        for program in programs:  # one unrecorded run each, to bring the libraries into memory
            first_use(program)
        for _ in range(arguments.runs):
            for program in programs:
                results[program].append(first_use(program))
    finally:
        server.terminate()
        server.wait()
        os.rmdir(scratch)

    print(f"Median of {arguments.runs} runs, ms, load {os.getloadavg()[0]:.1f}:")
    print("| program | " + " | ".join(STEPS) + " |")
    print("|---" * (len(STEPS) + 1) + "|")
    for program in programs:
        cells = []
        for step in STEPS:
            values = [run[step] for run in results[program] if run[step] is not None]
            missed = len(results[program]) - len(values)
            cell = f"{statistics.median(values):.1f}" if values else "-"
            cells.append(cell + (f" ({missed} missed)" if missed else ""))
        print(f"| {program} | " + " | ".join(cells) + " |")


if __name__ == "__main__":
    main()

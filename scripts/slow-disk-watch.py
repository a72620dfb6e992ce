# SPDX-License-Identifier: GPL-3.0-or-later
"""Types into the running worksheet's name field and times what the pupil sees and what the disk
keeps (scripts/measure-slow-disk.sh runs it, with Debian's Python, which has pyatspi).

    slow-disk-watch.py STATE_FOLDER

Finds the sheet window and its "Όνομα" field through AT-SPI, gives the window the X input focus
and the field the keyboard focus, then a second process of its own (--send) sends thirty keys with
xdotool, one each 50 ms, and afterwards polls STATE_FOLDER/*.json every 10 ms until a file holds
all thirty characters. Meanwhile this process reads the field's text through AT-SPI every 5 ms.
Both take CLOCK_MONOTONIC, one clock for all processes.

The answer to a text query is given by the program's GUI thread, between the events it handles,
as its repaint is: a field whose GUI thread is held up by a save reads as unchanged until the
thread is free again, when the field is drawn anew too. So a character counts as shown at the
first answer that holds it; it counts as sent just before its xdotool starts (that start-up is in
the figure, as is the polling's own interval).

Prints one line: median_ms worst_ms file_ms xdotool_ms (the last: median time an xdotool ran),
or a line saying what failed, and exits 1.
"""

import glob
import os
import statistics
import subprocess
import sys
import time

TEXT = "abcdefghijklmnopqrstuvwxyzabcd"
KEY_INTERVAL = 0.05
TEXT_POLL = 0.005
FILE_POLL = 0.01
PATIENCE = 120.0
SHEET = "Φύλλο εργασίας"
NAME = "Όνομα"


def send(folder):
    """The keys, then the file; one line per key (index sent done), then 'file TIME' or 'file -'."""
    start = time.monotonic() + 0.1
    sent = 0.0
    for i, char in enumerate(TEXT):
        due = start + i * KEY_INTERVAL
        pause = due - time.monotonic()
        if pause > 0:
            time.sleep(pause)
        sent = time.monotonic()
        # --delay 0: no pause of xdotool's own after the release.
        subprocess.run(["xdotool", "key", "--delay", "0", char], check=True)
        print(f"key {i} {sent:.6f} {time.monotonic():.6f}", flush=True)
    last = sent
    deadline = last + PATIENCE
    while time.monotonic() < deadline:
        for path in glob.glob(os.path.join(folder, "*.json")):
            try:
                with open(path, "rb") as file:
                    if TEXT.encode() in file.read():
                        print(f"file {time.monotonic():.6f}", flush=True)
                        return
            except OSError:
                pass  # renamed away between the listing and the reading
        time.sleep(FILE_POLL)
    print("file -", flush=True)


def fail(why):
    print(f"failed: {why}")
    sys.exit(1)


def main():
    if sys.argv[1] == "--send":
        send(sys.argv[2])
        return
    folder = sys.argv[1]

    import pyatspi
    from gi.repository import Atspi

    # The tree's walk is the tests' own.
    sys.dont_write_bytecode = True
    sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests"))
    from atspi_reader import children, walk

    # A program held up by a slow save answers late; a late answer is a figure, not an error.
    Atspi.set_timeout(int(PATIENCE * 1000), int(PATIENCE * 1000))

    def find_field():
        for app in children(pyatspi.Registry.getDesktop(0)):
            for frame in children(app):
                if frame.name == SHEET:
                    for node in walk(frame):
                        if node.name == NAME and node.getRole() == pyatspi.ROLE_TEXT:
                            return node
        return None

    deadline = time.monotonic() + 30
    field = None
    while field is None:
        if time.monotonic() > deadline:
            fail("no sheet window with a name field in the accessibility tree within 30 s")
        field = find_field()
        if field is None:
            time.sleep(0.1)

    # No window manager: the keys go to the window with the X input focus.
    found = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", SHEET],
                           check=True, capture_output=True, text=True, timeout=30).stdout.split()
    subprocess.run(["xdotool", "windowfocus", "--sync", found[0]], check=True)
    # The first key xdotool sends switches the server to XTEST's keymap; Qt hears of it and reads
    # the map anew. A modifier alone, before the measuring, types nothing.
    subprocess.run(["xdotool", "key", "shift"], check=True)
    field.queryComponent().grabFocus()
    deadline = time.monotonic() + 5
    while not field.getState().contains(pyatspi.STATE_FOCUSED):
        if time.monotonic() > deadline:
            fail("the name field did not take the focus")
        time.sleep(0.05)
    text = field.queryText()
    if text.getText(0, -1):
        fail("the name field is not empty")
    time.sleep(0.5)

    sender = subprocess.Popen([sys.executable, __file__, "--send", folder],
                              stdout=subprocess.PIPE, text=True)
    shown = [None] * len(TEXT)
    deadline = time.monotonic() + PATIENCE + 5
    seen = 0
    while seen < len(TEXT) and time.monotonic() < deadline:
        try:
            now_text = text.getText(0, -1)
        except Exception:  # a timed-out query: ask again
            continue
        now = time.monotonic()
        while seen < len(now_text) and seen < len(TEXT) and now_text[: seen + 1] == TEXT[: seen + 1]:
            shown[seen] = now
            seen += 1
        time.sleep(TEXT_POLL)

    lines = sender.communicate(timeout=PATIENCE + 30)[0].splitlines()
    if sender.returncode != 0:
        fail("xdotool could not send the keys")
    sent, ran, found_at = [], [], None
    for line in lines:
        words = line.split()
        if words[0] == "key":
            sent.append(float(words[2]))
            ran.append(float(words[3]) - float(words[2]))
        elif words[0] == "file" and words[1] != "-":
            found_at = float(words[1])
    if seen < len(TEXT):
        fail(f"the field showed {seen} of {len(TEXT)} characters within {PATIENCE:.0f} s")
    if found_at is None:
        fail(f"no file in {folder} held the name within {PATIENCE:.0f} s of the last key")
    latencies = [(s - k) * 1000 for s, k in zip(shown, sent)]
    print(f"{statistics.median(latencies):.1f} {max(latencies):.1f} "
          f"{(found_at - sent[-1]) * 1000:.1f} {statistics.median(ran) * 1000:.1f}")
    # Each character's own figure, for whoever wants the curve.
    print(" ".join(f"{latency:.1f}" for latency in latencies), file=sys.stderr)


if __name__ == "__main__":
    main()

# SPDX-License-Identifier: GPL-3.0-or-later
"""Starts the built program in each language a desktop or the --lang option can ask for, and
reads it through AT-SPI as a screen reader does: the window's caption, the tool buttons, the
bench, the bin and the materials menu's items, each in the language expected (Greek for a Greek
desktop and for a language the program lacks), as the translations in the tree give them.

Usage: atspi_languages.py <program> <translations folder>
"""

import os
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree
from pathlib import Path

import pyatspi

import atspi_reader as reader
from atspi_reader import Failed, children, eventually, keys, named, pump

# The environment a desktop gives, the options, and the language the program must speak.
CASES = [
    ({"LANGUAGE": "sq"}, [], "sq"),
    ({"LANGUAGE": "uk"}, [], "uk"),
    ({"LANGUAGE": "ar"}, [], "ar"),
    ({"LANGUAGE": "fa"}, [], "fa"),
    ({"LANGUAGE": "fa_AF"}, [], "fa"),
    ({"LANGUAGE": "en_GB:en"}, [], "en"),
    ({}, ["--lang", "uk"], "uk"),
    ({"LANGUAGE": "sq"}, ["--lang", "ka"], "ka"),
    ({"LANGUAGE": "ar"}, ["--lang", "sq"], "sq"),
    ({"LANGUAGE": "sq"}, ["--lang", "el"], "el"),
    ({"LC_ALL": "el_GR.UTF-8"}, [], "el"),
    ({"LANGUAGE": "de:fr"}, [], "el"),
]

MENU = ["Δοκιμαστικό κύκλωμα", "Έλασμα αργιλίου", "Έλασμα σιδήρου", "Έλασμα χαλκού", "Χαρτόνι",
        "Έλασμα ψευδαργύρου", "Γυάλινη ράβδος", "Ράβδος γραφίτη", "Ξύλινη ράβδος"]


def dictionary(folder, language):
    """Greek text -> what the program shows in @p language (Greek where unfinished)."""
    words = {}
    if language == "el":
        return words
    root = ElementTree.parse(Path(folder) / f"brenvik_{language}.ts").getroot()
    for message in root.iter("message"):
        translation = message.find("translation")
        if translation.get("type") is None and translation.text:
            words[message.findtext("source")] = translation.text
    return words


def expected(words, greek):
    return words.get(greek, greek)


class MenuEvents:
    """Qt keeps a popup menu out of the tree; a screen reader meets it through the focus events
    of its items, and reads the rest of it from there."""

    def __init__(self):
        self.menu = None
        pyatspi.Registry.registerEventListener(self._heard, "object:state-changed:focused")

    def _heard(self, event):
        if event.detail1 and event.source.getRole() == pyatspi.ROLE_MENU_ITEM:
            self.menu = event.source.parent

    def items(self):
        if self.menu is None:
            return None
        return [item.name for item in children(self.menu)
                if item.getRole() == pyatspi.ROLE_MENU_ITEM and item.name]


def check_case(program, folder, environment, options, language):
    words = dictionary(folder, language)
    caption = expected(words, reader.CAPTION)
    home = tempfile.mkdtemp()
    env = dict(os.environ, HOME=home, XDG_STATE_HOME=f"{home}/state",
               QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    env.pop("LANGUAGE", None)
    env.update(environment)
    running = subprocess.Popen([program, *options], env=env, cwd=os.path.dirname(program))
    try:
        frame = eventually(f"a window named {caption!r}", lambda: reader.window(caption), 30)
        for greek in (reader.CLEAN, reader.MATERIALS):
            name = expected(words, greek)
            eventually(f"a button named {name!r}",
                       lambda: named(frame, name, pyatspi.ROLE_PUSH_BUTTON))
        bench_name = expected(words, reader.BENCH)
        bench = eventually(f"the bench named {bench_name!r}", lambda: named(frame, bench_name))
        bin_name = expected(words, reader.BIN)
        eventually(f"the bin named {bin_name!r}", lambda: reader.bench_names(bench) == [bin_name])
        # By the process: without its locale installed, X's older caption property is garbled.
        found = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid",
                                str(running.pid)], check=True, capture_output=True, text=True,
                               timeout=20).stdout.split()
        subprocess.run(["xdotool", "windowfocus", "--sync", found[0]], check=True)
        pump(0.5)
        reader.tab_until(frame, expected(words, reader.MATERIALS))
        menu = MenuEvents()
        keys("space", "Down")
        want = [expected(words, greek) for greek in MENU]
        eventually(f"the menu's items {want}, not {menu.items()}", lambda: menu.items() == want, 10)
        keys("Escape")
        print(f"{environment or ''} {' '.join(options)}: {caption}; {', '.join(want[:3])} ...")
    except Failed:
        for app in children(pyatspi.Registry.getDesktop(0)):
            reader.dump(app)
        raise
    finally:
        running.terminate()
        running.wait(10)


def main():
    program, folder = sys.argv[1], sys.argv[2]
    for environment, options, language in CASES:
        try:
            check_case(program, folder, environment, options, language)
        except Failed as failure:
            print(f"program_atspi_languages: FAILED with {environment} {options} "
                  f"(expected {language}): {failure}", file=sys.stderr)
            return 1
    return 0


if __name__ == "__main__":
    pump(0.1)
    sys.exit(main())

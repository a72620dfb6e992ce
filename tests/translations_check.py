#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks the translations against the program's texts as they are now: each .ts file gathered
afresh from the sources (a copy; the files in the tree are left alone), then every message
translated (or listed in unfinished.txt), none vanished from the code, every %1 kept, no
accelerator or trailing space lost, the file's first message naming who may review it, and in a
right-to-left language every placeholder and every left-to-right run that bidi would break kept
apart in an isolate.

Usage: translations_check.py <lupdate> <file listing the sources> <translations folder>
                             [lupdate options...]
"""
import collections
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree
from pathlib import Path

PLACEHOLDER = re.compile(r"%L?\d+")
ACCELERATOR = re.compile(r"&(?!&)")
REVIEWER = "Who may review this translation:"

# Languages written from the right, by the .ts file's language attribute ("ar", "fa_IR" ...).
RIGHT_TO_LEFT = {"ar", "fa", "he", "ur", "ps", "ckb", "dv", "sd", "ug", "yi"}
# A first-strong isolate as a rule; a right-to-left one where the text put in is itself in the
# language but begins with a Latin name ("X, ..."). Each is closed by a pop directional isolate.
ISOLATES = {"\u2066": "LRI", "\u2067": "RLI", "\u2068": "FSI"}
POP_ISOLATE = "\u2069"
# A Latin run: option names, variables, file names; a full stop after it ends the sentence.
LATIN_RUN = re.compile(r"[-\w./]*[A-Za-z][-\w./]*", re.ASCII)


def listed_unfinished(folder):
    listed = set()
    for line in (folder / "unfinished.txt").read_text(encoding="utf-8").splitlines():
        if line.strip() and not line.startswith("#"):
            language, _, source = line.partition(": ")
            listed.add((language, source))
    return listed


def right_to_left(root):
    return re.split(r"[_-]", root.get("language") or "")[0] in RIGHT_TO_LEFT


def shown(text):
    """The text with its invisible isolates written out, for a fault message."""
    for mark, name in [*ISOLATES.items(), (POP_ISOLATE, "PDI")]:
        text = text.replace(mark, f"<{name}>")
    return text


def isolation_faults(text):
    """What bidi would move in a right-to-left text: placeholders, and Latin runs that begin with
    '-' or hold '/', '_' or '.', each outside an isolate; and a PDI without its isolate, or an
    isolate without its PDI."""
    depth = []
    level = 0
    for char in text:
        if char in ISOLATES:
            level += 1
        depth.append(level)
        if char == POP_ISOLATE:
            if level == 0:
                return ["a PDI closes no isolate"]
            level -= 1
    if level:
        return ["an isolate is left open (no PDI)"]
    faults = [f"the placeholder {m.group()} is not isolated (FSI ... PDI)"
              for m in PLACEHOLDER.finditer(text) if not depth[m.start()]]
    for m in LATIN_RUN.finditer(text):
        run = m.group().rstrip(".")
        if (run.startswith("-") or any(c in run for c in "/_.")) and not depth[m.start()]:
            faults.append(f"'{run}' is not isolated (FSI ... PDI)")
    return faults


def kept_faults(where, source, text, isolating):
    """What a finished translation @p text of @p source lost: a placeholder, an accelerator, its
    trailing space, or (right to left) the isolation of what runs left to right."""
    faults = []
    if collections.Counter(PLACEHOLDER.findall(source)) != \
            collections.Counter(PLACEHOLDER.findall(text)):
        faults.append(f"{where}: the placeholders differ in '{text}'")
    if len(ACCELERATOR.findall(source)) != len(ACCELERATOR.findall(text)):
        faults.append(f"{where}: the accelerator differs in '{text}'")
    if source[len(source.rstrip()):] != text[len(text.rstrip()):]:
        faults.append(f"{where}: the trailing space differs in '{text}'")
    if isolating:
        faults += [f"{where}: {fault} in '{shown(text)}'" for fault in isolation_faults(text)]
    return faults


def faults_of(ts, language, listed, unfinished):
    faults = []
    root = ElementTree.parse(ts).getroot()
    isolating = right_to_left(root)
    messages = list(root.iter("message"))
    first = messages[0] if messages else None
    if first is None or not (first.findtext("translatorcomment") or "").startswith(REVIEWER):
        faults.append(f"its first message does not say '{REVIEWER} ...'")
    for message in messages:
        source = message.findtext("source") or ""
        translation = message.find("translation")
        kind = translation.get("type") if translation is not None else "missing"
        text = (translation.text or "") if translation is not None else ""
        where = f"'{source}'"
        if kind in ("vanished", "obsolete"):
            faults.append(f"{where} is no longer in the program")
            continue
        if kind == "unfinished":
            unfinished.add((language, source))
            if (language, source) not in listed:
                faults.append(f"{where} is unfinished and not listed in unfinished.txt")
            continue
        if not text.strip():
            faults.append(f"{where} has an empty translation")
            continue
        faults += kept_faults(where, source, text, isolating)
    return faults


def main():
    lupdate, source_list, folder = sys.argv[1], Path(sys.argv[2]), Path(sys.argv[3])
    options = sys.argv[4:]
    sources = [line for line in source_list.read_text().splitlines() if line]
    originals = sorted(folder.glob("brenvik_*.ts"))
    if not originals:
        print("no translations in", folder)
        return 1
    listed = listed_unfinished(folder)
    unfinished = set()
    faults = []
    with tempfile.TemporaryDirectory() as scratch:
        copies = []
        for original in originals:
            copy = Path(scratch) / original.name
            shutil.copy(original, copy)
            copies.append(copy)
        subprocess.run([lupdate, "-silent", *options, *sources, "-ts", *map(str, copies)],
                       check=True)
        for copy in copies:
            language = copy.stem.removeprefix("brenvik_")
            faults += [f"{copy.name}: {fault}" for fault in faults_of(copy, language, listed, unfinished)]
    faults += [f"unfinished.txt lists '{source}' ({language}), which is not unfinished"
               for language, source in sorted(listed - unfinished)]
    for fault in faults:
        print(fault)
    if faults:
        return 1
    print(f"translations_complete: {len(originals)} languages checked, each complete")
    return 0


if __name__ == "__main__":
    sys.exit(main())

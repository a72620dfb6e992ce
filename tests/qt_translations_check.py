#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks the program's own translations of Qt's words (translations/qt/qt_<code>.ts): one file
for Greek and for every language of the program but English, each with the same phrases as the
others (the same contexts, sources and disambiguations), every phrase translated, every %1,
accelerator and trailing space kept, the first message naming who may review the file, and in a
right-to-left language every placeholder kept apart in an isolate, by the same rules as the
program's own translations. Each phrase must also be one of Qt's, as the system's own catalogs
of Qt's translations name it (a context or a source mistyped would never be asked for).

Usage: qt_translations_check.py <translations folder> <lconvert> <qtpaths>
"""
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree
from pathlib import Path

from translations_check import REVIEWER, kept_faults, right_to_left

NATIVE = "el"
# Languages whose Qt words need no translation of ours.
UNTRANSLATED = {"en"}


def phrase_name(key):
    context, source, comment = key
    return f"{context} '{source}'" + (f" ({comment})" if comment else "")


def messages_of(root):
    """(context, source, disambiguation) -> the translation element, in the file's order."""
    messages = {}
    duplicates = []
    for context in root.iter("context"):
        name = context.findtext("name") or ""
        for message in context.iter("message"):
            key = (name, message.findtext("source") or "", message.findtext("comment") or "")
            if key in messages:
                duplicates.append(key)
            messages[key] = message
    return messages, duplicates


def translation_faults(key, message, isolating):
    source = key[1]
    translation = message.find("translation")
    kind = translation.get("type") if translation is not None else "missing"
    text = (translation.text or "") if translation is not None else ""
    where = phrase_name(key)
    if kind in ("unfinished", "vanished", "obsolete", "missing"):
        return [f"{where} is {kind}"]
    if not text.strip():
        return [f"{where} has an empty translation"]
    return kept_faults(where, source, text, isolating)


def file_faults(path, language):
    root = ElementTree.parse(path).getroot()
    faults = []
    if root.get("language") != language:
        faults.append(f"its language is '{root.get('language')}', not '{language}'")
    messages, duplicates = messages_of(root)
    faults += [f"{phrase_name(key)} is there twice" for key in duplicates]
    first = next(iter(messages.values()), None)
    if first is None or not (first.findtext("translatorcomment") or "").startswith(REVIEWER):
        faults.append(f"its first message does not say '{REVIEWER} ...'")
    isolating = right_to_left(root)
    for key, message in messages.items():
        faults += translation_faults(key, message, isolating)
    return set(messages), faults


def qt_phrases(lconvert, qtpaths):
    """Every (context, source) of the system's catalogs of Qt's own words, each of which holds
    the phrases its translators finished."""
    catalogs = Path(subprocess.run([qtpaths, "--query", "QT_INSTALL_TRANSLATIONS"], check=True,
                                   capture_output=True, text=True).stdout.strip())
    phrases = set()
    with tempfile.TemporaryDirectory() as scratch:
        for catalog in sorted(catalogs.glob("qtbase_*.qm")):
            ts = Path(scratch) / (catalog.stem + ".ts")
            subprocess.run([lconvert, "-i", str(catalog), "-of", "ts", "-o", str(ts)], check=True)
            phrases |= {key[:2] for key in messages_of(ElementTree.parse(ts).getroot())[0]}
    return catalogs, phrases


def main():
    folder, lconvert, qtpaths = Path(sys.argv[1]), sys.argv[2], sys.argv[3]
    files = {path.stem.removeprefix("qt_"): path for path in sorted((folder / "qt").glob("qt_*.ts"))}
    program = {path.stem.removeprefix("brenvik_") for path in folder.glob("brenvik_*.ts")}
    faults = [f"qt/qt_{language}.ts is missing: Qt's dialogs would be in English there"
              for language in sorted((program | {NATIVE}) - UNTRANSLATED - set(files))]
    phrases = {}
    for language, path in files.items():
        phrases[language], found = file_faults(path, language)
        faults += [f"{path.name}: {fault}" for fault in found]
    every = set().union(*phrases.values()) if phrases else set()
    for language, own in phrases.items():
        faults += [f"qt_{language}.ts lacks {phrase_name(key)}, which "
                   f"{', '.join(sorted(other for other in phrases if key in phrases[other]))} have"
                   for key in sorted(every - own)]
    catalogs, qt = qt_phrases(lconvert, qtpaths)
    if not qt:
        faults.append(f"no catalog of Qt's words in {catalogs} to check the phrases against")
    else:
        faults += [f"{phrase_name(key)} is not one of Qt's phrases (no catalog in {catalogs} has it)"
                   for key in sorted(every) if key[:2] not in qt]
    for fault in faults:
        print(fault)
    if faults or not files:
        return 1
    print(f"qt_translations_complete: {len(files)} languages, {len(every)} phrases each, "
          "every one translated")
    return 0


if __name__ == "__main__":
    sys.exit(main())

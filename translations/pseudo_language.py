#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Turns a gathered .ts file into the test builds' made-up language: every text wrapped in
"[~" and "~]", its placeholders and accelerators kept, so that a text read without the markers
is one the translations do not reach."""
import sys
import xml.etree.ElementTree as ElementTree

OPEN, CLOSE = "[~", "~]"


def main(source, target):
    tree = ElementTree.parse(source)
    root = tree.getroot()
    root.set("language", "qps")
    for message in root.iter("message"):
        translation = message.find("translation")
        if translation is None:
            translation = ElementTree.SubElement(message, "translation")
        translation.attrib.pop("type", None)
        translation.text = OPEN + message.findtext("source", "") + CLOSE
    tree.write(target, encoding="utf-8", xml_declaration=True)


if __name__ == "__main__":
    main(*sys.argv[1:3])

#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks how the program's source files include one another.

- No include cycle between files: a unit is a header with its source file, and the units'
  includes form no cycle, of two or of more.
- The rooms (the folders that are one library each) include one another one way only.
- Only the platform room uses X11's libraries or Qt's private headers, in its code and in its
  build file.

Run from anywhere: include_structure.py SOURCE_DIR. Prints what is wrong and exits 1, or 0.
"""

import pathlib
import re
import sys

ROOMS = ["app", "forms", "worksheet", "workbench", "toolkit/sound", "toolkit/services", "toolkit/pictures",
         "toolkit/controls", "toolkit/devices", "toolkit/accessibility", "toolkit/platform",
         "toolkit/language"]
PLATFORM_ROOM = "toolkit/platform"
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.MULTILINE)
PLATFORM_HEADER = re.compile(r"^(xcb/|X11/)|/private/|_p\.h$")
PLATFORM_LINK = re.compile(r"GuiPrivate|WidgetsPrivate|CorePrivate|XCB|X11")


def sources(root):
    files = []
    for room in ROOMS:
        files += sorted((root / room).glob("*.h")) + sorted((root / room).glob("*.cpp"))
    return files


def unit_of(path, root):
    return str(path.relative_to(root).with_suffix(""))


def room_of(unit):
    return unit.rsplit("/", 1)[0]


def find_cycle(graph):
    """One cycle of the graph as a list of its nodes, or None."""
    state = {}
    stack = []

    def visit(node):
        state[node] = "open"
        stack.append(node)
        for successor in sorted(graph.get(node, ())):
            if state.get(successor) == "open":
                return stack[stack.index(successor):] + [successor]
            if successor not in state:
                found = visit(successor)
                if found:
                    return found
        stack.pop()
        state[node] = "done"
        return None

    for node in sorted(graph):
        if node not in state:
            found = visit(node)
            if found:
                return found
    return None


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".").resolve()
    files = sources(root)
    units_by_header = {path.name: unit_of(path, root) for path in files if path.suffix == ".h"}
    units = {}
    rooms = {}
    faults = []
    for path in files:
        unit = unit_of(path, root)
        units.setdefault(unit, set())
        for kind, name in INCLUDE.findall(path.read_text(encoding="utf-8")):
            if PLATFORM_HEADER.search(name) and room_of(unit) != PLATFORM_ROOM:
                faults.append(f"{path.relative_to(root)} includes <{name}>: platform code "
                              f"belongs in {PLATFORM_ROOM}")
            target = units_by_header.get(pathlib.PurePath(name).name) if kind == '"' else None
            if target and target != unit:
                units[unit].add(target)
                if room_of(target) != room_of(unit):
                    rooms.setdefault(room_of(unit), set()).add(room_of(target))

    cycle = find_cycle(units)
    if cycle:
        faults.append("include cycle between files: " + " -> ".join(cycle))
    cycle = find_cycle(rooms)
    if cycle:
        faults.append("the rooms include one another both ways: " + " -> ".join(cycle))
    for room in ROOMS:
        build = root / room / "CMakeLists.txt"
        if room != PLATFORM_ROOM and PLATFORM_LINK.search(build.read_text(encoding="utf-8")):
            faults.append(f"{build.relative_to(root)} links platform libraries: only "
                          f"{PLATFORM_ROOM} may")

    for fault in faults:
        print(fault)
    if not faults:
        print(f"{len(units)} units in {len(ROOMS)} rooms: no include cycle, rooms one way, "
              f"platform code in {PLATFORM_ROOM} only")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())

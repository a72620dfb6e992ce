#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks that every source file of the project names its licence in an SPDX line near its top.

Run: licence_headers.py SOURCE_DIR [--add]. With --add, writes the line into the files that lack
it, in the comment form of each kind of file, after a first line that must stay first (#!, <?xml).
Prints the files without it and exits 1, or 0.
"""

import pathlib
import sys

LICENCE = "GPL-3.0-or-later"
# The AppStream metadata is CC0, as software centres require of it.
OWN_LICENCE = {"data/io.github.brenvik.brenvik.metainfo.xml": "CC0-1.0"}
# The npm registry's packages that the browser tests install, and the staged copies of the
# builds, are not the project's sources.
SKIPPED_FOLDERS = {".git", "corpus", "regressions", "node_modules", "dist"}
COMMENT = {
    ".cpp": "// {}", ".h": "// {}", ".py": "# {}", ".sh": "# {}", ".cmake": "# {}",
    ".txt": "# {}", ".ui": "<!-- {} -->", ".xml": "<!-- {} -->", ".desktop": "# {}",
    ".1": '.\\" {}',
    ".nsi": "; {}", ".js": "// {}", ".html": "<!-- {} -->", ".conf": "# {}",
}
BY_NAME = {"run": "# {}", "rules": "# {}", "htaccess": "# {}"}
NAMED_FILES = {".ci/run", "debian/rules", "web/htaccess"}


def source_files(root):
    for path in sorted(root.rglob("*")):
        relative = path.relative_to(root)
        parts = relative.parts
        if not path.is_file() or any(p in SKIPPED_FOLDERS or p.startswith("build") for p in parts):
            continue
        if path.suffix == ".txt" and path.name != "CMakeLists.txt":
            continue
        if path.suffix in COMMENT or str(relative) in NAMED_FILES:
            yield path


def identifier(root, path):
    return "SPDX-License-Identifier: " + OWN_LICENCE.get(str(path.relative_to(root)), LICENCE)


def add(root, path):
    lines = path.read_text(encoding="utf-8").splitlines(keepends=True)
    form = COMMENT.get(path.suffix) or BY_NAME[path.name]
    line = form.format(identifier(root, path)) + "\n"
    keep_first = bool(lines) and (lines[0].startswith("#!") or lines[0].startswith("<?xml"))
    at = 1 if keep_first else 0
    lines.insert(at, line)
    path.write_text("".join(lines), encoding="utf-8")


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".").resolve()
    adding = "--add" in sys.argv
    missing = []
    count = 0
    for path in source_files(root):
        count += 1
        head = path.read_text(encoding="utf-8").splitlines()[:3]
        if any(identifier(root, path) in line for line in head):
            continue
        if adding:
            add(root, path)
        else:
            missing.append(str(path.relative_to(root)))
    for name in missing:
        print(f"{name}: no SPDX licence line in its first three lines")
    if not missing:
        print(f"{count} source files name their licence")
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Makes the Windows program icon (.ico) from the program's PNG icons, one image per size.

Usage: make_icon.py OUTPUT.ico ICON.png...  Each PNG is stored as it is; Windows reads PNG
images inside an icon file at every size, and 256 is written as 0 in the directory.
"""
import struct
import sys


def png_size(data):
    if data[:8] != b"\x89PNG\r\n\x1a\n" or data[12:16] != b"IHDR":
        sys.exit("not a PNG file")
    return struct.unpack(">II", data[16:24])


def main():
    output, pictures = sys.argv[1], sys.argv[2:]
    images = []
    for path in pictures:
        with open(path, "rb") as file:
            data = file.read()
        width, height = png_size(data)
        if width > 256 or height > 256:
            sys.exit(f"{path}: an icon image is at most 256 pixels")
        images.append((width, height, data))
    images.sort(key=lambda image: image[0])
    header = struct.pack("<HHH", 0, 1, len(images))
    offset = len(header) + 16 * len(images)
    directory = b""
    for width, height, data in images:
        directory += struct.pack("<BBBBHHII", width % 256, height % 256, 0, 0, 1, 32,
                                 len(data), offset)
        offset += len(data)
    with open(output, "wb") as file:
        file.write(header + directory + b"".join(data for _, _, data in images))


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Finds the laboratory window's client area in a screenshot (a binary PPM on stdin).

The white workbench is 540 pixels wide and starts 36 pixels to the right of the window's left
edge, at its top: its top row is the first row with a run of exactly 540 white pixels. Prints
the client area's left, top, width and height; exits 1 when there is none.
"""
import sys

WHITE = b"\xff\xff\xff"
BENCH_WIDTH = 540
PANEL_WIDTH = 36


def read_ppm(stream):
    data = stream.read()
    magic, size, depth, pixels = data.split(b"\n", 3)
    if magic != b"P6" or depth != b"255":
        sys.exit("not an 8-bit binary PPM")
    width, height = map(int, size.split())
    return width, height, pixels


def white_at(pixels, width, x, y):
    offset = 3 * (width * y + x)
    return pixels[offset:offset + 3] == WHITE


def bench_top_left(width, height, pixels):
    run = WHITE * BENCH_WIDTH
    for y in range(height):
        row = pixels[3 * width * y:3 * width * (y + 1)]
        start = row.find(run)
        while start >= 0:
            x = start // 3
            if start % 3 == 0 and not (x > 0 and white_at(pixels, width, x - 1, y)) and not (
                    x + BENCH_WIDTH < width and white_at(pixels, width, x + BENCH_WIDTH, y)):
                return x, y
            start = row.find(run, start + 1)
    return None


def main():
    width, height, pixels = read_ppm(sys.stdin.buffer)
    found = bench_top_left(width, height, pixels)
    if not found:
        sys.exit(1)
    x, y = found
    # The bench's height: white straight down from its top, away from the bin in its corner.
    down = 0
    while y + down < height and white_at(pixels, width, x + 100, y + down):
        down += 1
    print(x - PANEL_WIDTH, y, PANEL_WIDTH + BENCH_WIDTH, down)


if __name__ == "__main__":
    main()

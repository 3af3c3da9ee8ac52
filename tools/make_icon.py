#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

"""Draws the window icon shared by Kestrum and Parabix and writes it out.

The icon is a small window: a title bar, a white client area with "1+2" in
the corner and a parabola over a pair of axes. It is drawn three times, as a
Windows icon of 32 x 32 pixels in 2 colours, 32 x 32 in 16 colours and
16 x 16 in 16 colours (palette bitmaps with an AND mask), and the two
16-colour images are also written as PNG files for the freedesktop icon theme
and for Qt's window icon.

For Explorer and high-resolution screens the icon file also holds the same
pictures enlarged pixel for pixel, so that they keep their sharp edges:
48 x 48 (the 16-pixel drawing three times over, a 32-bit bitmap with alpha)
and 256 x 256 (the 32-pixel drawing eight times over, stored as PNG, as
Windows expects at that size). The 32-pixel drawing enlarged two and four
times is written as PNG for the 64x64 and 128x128 theme folders.

Run it by hand after changing the drawing; the build uses the files it wrote:
    python3 tools/make_icon.py
The icon file is packed by icotool (Debian package icoutils).
"""

import os
import struct
import subprocess
import tempfile
import zlib

# The icon files live where the build takes them from: the window icon's two
# sizes with the start-up code that builds them into the programs, the rest
# with the packages.
SOURCE_ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
ICON_DIR = os.path.join(SOURCE_ROOT, "packaging", "icon")
WINDOW_ICON_DIR = os.path.join(SOURCE_ROOT, "common", "startup", "icon")

# The Windows 16-colour palette, index -> (red, green, blue).
VGA16 = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]

BLACK, DARK_RED, NAVY, SILVER, GREY, RED, WHITE = 0, 1, 4, 7, 8, 9, 15

# Digits and plus sign, 3 x 5 pixels each.
GLYPHS = {
    "1": [".#.", "##.", ".#.", ".#.", "###"],
    "2": ["##.", "..#", ".#.", "#..", "###"],
    "+": ["...", ".#.", "###", ".#.", "..."],
}

TRANSPARENT = None


class Canvas:
    def __init__(self, size):
        self.size = size
        self.pixels = [[TRANSPARENT] * size for _ in range(size)]

    def put(self, x, y, colour):
        if 0 <= x < self.size and 0 <= y < self.size:
            self.pixels[y][x] = colour

    def fill(self, left, top, right, bottom, colour):
        for y in range(top, bottom + 1):
            for x in range(left, right + 1):
                self.put(x, y, colour)

    def frame(self, left, top, right, bottom, colour):
        for x in range(left, right + 1):
            self.put(x, top, colour)
            self.put(x, bottom, colour)
        for y in range(top, bottom + 1):
            self.put(left, y, colour)
            self.put(right, y, colour)

    def text(self, x, y, text, colour):
        for glyph in text:
            for row, line in enumerate(GLYPHS[glyph]):
                for col, mark in enumerate(line):
                    if mark == "#":
                        self.put(x + col, y + row, colour)
            x += 4

    def parabola(self, vertex_x, vertex_y, half_width, rise, colour):
        """A parabola that climbs `rise` pixels from its vertex over
        `half_width` columns on either side, drawn without gaps: where it
        climbs more than a pixel between two columns, the outer column gets
        the vertical run."""
        def height(dx):
            return vertex_y - round(rise * dx * dx / (half_width * half_width))

        for dx in range(-half_width, half_width + 1):
            inner = dx - 1 if dx > 0 else dx + 1
            top, bottom = height(dx), height(inner) if dx else height(dx)
            for y in range(top, max(top, bottom - 1) + 1):
                self.put(vertex_x + dx, y, colour)


def window_32(mono):
    """The 32-pixel drawing; `mono` draws it in black and white only."""
    def ink(colour):
        return BLACK if mono else colour

    c = Canvas(32)
    c.fill(2, 3, 29, 28, WHITE)
    c.frame(1, 2, 30, 29, BLACK)
    c.fill(2, 3, 29, 7, ink(NAVY))
    c.fill(25, 4, 28, 6, WHITE if mono else SILVER)  # close box
    c.put(26, 5, BLACK)
    c.put(27, 5, BLACK)
    c.text(4, 10, "1+2", ink(DARK_RED))
    # Axes: grey in colour, dotted in black and white so the curve stands out.
    for x in range(3, 29):
        if not mono or x % 2:
            c.put(x, 24, ink(GREY))
    for y in range(9, 28):
        if not mono or y % 2:
            c.put(22, y, ink(GREY))
    c.parabola(22, 26, 5, 15, ink(RED))
    return c


def window_16():
    c = Canvas(16)
    c.fill(1, 2, 14, 14, WHITE)
    c.frame(0, 1, 15, 15, BLACK)
    c.fill(1, 2, 14, 4, NAVY)
    c.put(13, 3, SILVER)
    for x in range(1, 15):
        c.put(x, 12, GREY)
    for y in range(5, 15):
        c.put(8, y, GREY)
    c.parabola(8, 13, 4, 8, RED)
    return c


def enlarged(canvas, factor):
    """The canvas with every pixel made a factor x factor block."""
    big = Canvas(canvas.size * factor)
    for y, row in enumerate(canvas.pixels):
        for x, p in enumerate(row):
            big.fill(x * factor, y * factor, x * factor + factor - 1, y * factor + factor - 1, p)
    return big


def png(canvas):
    raw = bytearray()
    for row in canvas.pixels:
        raw.append(0)  # filter: none
        for p in row:
            raw += bytes((0, 0, 0, 0)) if p is None else bytes(VGA16[p] + (255,))

    def chunk(kind, body):
        return (struct.pack(">I", len(body)) + kind + body
                + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))

    header = struct.pack(">IIBBBBB", canvas.size, canvas.size, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
            + chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))


def write(name, data, folder=ICON_DIR):
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data)


def write_ico(name, images):
    """images: list of (canvas, bits); bits 1 or 4 for a palette bitmap with
    an AND mask, 32 for a bitmap with alpha, "png" for an entry stored as PNG.
    Packed by icotool (Debian package icoutils), each image given as PNG."""
    with tempfile.TemporaryDirectory() as work:
        args = ["icotool", "--create", "--output", os.path.join(ICON_DIR, name)]
        for number, (canvas, bits) in enumerate(images):
            path = os.path.join(work, "%d.png" % number)
            with open(path, "wb") as f:
                f.write(png(canvas))
            args += ["--raw=" + path] if bits == "png" else ["--bit-depth=%d" % bits, path]
        subprocess.run(args, check=True)


def main():
    mono32, colour32, colour16 = window_32(True), window_32(False), window_16()
    write_ico("app-icon.ico", [(mono32, 1), (colour32, 4), (colour16, 4),
                               (enlarged(colour16, 3), 32), (enlarged(colour32, 8), "png")])
    write("app-icon-32.png", png(colour32), WINDOW_ICON_DIR)
    write("app-icon-16.png", png(colour16), WINDOW_ICON_DIR)
    write("app-icon-64.png", png(enlarged(colour32, 2)))
    write("app-icon-128.png", png(enlarged(colour32, 4)))


if __name__ == "__main__":
    main()

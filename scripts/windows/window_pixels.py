#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

"""Looks at an X window's pixels, for checks of programs seen from outside:

    window_pixels.py png <window-id|root> <out.png>
        saves the window as a PNG file
    window_pixels.py ink <window-id|root> <left> <top> <right> <bottom>
        prints "pixels=N longest_row=R longest_column=C" for the rectangle
        (window coordinates, inclusive): how many pixels differ from the
        rectangle's most common colour (its background), and the most such
        pixels in any one row and in any one column

The window is read with xwd (Debian package x11-apps); standard library only.
"""

import collections
import struct
import subprocess
import sys
import zlib


def capture(window):
    args = ["xwd", "-silent"] + (["-root"] if window == "root" else ["-id", window])
    data = subprocess.run(args, check=True, stdout=subprocess.PIPE).stdout
    header = struct.unpack_from(">25I", data)
    header_size, _, pixmap_format, _, width, height = header[:6]
    byte_order, bits_per_pixel, bytes_per_line = header[7], header[11], header[12]
    masks = header[14:17]
    ncolors = header[19]
    if pixmap_format != 2 or bits_per_pixel not in (24, 32):
        raise SystemExit("window_pixels: unsupported xwd image (format %d, %d bpp)"
                         % (pixmap_format, bits_per_pixel))
    start = header_size + 12 * ncolors
    step = bits_per_pixel // 8
    order = "<" if byte_order == 0 else ">"
    shifts = [(m & -m).bit_length() - 1 for m in masks]
    rows = []
    for y in range(height):
        line = data[start + y * bytes_per_line:start + y * bytes_per_line + width * step]
        row = []
        for x in range(width):
            chunk = line[x * step:x * step + step]
            value = int.from_bytes(chunk, "little" if order == "<" else "big")
            row.append(tuple((value & m) >> s for m, s in zip(masks, shifts)))
        rows.append(row)
    return rows


def write_png(rows, path):
    raw = bytearray()
    for row in rows:
        raw.append(0)
        for pixel in row:
            raw += bytes(pixel)

    def chunk(kind, body):
        return (struct.pack(">I", len(body)) + kind + body
                + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))

    header = struct.pack(">IIBBBBB", len(rows[0]), len(rows), 8, 2, 0, 0, 0)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
                + chunk(b"IDAT", zlib.compress(bytes(raw), 6)) + chunk(b"IEND", b""))


def ink(rows, left, top, right, bottom):
    bottom = min(bottom, len(rows) - 1)
    right = min(right, len(rows[0]) - 1)
    area = [row[left:right + 1] for row in rows[top:bottom + 1]]
    background = collections.Counter(p for row in area for p in row).most_common(1)[0][0]
    marked = [[p != background for p in row] for row in area]
    pixels = sum(sum(row) for row in marked)
    longest_row = max((sum(row) for row in marked), default=0)
    longest_column = max((sum(col) for col in zip(*marked)), default=0)
    return pixels, longest_row, longest_column


def main():
    if len(sys.argv) == 4 and sys.argv[1] == "png":
        write_png(capture(sys.argv[2]), sys.argv[3])
    elif len(sys.argv) == 7 and sys.argv[1] == "ink":
        left, top, right, bottom = (int(v) for v in sys.argv[3:])
        pixels, longest_row, longest_column = ink(capture(sys.argv[2]), left, top, right, bottom)
        print("pixels=%d longest_row=%d longest_column=%d" % (pixels, longest_row, longest_column))
    else:
        raise SystemExit(__doc__)


if __name__ == "__main__":
    main()

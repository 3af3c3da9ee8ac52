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

The window is read with xwd (Debian package x11-apps) and ImageMagick's
convert (Debian package imagemagick).
"""

import collections
import re
import subprocess
import sys


def xwd(window):
    """The window's picture as xwd writes it."""
    args = ["xwd", "-silent"] + (["-root"] if window == "root" else ["-id", window])
    return subprocess.run(args, check=True, stdout=subprocess.PIPE).stdout


def capture(window):
    """The window's pixels: rows of (red, green, blue), read by ImageMagick
    from xwd's picture as a binary PPM."""
    ppm = subprocess.run(["convert", "xwd:-", "-strip", "-depth", "8", "ppm:-"],
                         input=xwd(window), check=True, stdout=subprocess.PIPE).stdout
    # "P6", the width, the height and the largest value, each after blanks,
    # then one blank and the pixels.
    header = re.match(rb"P6\s+(\d+)\s+(\d+)\s+\d+\s", ppm)
    width, height = int(header[1]), int(header[2])
    pixels = ppm[header.end():]
    return [[tuple(pixels[(y * width + x) * 3:(y * width + x) * 3 + 3]) for x in range(width)]
            for y in range(height)]


def write_png(rows, path):
    """Saves pixel rows as capture gives them as a PNG file, through
    ImageMagick from a binary PPM."""
    header = b"P6 %d %d 255\n" % (len(rows[0]), len(rows))
    pixels = bytes(value for row in rows for pixel in row for value in pixel)
    subprocess.run(["convert", "ppm:-", "png:" + path], input=header + pixels, check=True)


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
        subprocess.run(["convert", "xwd:-", "png:" + sys.argv[3]], input=xwd(sys.argv[2]),
                       check=True)
    elif len(sys.argv) == 7 and sys.argv[1] == "ink":
        left, top, right, bottom = (int(v) for v in sys.argv[3:])
        pixels, longest_row, longest_column = ink(capture(sys.argv[2]), left, top, right, bottom)
        print("pixels=%d longest_row=%d longest_column=%d" % (pixels, longest_row, longest_column))
    else:
        raise SystemExit(__doc__)


if __name__ == "__main__":
    main()

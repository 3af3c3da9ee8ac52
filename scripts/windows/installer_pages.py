#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors
"""Walks the pages of a setup or uninstaller under Wine with the keyboard, as
a user does, takes a picture of each, and checks that each shows Chinese:

    installer_pages.py walk <out-dir> <label> [--ask-to-cancel] [--fit-only] <command...>
        starts the command (e.g. wine C:\\setup.exe) and, on the X server in
        $DISPLAY, waits for its window; on each page waits until it stands
        still, saves it as <out-dir>/<label>-<n>.png and presses Enter, until
        no window is left (a page that goes on changing, such as a progress
        page, is taken as it is and left to move on by itself). With
        --ask-to-cancel, presses Esc on the first page and takes the box that
        asks whether to cancel as the next picture, answered No (N).
        Fails when a page holds no Chinese glyph or shows boxes; with
        --fit-only, only when a text does not fit (a prefix not made under a
        Chinese locale, where Wine draws the pages' Chinese as boxes).
    installer_pages.py window <window> <out.png>
        saves the picture of one window once it stands still, and fails when
        it holds no Chinese glyph or shows boxes (a dialog of a program, such
        as a save dialog).
    installer_pages.py box <out.png> <key> <command...>
        starts the command, waits for the first window it shows (a box of
        the setup or the uninstaller: one not shown before), checks it as a
        page, presses the key (e.g. Escape, n), and prints the command's exit
        code once it has ended.
    installer_pages.py build-probes <dir>
        builds check_installer_text_fit.exe and its hook DLL, and
        hold_file_in_use.exe (from tests/packaging/) into <dir> with MinGW-w64,
        and prints the first one's path.

With INSTALLER_TEXT_FIT set to that program, `walk` and `box` also measure
every text on each page that stands still (and on each box) against its
control, in the program's own process (check_installer_text_fit.exe, run
under Wine), write what it measured to <label>-<n>-text-fit.txt, and fail
naming the page, the control and both sizes when a text does not fit.

Whatever pages the program has are walked: nothing here knows their texts.
A Chinese glyph is told by its shape in the picture: a cluster of dark
strokes about as wide as high, crossed three times or more both along some
row and along some column (Latin letters and digits are crossed at most twice
one way), and not a hollow rectangle. A box is such a hollow rectangle of a
glyph's size, a missing glyph as Wine draws it; a page shows boxes when two or
more of them stand in one line.

Needs xdotool, xwd and ImageMagick (window_pixels.py), and for build-probes
x86_64-w64-mingw32-gcc; standard library otherwise.
"""

import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import window_pixels  # noqa: E402

DEADLINE = float(os.environ.get("SMOKE_DEADLINE", "60"))
POLL = 0.25


def dark_mask(rows):
    return [[(r * 299 + g * 587 + b * 114) < 190000 for (r, g, b) in row] for row in rows]


def components(mask):
    """Connected sets of dark pixels (8-neighbours), as lists of (x, y)."""
    height, width = len(mask), len(mask[0])
    seen = [[False] * width for _ in range(height)]
    found = []
    for y in range(height):
        for x in range(width):
            if not mask[y][x] or seen[y][x]:
                continue
            stack, pixels = [(x, y)], []
            seen[y][x] = True
            while stack:
                px, py = stack.pop()
                pixels.append((px, py))
                for ny in (py - 1, py, py + 1):
                    for nx in (px - 1, px, px + 1):
                        if 0 <= ny < height and 0 <= nx < width and mask[ny][nx] \
                                and not seen[ny][nx]:
                            seen[ny][nx] = True
                            stack.append((nx, ny))
            found.append(pixels)
    return found


def box_of(pixels):
    xs = [p[0] for p in pixels]
    ys = [p[1] for p in pixels]
    return min(xs), min(ys), max(xs), max(ys)


def runs(values):
    """How many runs of True the sequence holds."""
    count, before = 0, False
    for value in values:
        if value and not before:
            count += 1
        before = value
    return count


def glyph_clusters(mask):
    """Dark components of text size merged into glyphs: those whose columns
    overlap and whose rows overlap or nearly touch."""
    boxes = [box_of(c) for c in components(mask) if len(c) >= 2]
    boxes = [b for b in boxes if b[2] - b[0] < 48 and b[3] - b[1] < 48]
    merged = True
    while merged:
        merged = False
        result = []
        for b in boxes:
            for i, a in enumerate(result):
                if b[0] <= a[2] and a[0] <= b[2] and b[1] <= a[3] + 2 and a[1] <= b[3] + 2:
                    result[i] = (min(a[0], b[0]), min(a[1], b[1]), max(a[2], b[2]),
                                 max(a[3], b[3]))
                    merged = True
                    break
            else:
                result.append(b)
        boxes = result
    return boxes


def is_hollow_rectangle(mask, box):
    left, top, right, bottom = box
    width, height = right - left + 1, bottom - top + 1
    if width < 5 or height < 8 or width > 40 or height > 40:
        return False
    edge = [mask[top][x] for x in range(left, right + 1)] + \
           [mask[bottom][x] for x in range(left, right + 1)] + \
           [mask[y][left] for y in range(top, bottom + 1)] + \
           [mask[y][right] for y in range(top, bottom + 1)]
    inside = [mask[y][x] for y in range(top + 2, bottom - 1) for x in range(left + 2, right - 1)]
    return sum(edge) >= 0.9 * len(edge) and not any(inside)


def is_chinese_glyph(mask, box):
    left, top, right, bottom = box
    width, height = right - left + 1, bottom - top + 1
    if width < 7 or height < 7 or width > 40 or height > 40:
        return False
    if abs(width - height) > 0.4 * max(width, height):
        return False
    if is_hollow_rectangle(mask, box):
        return False
    across = max(runs(mask[y][left:right + 1]) for y in range(top, bottom + 1))
    down = max(runs([mask[y][x] for y in range(top, bottom + 1)]) for x in range(left, right + 1))
    return across >= 3 and down >= 3


def verdict(rows):
    """(number of Chinese glyphs, number of boxes standing in a line with
    another box)."""
    mask = dark_mask(rows)
    clusters = glyph_clusters(mask)
    chinese = sum(1 for c in clusters if is_chinese_glyph(mask, c))
    boxes = [c for c in clusters if is_hollow_rectangle(mask, c)]
    in_line = sum(1 for a in boxes
                  if any(b is not a and abs(a[1] - b[1]) <= 1 and abs(a[3] - b[3]) <= 1
                         for b in boxes))
    return chinese, in_line


def problems_of(rows, name):
    chinese, boxes = verdict(rows)
    print("installer-pages: %s: %d Chinese glyphs, %d boxes" % (name, chinese, boxes),
          file=sys.stderr)
    found = []
    if chinese < 3:
        found.append("%s holds no Chinese text (%d glyphs)" % (name, chinese))
    if boxes:
        found.append("%s shows %d boxes for missing glyphs" % (name, boxes))
    return found


def xdotool(*args):
    result = subprocess.run(["xdotool"] + list(args), stdout=subprocess.PIPE,
                            stderr=subprocess.DEVNULL, text=True)
    return result.stdout.split()


def top_window():
    """The window shown last of those of dialog size, or None."""
    for window in reversed(xdotool("search", "--onlyvisible", "--name", ".")):
        geometry = subprocess.run(["xdotool", "getwindowgeometry", "--shell", window],
                                  stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                                  text=True).stdout
        values = dict(line.split("=", 1) for line in geometry.split() if "=" in line)
        if int(values.get("WIDTH", 0)) >= 150 and int(values.get("HEIGHT", 0)) >= 80:
            return window
    return None


def press(window, key):
    xdotool("windowfocus", "--sync", window)
    xdotool("key", key)


def another_page(rows, last_saved):
    """Whether the picture shows another page than `last_saved`: more than a
    line of text has changed (a page's own figures, such as the free space,
    may change while it is shown)."""
    if last_saved is None:
        return True
    if len(rows) != len(last_saved) or len(rows[0]) != len(last_saved[0]):
        return True
    changed = sum(1 for row, old in zip(rows, last_saved) for a, b in zip(row, old) if a != b)
    return changed > 0.02 * len(rows) * len(rows[0])


def settled_page(last_saved, until, first=False):
    """Waits for a window whose picture differs from `last_saved` and then
    stays the same over two looks (but for a caret), or goes on changing over three (a page at
    work, such as the progress page); returns (window, rows, settled), or
    (None, None, False) once no window has been seen for three seconds or at
    the deadline. The `first` page of a program may take longer than three
    seconds to appear: for it only the deadline counts."""
    before, gone_since, changes = None, time.monotonic(), 0
    while time.monotonic() < until:
        window = top_window()
        if window is None:
            if not first and time.monotonic() - gone_since > 3:
                return None, None, False
            before, changes = None, 0
        else:
            gone_since = time.monotonic()
            try:
                rows = window_pixels.capture(window)
            except subprocess.CalledProcessError:
                rows = None
            new = rows is not None and another_page(rows, last_saved)
            if new and before is not None and window == before[0]:
                # A blinking caret (in the licence text) leaves a page as it is.
                if not another_page(rows, before[1]):
                    return window, rows, True
                changes += 1
                if changes >= 3:
                    return window, rows, False
            else:
                changes = 0
            before = (window, rows)
        time.sleep(POLL)
    return None, None, False


def still_picture(window):
    """The window's picture once it stands still over two looks (a dialog
    may still be drawing or filling a list when it shows), or the last one
    at the deadline."""
    until, before = time.monotonic() + DEADLINE, None
    while True:
        rows = window_pixels.capture(window)
        if rows == before or time.monotonic() > until:
            return rows
        before = rows
        time.sleep(POLL)


PROBES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests",
                      "packaging")


def build_probes(out_dir):
    os.makedirs(out_dir, exist_ok=True)

    def build(source, target, *options):
        subprocess.run(["x86_64-w64-mingw32-gcc", "-O2", "-Wall", "-Wextra", "-Werror",
                        os.path.join(PROBES, source), "-o", os.path.join(out_dir, target),
                        "-luser32", "-lgdi32"] + list(options), check=True)

    build("check_installer_text_fit.c", "check_installer_text_fit.exe", "-municode")
    build("check_installer_text_fit.c", "check_installer_text_fit_hook.dll", "-shared",
          "-DTEXT_FIT_HOOK")
    build("hold_file_in_use.c", "hold_file_in_use.exe", "-municode")
    print(os.path.join(out_dir, "check_installer_text_fit.exe"))


def text_fit_problems(out_dir, name, window):
    """Measures every text of the windows shown against its control (with
    INSTALLER_TEXT_FIT), keeps the measurements beside the picture, and
    names each text that does not fit. Nothing measured is no fault once
    the `window` pictured has gone meanwhile (the last page, closing)."""
    program = os.environ.get("INSTALLER_TEXT_FIT")
    if not program:
        return []
    result = subprocess.run(["wine", program], stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    output = result.stdout.decode("utf-8", "replace")
    path = os.path.join(out_dir, name + "-text-fit.txt")
    with open(path, "w", encoding="utf-8") as report:
        report.write(output)
    # A window that Windows has closed may stay on the X server a moment.
    until = time.monotonic() + 3
    while result.returncode == 2 and window in visible_windows() and time.monotonic() < until:
        time.sleep(POLL)
    if result.returncode == 2 and window not in visible_windows():
        print("installer-pages: %s: closed before its texts were measured" % name,
              file=sys.stderr)
        return []
    if result.returncode not in (0, 1):
        return ["%s: no text measured (%s)" % (
            name, result.stderr.decode("utf-8", "replace").strip() or result.returncode)]
    found = []
    for line in output.splitlines():
        fields = line.split("\t")
        if fields[0] == "CUT" and len(fields) == 5:
            found.append("%s: the text of %s %s in \"%s\" does not fit: it %s" % (
                name, fields[2], fields[3], fields[1].strip(), fields[4]))
    print("installer-pages: %s: %d texts measured, %d do not fit (%s)" % (
        name, sum(1 for line in output.splitlines() if line.startswith(("fits", "CUT"))),
        len(found), path), file=sys.stderr)
    return found


def save_page(rows, out_dir, name, window=None, glyphs=True):
    """Saves and checks the picture of a page; with its `window`, measures
    its texts too."""
    path = os.path.join(out_dir, name + ".png")
    window_pixels.write_png(rows, path)
    print("installer-pages: %s" % path, file=sys.stderr)
    return (problems_of(rows, name) if glyphs else []) + \
        (text_fit_problems(out_dir, name, window) if window else [])


def walk(out_dir, label, command, ask_to_cancel, glyphs):
    os.makedirs(out_dir, exist_ok=True)
    process = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    problems, saved, number = [], None, 0
    while number < 30:
        window, rows, settled = settled_page(saved, time.monotonic() + DEADLINE, number == 0)
        if window is None:
            break
        number += 1
        name = "%s-%d" % (label, number)
        problems += save_page(rows, out_dir, name, window if settled else None, glyphs)
        saved = rows
        if not settled:
            # A page at work moves on by itself.
            continue
        if ask_to_cancel:
            # The first page: Esc asks whether to cancel; that box is the
            # next picture, and N (No) goes back to the page.
            ask_to_cancel = False
            press(window, "Escape")
            box, box_rows, _ = settled_page(saved, time.monotonic() + DEADLINE)
            if box is not None and box != window:
                number += 1
                problems += save_page(box_rows, out_dir, "%s-%d-cancel" % (label, number), box,
                                      glyphs)
                press(box, "n")
                until = time.monotonic() + DEADLINE
                while top_window() != window and time.monotonic() < until:
                    time.sleep(POLL)
            else:
                problems.append("%s: Esc brought up no box asking whether to cancel" % name)
        press(window, "Return")
    try:
        process.wait(timeout=10)
    except subprocess.TimeoutExpired:
        # Wine's launcher may outlive the program's last window; the caller
        # ends the prefix's processes.
        process.kill()
    if number == 0:
        problems.append("%s: no window within %d s" % (label, DEADLINE))
    return problems


def visible_windows():
    return set(xdotool("search", "--onlyvisible", "--name", "."))


def box(out, key, command):
    """Runs the command, checks the first window it shows as a page and
    answers it with the key; returns (problems, the command's exit code)."""
    before = visible_windows()
    process = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    until, shown = time.monotonic() + DEADLINE, None
    while shown is None and time.monotonic() < until and process.poll() is None:
        new = visible_windows() - before
        shown = min(new, key=int) if new else None
        if shown is None:
            time.sleep(POLL)
    if shown is None:
        problems = ["no box within %d s from: %s" % (DEADLINE, " ".join(command))]
    else:
        problems = save_page(still_picture(shown), os.path.dirname(out),
                             os.path.splitext(os.path.basename(out))[0], shown)
        press(shown, key)
    try:
        code = process.wait(timeout=DEADLINE)
    except subprocess.TimeoutExpired:
        problems.append("%s went on for %d s after %s" % (" ".join(command), DEADLINE, key))
        process.kill()
        code = process.wait()
    return problems, code


def main():
    if len(sys.argv) >= 5 and sys.argv[1] == "walk":
        options, command = set(), sys.argv[4:]
        while command and command[0] in ("--ask-to-cancel", "--fit-only"):
            options.add(command.pop(0))
        problems = walk(sys.argv[2], sys.argv[3], command, "--ask-to-cancel" in options,
                        "--fit-only" not in options)
    elif len(sys.argv) == 4 and sys.argv[1] == "window":
        out = os.path.abspath(sys.argv[3])
        problems = save_page(still_picture(sys.argv[2]), os.path.dirname(out),
                             os.path.splitext(os.path.basename(out))[0])
    elif len(sys.argv) >= 5 and sys.argv[1] == "box":
        out = os.path.abspath(sys.argv[2])
        os.makedirs(os.path.dirname(out), exist_ok=True)
        problems, code = box(out, sys.argv[3], sys.argv[4:])
        print(code if code >= 0 else 128 - code)
    elif len(sys.argv) == 3 and sys.argv[1] == "build-probes":
        build_probes(sys.argv[2])
        return
    else:
        raise SystemExit(__doc__)
    for problem in problems:
        print("installer-pages: FAIL: %s" % problem, file=sys.stderr)
    sys.exit(1 if problems else 0)


if __name__ == "__main__":
    main()

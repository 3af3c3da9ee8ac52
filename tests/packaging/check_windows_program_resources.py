#!/usr/bin/env python3
"""Checks the resources linked into a built Windows program:

    check_windows_program_resources.py <program.exe> <name> <version>

The version record must be in Chinese (Simplified), give file and product
version <version> in its fixed part and its texts (block 080404b0, UTF-16),
and name the program as internal name and <name>.exe as original file name;
the program's icon must hold the five images of packaging/icon/app-icon.ico.
Reads the PE file itself (standard library only); exits 1 naming each fault.
"""

import struct
import sys

RT_ICON, RT_GROUP_ICON, RT_VERSION = 3, 14, 16
CHINESE_SIMPLIFIED = 0x0804


def sections(pe):
    offset = struct.unpack_from("<I", pe, 0x3C)[0]
    if pe[offset:offset + 4] != b"PE\0\0":
        raise ValueError("not a PE file")
    count = struct.unpack_from("<H", pe, offset + 6)[0]
    optional_size = struct.unpack_from("<H", pe, offset + 20)[0]
    optional = offset + 24
    magic = struct.unpack_from("<H", pe, optional)[0]
    directories = optional + (112 if magic == 0x20B else 96)
    resource_rva = struct.unpack_from("<I", pe, directories + 2 * 8)[0]
    table = optional + optional_size
    found = []
    for i in range(count):
        base = table + 40 * i
        virtual_size, rva, raw_size, raw_offset = struct.unpack_from("<IIII", pe, base + 8)
        found.append((rva, max(virtual_size, raw_size), raw_offset))
    return resource_rva, found


def resources(pe):
    """{(type, name, language): bytes} for numeric types and names."""
    resource_rva, table = sections(pe)
    if resource_rva == 0:
        return {}

    def file_offset(rva):
        for start, size, raw in table:
            if start <= rva < start + size:
                return raw + rva - start
        raise ValueError("RVA %#x outside every section" % rva)

    root = file_offset(resource_rva)

    def entries(directory):
        named, numbered = struct.unpack_from("<HH", pe, root + directory + 12)
        for i in range(named + numbered):
            name, target = struct.unpack_from("<II", pe, root + directory + 16 + 8 * i)
            yield name, target

    out = {}
    for kind, kind_target in entries(0):
        for name, name_target in entries(kind_target & 0x7FFFFFFF):
            for language, leaf in entries(name_target & 0x7FFFFFFF):
                rva, size = struct.unpack_from("<II", pe, root + leaf)
                start = file_offset(rva)
                out[(kind, name, language)] = pe[start:start + size]
    return out


def version_node(data, at=0):
    """(key, value bytes or text, is_text, children, end) of the node at `at`."""
    length, value_length, is_text = struct.unpack_from("<HHH", data, at)
    end = at + length
    key_end = at + 6
    while data[key_end:key_end + 2] != b"\0\0":
        key_end += 2
    key = data[at + 6:key_end].decode("utf-16-le")
    value_at = (key_end + 2 + 3) & ~3
    value_size = value_length * 2 if is_text else value_length
    raw = data[value_at:value_at + value_size]
    value = raw.decode("utf-16-le").rstrip("\0") if is_text else raw
    children = []
    child = (value_at + value_size + 3) & ~3
    while child < end:
        node = version_node(data, child)
        children.append(node)
        child = (node[4] + 3) & ~3
    return key, value, is_text, children, end


def child(node, key):
    for c in node[3]:
        if c[0] == key:
            return c
    return None


def version_numbers(version):
    parts = [int(p) for p in version.split(".")] + [0, 0, 0]
    return parts[:4]


def check(path, name, version):
    faults = []
    with open(path, "rb") as f:
        found = resources(f.read())
    records = {key: data for key, data in found.items() if key[0] == RT_VERSION}
    if list(key[2] for key in records) != [CHINESE_SIMPLIFIED]:
        faults.append("version record languages %s, not only 0x0804"
                      % [hex(key[2]) for key in records])
    if not records:
        return faults + ["no version record"]
    root = version_node(next(iter(records.values())))
    if root[0] != "VS_VERSION_INFO":
        faults.append("version record key %r" % root[0])
    fixed = root[1]
    signature, _, file_ms, file_ls, product_ms, product_ls = struct.unpack_from("<IIIIII", fixed)
    if signature != 0xFEEF04BD:
        faults.append("fixed version part has signature %#x" % signature)
    numbers = version_numbers(version)
    expected = ((numbers[0] << 16) | numbers[1], (numbers[2] << 16) | numbers[3])
    if (file_ms, file_ls) != expected:
        faults.append("fixed file version %#x %#x, not %s" % (file_ms, file_ls, version))
    if (product_ms, product_ls) != expected:
        faults.append("fixed product version %#x %#x, not %s" % (product_ms, product_ls, version))
    strings = child(root, "StringFileInfo")
    block = child(strings, "080404b0") if strings else None
    if block is None:
        return faults + ["no StringFileInfo block 080404b0"]
    texts = {c[0]: c[1] for c in block[3]}
    for key, want in (("FileVersion", version), ("ProductVersion", version),
                      ("InternalName", name), ("OriginalFilename", name + ".exe"),
                      ("ProductName", name)):
        if texts.get(key) != want:
            faults.append("%s is %r, not %r" % (key, texts.get(key), want))
    if not any("\u4e00" <= ch <= "\u9fff" for ch in texts.get("FileDescription", "")):
        faults.append("FileDescription %r is not Chinese" % texts.get("FileDescription"))
    translation = child(child(root, "VarFileInfo") or ("", b"", 0, [], 0), "Translation")
    if translation is None or struct.unpack_from("<HH", translation[1]) != (CHINESE_SIMPLIFIED, 1200):
        faults.append("VarFileInfo Translation is not 0x0804, 1200")

    groups = [data for key, data in found.items() if key[0] == RT_GROUP_ICON]
    if len(groups) != 1:
        faults.append("%d icon groups, not 1" % len(groups))
    else:
        _, kind, count = struct.unpack_from("<HHH", groups[0])
        sizes = sorted(struct.unpack_from("<B", groups[0], 6 + 14 * i)[0] or 256
                       for i in range(count))
        if kind != 1 or sizes != [16, 32, 32, 48, 256]:
            faults.append("icon group holds sizes %s, not 16, 32, 32, 48, 256" % sizes)
        icons = sum(1 for key in found if key[0] == RT_ICON)
        if icons != count:
            faults.append("%d icon images for a group of %d" % (icons, count))
    return faults


def main():
    if len(sys.argv) != 4:
        sys.exit("usage: check_windows_program_resources.py <program.exe> <name> <version>")
    path, name, version = sys.argv[1:]
    faults = check(path, name, version)
    for fault in faults:
        print("%s: %s" % (path, fault), file=sys.stderr)
    if faults:
        sys.exit(1)
    print("%s: version record %s (Chinese (Simplified)) and icon as expected" % (path, version))


if __name__ == "__main__":
    main()

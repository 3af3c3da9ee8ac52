#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

"""Checks the resources linked into a built Windows program or setup:

    check_windows_program_resources.py <program.exe> <name> <version>
    check_windows_program_resources.py --setup <setup.exe>

A program's version record must be in Chinese (Simplified), give file and
product version <version> in its fixed part and its texts (block 080404b0,
UTF-16), and name the program as internal name and <name>.exe as original
file name; its icon must hold the five images of packaging/icon/app-icon.ico;
its manifest must ask for the user's own rights (asInvoker), name Windows 10
and 11, make it per-monitor (v2) DPI aware and set UTF-8 as its code page.
A setup's manifest must ask for the user's own rights and make it DPI aware.
Reads the PE file with pefile (Debian's python3-pefile, hence Debian's
python3); exits 1 naming each fault.
"""

import struct
import sys
import xml.etree.ElementTree as ElementTree

import pefile

RT_ICON, RT_GROUP_ICON, RT_VERSION, RT_MANIFEST = 3, 14, 16, 24
CHINESE_SIMPLIFIED = 0x0804
WINDOWS_10_AND_11 = "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"


def resources(pe):
    """{(type, name, language): bytes} for numeric types and names."""
    out = {}
    if not hasattr(pe, "DIRECTORY_ENTRY_RESOURCE"):
        return out
    for kind in pe.DIRECTORY_ENTRY_RESOURCE.entries:
        for name in kind.directory.entries:
            for language in name.directory.entries:
                data = language.data.struct
                out[(kind.id, name.id, language.id)] = pe.get_data(data.OffsetToData, data.Size)
    return out


def version_numbers(version):
    parts = [int(p) for p in version.split(".")] + [0, 0, 0]
    return parts[:4]


def check_version_record(pe, found, name, version):
    faults = []
    languages = [key[2] for key in found if key[0] == RT_VERSION]
    if languages != [CHINESE_SIMPLIFIED]:
        faults.append("version record languages %s, not only 0x0804" % [hex(l) for l in languages])
    if not languages or not hasattr(pe, "VS_FIXEDFILEINFO"):
        return faults + ["no version record"]
    fixed = pe.VS_FIXEDFILEINFO[0]
    numbers = version_numbers(version)
    expected = ((numbers[0] << 16) | numbers[1], (numbers[2] << 16) | numbers[3])
    if (fixed.FileVersionMS, fixed.FileVersionLS) != expected:
        faults.append("fixed file version %#x %#x, not %s"
                      % (fixed.FileVersionMS, fixed.FileVersionLS, version))
    if (fixed.ProductVersionMS, fixed.ProductVersionLS) != expected:
        faults.append("fixed product version %#x %#x, not %s"
                      % (fixed.ProductVersionMS, fixed.ProductVersionLS, version))
    tables = {}
    translations = []
    for info in pe.FileInfo[0]:
        if info.Key == b"StringFileInfo":
            for table in info.StringTable:
                tables[table.LangID.decode()] = {k.decode(): v.decode() for k, v in table.entries.items()}
        elif info.Key == b"VarFileInfo":
            translations = [var.entry.get(b"Translation") for var in info.Var]
    texts = tables.get("080404b0")
    if texts is None:
        return faults + ["no StringFileInfo block 080404b0 (blocks %s)" % sorted(tables)]
    for key, want in (("FileVersion", version), ("ProductVersion", version),
                      ("InternalName", name), ("OriginalFilename", name + ".exe"),
                      ("ProductName", name)):
        if texts.get(key) != want:
            faults.append("%s is %r, not %r" % (key, texts.get(key), want))
    if not any("\u4e00" <= ch <= "\u9fff" for ch in texts.get("FileDescription", "")):
        faults.append("FileDescription %r is not Chinese" % texts.get("FileDescription"))
    if translations != ["0x0804 0x04b0"]:
        faults.append("VarFileInfo Translation is %s, not 0x0804, 1200" % translations)
    return faults


def check_icon(found):
    faults = []
    groups = [data for key, data in found.items() if key[0] == RT_GROUP_ICON]
    if len(groups) != 1:
        return ["%d icon groups, not 1" % len(groups)]
    _, kind, count = struct.unpack_from("<HHH", groups[0])
    sizes = sorted(groups[0][6 + 14 * i] or 256 for i in range(count))
    if kind != 1 or sizes != [16, 32, 32, 48, 256]:
        faults.append("icon group holds sizes %s, not 16, 32, 32, 48, 256" % sizes)
    icons = sum(1 for key in found if key[0] == RT_ICON)
    if icons != count:
        faults.append("%d icon images for a group of %d" % (icons, count))
    return faults


def manifest_settings(found):
    """The manifest's settings by element name (namespace left out), or None."""
    manifests = [data for key, data in found.items() if key[0] == RT_MANIFEST and key[1] == 1]
    if len(manifests) != 1:
        return None
    settings = {}
    for element in ElementTree.fromstring(manifests[0]).iter():
        tag = element.tag.split("}")[-1]
        if tag == "requestedExecutionLevel":
            settings[tag] = element.get("level")
        elif tag == "supportedOS":
            settings.setdefault(tag, []).append(element.get("Id").lower())
        else:
            settings[tag] = (element.text or "").strip()
    return settings


def check_manifest(found, program):
    """A program's manifest (program true) or a setup's."""
    settings = manifest_settings(found)
    if settings is None:
        return ["no application manifest (RT_MANIFEST 1)"]
    faults = []
    if settings.get("requestedExecutionLevel") != "asInvoker":
        faults.append("manifest requestedExecutionLevel is %r, not 'asInvoker' (a UAC prompt)"
                      % settings.get("requestedExecutionLevel"))
    if not program:
        if settings.get("dpiAware", "").lower() not in ("true", "true/pm", "per monitor") \
                and "dpiAwareness" not in settings:
            faults.append("manifest declares no DPI awareness")
        return faults
    for key, want in (("dpiAwareness", "PerMonitorV2"), ("activeCodePage", "UTF-8")):
        if settings.get(key) != want:
            faults.append("manifest %s is %r, not %r" % (key, settings.get(key), want))
    if WINDOWS_10_AND_11 not in settings.get("supportedOS", []):
        faults.append("manifest does not name Windows 10 and 11 (supportedOS %s)"
                      % settings.get("supportedOS"))
    return faults


def main():
    arguments = sys.argv[1:]
    if len(arguments) == 2 and arguments[0] == "--setup":
        path = arguments[1]
        found = resources(pefile.PE(path))
        faults = check_manifest(found, program=False)
        passed = "manifest: asInvoker, DPI aware"
    elif len(arguments) == 3:
        path, name, version = arguments
        pe = pefile.PE(path)
        found = resources(pe)
        faults = (check_version_record(pe, found, name, version) + check_icon(found)
                  + check_manifest(found, program=True))
        passed = ("version record %s (Chinese (Simplified)), icon and manifest (asInvoker, "
                  "Windows 10 and 11, per-monitor v2, UTF-8) as expected" % version)
    else:
        sys.exit("usage: check_windows_program_resources.py <program.exe> <name> <version>\n"
                 "       check_windows_program_resources.py --setup <setup.exe>")
    for fault in faults:
        print("%s: %s" % (path, fault), file=sys.stderr)
    if faults:
        sys.exit(1)
    print("%s: %s" % (path, passed))


if __name__ == "__main__":
    main()

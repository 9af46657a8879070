#!/usr/bin/env python3
"""Prints a Windows shortcut's (.lnk) target and working folder, a line each.

    shortcut_info.py SHORTCUT [ANSI_CODE_PAGE]

A target held only in the Windows ANSI code page is read in the one given (latin-1 unless told).
"""
import struct
import sys

HAS_ID_LIST, HAS_LINK_INFO, IS_UNICODE = 0x1, 0x2, 0x80
# The optional strings, in the order they follow the link info, each present under its flag.
STRINGS = [("name", 0x4), ("relative_path", 0x8), ("working_dir", 0x10),
           ("arguments", 0x20), ("icon_location", 0x40)]


def read_shortcut(data, ansi_code_page="latin-1"):
    flags = struct.unpack_from("<I", data, 0x14)[0]
    at = 0x4C
    if flags & HAS_ID_LIST:
        at += 2 + struct.unpack_from("<H", data, at)[0]
    target = ""
    if flags & HAS_LINK_INFO:
        size = struct.unpack_from("<I", data, at)[0]
        header_size = struct.unpack_from("<I", data, at + 4)[0]
        if header_size >= 0x24:  # the path in UTF-16 too, which any folder name fits
            base_offset = struct.unpack_from("<I", data, at + 28)[0]
            start = at + base_offset
            end = start
            while data[end:end + 2] != b"\0\0":
                end += 2
            target = data[start:end].decode("utf-16-le")
        else:
            base_offset = struct.unpack_from("<I", data, at + 16)[0]
            end = data.index(b"\0", at + base_offset)
            target = data[at + base_offset:end].decode(ansi_code_page)
        at += size
    strings = {}
    for name, flag in STRINGS:
        if flags & flag:
            count = struct.unpack_from("<H", data, at)[0]
            width = 2 if flags & IS_UNICODE else 1
            raw = data[at + 2:at + 2 + count * width]
            strings[name] = raw.decode("utf-16-le" if width == 2 else ansi_code_page).rstrip("\0")
            at += 2 + count * width
    return target, strings.get("working_dir", "")


if __name__ == "__main__":
    with open(sys.argv[1], "rb") as shortcut:
        for line in read_shortcut(shortcut.read(), *sys.argv[2:3]):
            print(line)

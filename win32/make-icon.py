#!/usr/bin/env python3
"""Packs PNG images into one Windows icon file (.ico with PNG entries): make-icon.py out.ico a.png b.png ..."""
import struct
import sys

target, images = sys.argv[1], sys.argv[2:]
datas = [open(name, "rb").read() for name in images]
offset = 6 + 16 * len(datas)
header = struct.pack("<HHH", 0, 1, len(datas))
entries = b""
for data in datas:
    width, height = struct.unpack(">II", data[16:24])
    entries += struct.pack("<BBBBHHII", width % 256, height % 256, 0, 0, 1, 32, len(data), offset)
    offset += len(data)
with open(target, "wb") as out:
    out.write(header + entries + b"".join(datas))

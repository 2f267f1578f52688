#!/usr/bin/python3
# Seeds of the morph end-member list: 272-byte records of a length byte, up to 255 name bytes
# and two little-endian day numbers at bytes 256 and 264.
import os
import struct

here = os.path.join(os.path.dirname(os.path.abspath(__file__)), "morph_list")
os.makedirs(here, exist_ok=True)


def record(name, start, end):
    raw = name.encode("utf-8")[:255]
    body = bytes([len(raw)]) + raw
    return body + b"\0" * (256 - len(body)) + struct.pack("<dd", start, end)


seeds = {
    "two_members.bin": record("/data/Wells/Jan.VnGrd", 45292.0, 45292.0) + record("Feb.VnGrd", 45323.0, 45351.5),
    "cut_third.bin": record("A.VnGrd", 1.0, 2.0) + record("B.VnGrd", 3.0, 4.0) + record("C.VnGrd", 5.0, 6.0)[:100],
    "long_name.bin": record("x" * 300, -1.0, 1e300),
    # A length byte of 255 over half a character, and days that are no numbers.
    "half_character.bin": bytes([255]) + b"a" * 254 + b"\xc3" + struct.pack("<dd", float("nan"), float("inf")),
    "empty.bin": b"",
}
for name, data in seeds.items():
    with open(os.path.join(here, name), "wb") as f:
        f.write(data)

#!/usr/bin/env python3
"""Writes fuzz/corpus/land_base/one_township.bin and past_the_end.bin: a land base of one township (T5S R69W of
meridian 6) holding two sections and its outline, in the layout of the land-base fuzz target
(each of the eight files after its 32-bit little-endian length).

    /usr/bin/python3 fuzz/corpus/make-land-base-seed.py
"""

import os
import struct


def main():
    w, m, e, s, n = -105.05, -105.04, -105.03, 39.55, 39.56
    points = [(m, s), (m, n), (e, n), (e, s), (w, s), (w, n)]
    # section 1: 0,1,2,3,0; section 2: 4,5,1,0,4; section 0: 4,5,2,3,4
    plist = [0, 1, 2, 3, 0, 4, 5, 1, 0, 4, 4, 5, 2, 3, 4]
    files = [
        struct.pack('<Biiffff', 6, 0, 0, w, e, s, n),
        struct.pack('<hii', -50, 0, 0),
        struct.pack('<hii', -690, 0, 2),
        struct.pack('<hii', 1, 0, 4) + struct.pack('<hii', 2, 5, 9) + struct.pack('<hii', 0, 10, 14),
        b''.join(struct.pack('<i', p) for p in plist),
        b''.join(struct.pack('<ff', x, y) for x, y in points),
        struct.pack('<Bhhhiffff', 6, -50, -690, 0, 2, w, e, s, n),
        struct.pack('<Bhhhiffff', 6, -50, -690, 1, 0, m, e, s, n) + struct.pack('<Bhhhiffff', 6, -50, -690, 2, 1, w, m, s, n),
    ]
    folder = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'land_base')
    write(os.path.join(folder, 'one_township.bin'), files)
    # Counts past the end of the files: a range claiming 2^31 - 1 sections, a section claiming
    # every list entry.
    files[2] = struct.pack('<hii', -690, 0, 0x7FFFFFFF)
    files[3] = struct.pack('<hii', 1, 0, 0x7FFFFFFF) + files[3][10:]
    write(os.path.join(folder, 'past_the_end.bin'), files)


def write(target, files):
    with open(target, 'wb') as f:
        for data in files:
            f.write(struct.pack('<I', len(data)) + data)


if __name__ == '__main__':
    main()

#!/usr/bin/python3
# Seeds of the block-model text readers: ASCII solids (nine header lines of extents and
# spacings, then X Y Z G lines) with comments, a spacing of 0, comma-split lines, bad tokens and
# a header that asks for far too many voxels; MicroMODEL point lists (a third byte '1' asks
# for the nearest-neighbour fill).
import os

here = os.path.join(os.path.dirname(os.path.abspath(__file__)), "block_model")
os.makedirs(here, exist_ok=True)

header = "0\n2\n0\n1\n0\n1\n1\n1\n1\n"
seeds = {
    "small.txt": header + "0 0 0 1.5\n1 1 1 -2 extra\n2 1 1 3 {comment\n3 0 0 9\n",
    "comments.txt": "0 x_min {first}\n2\n0\n1\n0\n1\n1\n1\n1\n:skipped\n\n1 1 1 4\n1 1 1 5\n",
    "flat_axis.txt": "5\n5\n0\n1\n0\n1\n0\n1\n1\n5 1 1 7\n6 1 1 8\n",
    "comma.txt": ",\n2\n0\n1\n0\n1\n1\n1\n1\n1,1,1,4\n2,0,1,-\n",
    "bad_tokens.txt": header + "x y z g\n1e400 1 1 2\nnan 0 0 1\n\"1\" 0 0 3\n",
    "short_header.txt": "0\n2\n0\n1\n",
    "huge.txt": "0\n1e9\n0\n1e9\n0\n1e9\n1e-9\n1\n1\n",
    "points_nearest.txt": "0 1 0 5\n10 10 10 7\n1e400 0 0 3\n\n-5 2 1 -1 extra\n",
    "points_flat.txt": "3 3 3 1\n3 3 3 2\n",
    "negative_spacing.txt": "0\n2\n0\n1\n0\n1\n-1\n1\n1\n",
}
for name, text in seeds.items():
    with open(os.path.join(here, name), "w", encoding="utf-8") as f:
        f.write(text)

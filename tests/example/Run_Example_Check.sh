#!/usr/bin/env bash
# Runs scripts/run-example.sh on a copy of the example project as a new user would (fresh home,
# no display) and checks that it ends with 0, names every output and that the outputs are real:
# the scene is well-formed XML, both pictures decode, and Check_Example_Outputs.py reads the
# contour labels off the map, the solid's top and base off the model and the legend off the
# scene's picture.
# Arguments: the source folder and the build folder.
set -uo pipefail
src=$1
build=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/home"
example="$work/Example_Project"
fail() { echo "FAIL: $*"; exit 1; }

status=0
env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_CONFIG_HOME -u XDG_DATA_HOME -u XDG_CACHE_HOME -u XDG_RUNTIME_DIR \
  HOME="$work/home" VANTREL_BUILD_DIR="$build" VANTREL_EXAMPLE_DIR="$example" \
  bash "$src/scripts/run-example.sh" >"$work/out.txt" 2>&1 || status=$?
cat "$work/out.txt"
[ "$status" = 0 ] || fail "run-example.sh ended with $status"

for f in Demo.VnGrd Demo.Vn2D Demo.png Demo-Lith.VnMod Demo-Lith.Vn3D Demo-Lith.png; do
  [ -s "$example/$f" ] || fail "$f was not written"
  grep -qx "Written: $example/$f" "$work/out.txt" || fail "$f is not named among the written files"
done
/usr/bin/xmllint --noout "$example/Demo-Lith.Vn3D" || fail "Demo-Lith.Vn3D is not well-formed"
/usr/bin/python3 - "$example/Demo.png" "$example/Demo-Lith.png" <<'PY' || fail "a picture does not decode"
import sys
from PIL import Image
for f in sys.argv[1:]:
    with Image.open(f) as im:
        im.load()
        assert im.width > 0 and im.height > 0, f
PY
/usr/bin/python3 "$src/tests/example/Check_Example_Outputs.py" "$example" || fail "the example's outputs do not read as they should"
echo "run-example.sh: all outputs written"

#!/usr/bin/env bash
# Runs scripts/run-example.sh on a copy of the example project as a new user would (fresh home,
# no display) and checks that it ends with 0, names every output and that the outputs are real:
# the scene is well-formed XML, both pictures decode, and Check_Example_Outputs.py reads the
# contour labels off the map, the solid's top and base off the model, the legend off the
# scene's picture (the same picture again when rendered on two other screen sizes), the logs off the strip log and the section and the collars off the borehole
# map; check_example_diagrams reloads the diagrams of M3 through the document reader and the 2D
# viewer and finds the logs, the collars and the fault in them, and reloads the charts of M4 and
# writes out their items, which Check_Chart_Outputs.py measures against the datasheets. Then
# two variants of the borehole map: one whose output folder cannot be written fails, names the
# file and leaves the older picture there as it was; one whose contours ask for a grid file that
# is not there still draws the map; a stereonet of a sheet without orientation rows fails,
# says why and leaves the older stereonet picture as it was; and a ternary map whose second site
# names a missing file and whose third a file that is no datasheet says so for each and keeps
# the first site's diagram.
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

for f in Demo.VnGrd Demo.Vn2D Demo.png Demo-Lith.VnMod Demo-Lith.Vn3D Demo-Lith.png \
         Demo-Log.Vn2D Demo-Log.png Demo-Section.Vn2D Demo-Section.png Demo-Boremap.Vn2D Demo-Boremap.png \
         Demo-Scatter.Vn2D Demo-Scatter.png Demo-Piper.Vn2D Demo-Piper.png Demo-Boxplot.Vn2D Demo-Boxplot.png \
         Demo-Stereo.Vn2D Demo-Stereo.png Demo-Ternmap.Vn2D Demo-Ternmap.png Demo-Icons.kmz Demo-Boreholes.kmz; do
  [ -s "$example/$f" ] || fail "$f was not written"
  grep -qx "Written: $example/$f" "$work/out.txt" || fail "$f is not named among the written files"
done
for f in Demo-Icons.kmz Demo-Boreholes.kmz; do
  /usr/bin/unzip -tq "$example/$f" >/dev/null || fail "$f is not a sound archive"
done
/usr/bin/xmllint --noout "$example/Demo-Lith.Vn3D" || fail "Demo-Lith.Vn3D is not well-formed"
/usr/bin/python3 - "$example"/Demo.png "$example"/Demo-Lith.png "$example"/Demo-Log.png "$example"/Demo-Section.png \
  "$example"/Demo-Boremap.png "$example"/Demo-Scatter.png "$example"/Demo-Piper.png "$example"/Demo-Boxplot.png \
  "$example"/Demo-Stereo.png "$example"/Demo-Ternmap.png <<'PY' || fail "a picture does not decode"
import sys
from PIL import Image
for f in sys.argv[1:]:
    with Image.open(f) as im:
        im.load()
        assert im.width > 0 and im.height > 0, f
PY
/usr/bin/python3 "$src/tests/example/Check_Example_Outputs.py" "$example" || fail "the example's outputs do not read as they should"
for f in Demo-Log.png Demo-Section.png Demo-Boremap.png Demo-Scatter.png Demo-Piper.png Demo-Boxplot.png \
         Demo-Stereo.png Demo-Ternmap.png; do
  /usr/bin/gdalinfo "$example/$f" >/dev/null || fail "gdalinfo cannot open $f"
done
mkdir -p "$work/items"
VANTREL_EXAMPLE_DIR="$example" VANTREL_DIAGRAM_DUMP="$work/items" HOME="$work/home" QT_QPA_PLATFORM=offscreen \
  "$build/tests/example/check_example_diagrams" || fail "the diagrams of M3 and M4 do not read back as they should"
# The run log is the last playlist's, M4's.
/usr/bin/python3 "$src/tests/example/Check_Chart_Outputs.py" "$example" "$work/items" \
  "$work/home/.config/Kelvorn/Vantrel20/Vantrel_Log.txt" || fail "the charts of M4 do not read as they should"

# The scene's picture has its own size, not the screen's: rendered again on a small and on a
# large screen it is the same picture, pixel for pixel.
for screen in 1024x768x24 1600x1000x24; do
  /usr/bin/python3 - "$example/M2-solid.VnPlaylist" "$example/Picture_$screen.VnPlaylist" "Demo-Lith-$screen.png" <<'PY'
import sys
text = open(sys.argv[1], encoding='utf-8-sig').read()
item = text[text.index('EXECUTE: 1 ZB3DTOPNG_CMD'):]
open(sys.argv[2], 'w', encoding='utf-8-sig').write(item.replace('OUTPUT_PNG Demo-Lith.png', 'OUTPUT_PNG ' + sys.argv[3]))
PY
  env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_CONFIG_HOME -u XDG_DATA_HOME -u XDG_CACHE_HOME -u XDG_RUNTIME_DIR \
    HOME="$work/home" VN_XVFB_SCREEN="$screen" "$src/scripts/run-on-own-xvfb.sh" \
    "$build/shell/Vantrel20" /Playlist "$example/Picture_$screen.VnPlaylist" >"$work/picture.txt" 2>&1 \
    || { cat "$work/picture.txt"; fail "the scene's picture was not rendered on a $screen screen"; }
  /usr/bin/python3 - "$example/Demo-Lith.png" "$example/Demo-Lith-$screen.png" <<'PY' || fail "the scene's picture on a $screen screen differs"
import sys
from PIL import Image
a, b = (Image.open(f).convert('RGB') for f in sys.argv[1:])
print('%s: %dx%d, %s: %dx%d' % (sys.argv[1], a.width, a.height, sys.argv[2], b.width, b.height))
sys.exit(0 if a.size == b.size and a.tobytes() == b.tobytes() else 1)
PY
done

# The borehole map alone, in a copy of the project, with its outputs in the folder given.
bhmap_variant() {
  local dir=$1 out=$2 extra=$3
  rm -rf "$dir"
  cp -r "$example" "$dir"
  /usr/bin/python3 - "$example/M3-logs.VnPlaylist" "$dir/Variant.VnPlaylist" "$out" "$extra" <<'PY'
import sys
text = open(sys.argv[1], encoding='utf-8-sig').read()
item = text[text.index('EXECUTE: 1 BHMAP_CMD'):]
item = item.replace('Demo-Boremap.', sys.argv[3] + 'Demo-Boremap.')
if sys.argv[4]:
    item = item.replace('DEFINE: BOREHOLE_MAP SURFACE_CONTOURS 0\n', sys.argv[4].replace('|', '\n') + '\n')
open(sys.argv[2], 'w', encoding='utf-8-sig').write(item)
PY
}
run_variant() {
  local dir=$1
  env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_CONFIG_HOME -u XDG_DATA_HOME -u XDG_CACHE_HOME -u XDG_RUNTIME_DIR \
    HOME="$work/home" QT_QPA_PLATFORM=offscreen $as_user "$build/shell/Vantrel20" /Playlist "$dir/Variant.VnPlaylist"
}
# Root writes into any folder: the unwritable variant then runs as nobody, in files it owns.
as_user=
if [ "$(id -u)" = 0 ]; then as_user="setpriv --reuid=65534 --regid=65534 --clear-groups"; fi

locked="$work/Locked_Project"
bhmap_variant "$locked" "locked/" ""
mkdir -p "$locked/locked"
printf 'older picture' >"$locked/locked/Demo-Boremap.png"
if [ -n "$as_user" ]; then chmod 755 "$work"; chown -R 65534:65534 "$locked" "$work/home"; fi
chmod 555 "$locked/locked"
status=0
run_variant "$locked" >"$work/locked.txt" 2>&1 || status=$?
cat "$work/locked.txt"
[ "$status" != 0 ] || fail "a borehole map whose output folder cannot be written ended with 0"
grep -q "locked/Demo-Boremap" "$work/locked.txt" || fail "the unwritable run does not name the file"
[ "$(cat "$locked/locked/Demo-Boremap.png")" = "older picture" ] || fail "the older picture was changed"

nogrid="$work/No_Grid_Project"
bhmap_variant "$nogrid" "" "DEFINE: BOREHOLE_MAP SURFACE_CONTOURS 1|DEFINE: BOREHOLE_MAP NEW_GRID 0|DEFINE: BOREHOLE_MAP INPUT_GRID No-Such-Grid.VnGrd"
rm -f "$nogrid"/Demo-Boremap.*
if [ -n "$as_user" ]; then chown -R 65534:65534 "$nogrid"; fi
run_variant "$nogrid" >"$work/nogrid.txt" 2>&1
cat "$work/nogrid.txt"
[ -s "$nogrid/Demo-Boremap.Vn2D" ] && [ -s "$nogrid/Demo-Boremap.png" ] || fail "without its grid the borehole map was not drawn"
# The stereonet alone, of a copy of the joints' sheet that holds no rows.
nojoints="$work/No_Joints_Project"
rm -rf "$nojoints"
cp -r "$example" "$nojoints"
/usr/bin/python3 - "$nojoints" <<'PY'
import os, sys
d = sys.argv[1]
text = open(os.path.join(d, 'M4-charts.VnPlaylist'), encoding='utf-8-sig').read()
item = text[text.index('DATASHEET: 1 Joint orientations'):text.index('END: STEREONET_CMD')] + 'END: STEREONET_CMD\n'
open(os.path.join(d, 'Variant.VnPlaylist'), 'w', encoding='utf-8-sig').write(item.replace('Orientations.VnDat', 'No_Joints.VnDat'))
sheet = open(os.path.join(d, 'Orientations.VnDat'), encoding='utf-8').read()
open(os.path.join(d, 'No_Joints.VnDat'), 'w', encoding='utf-8').write(sheet.split('<ROWDATA>')[0] + '<ROWDATA></ROWDATA>\n</VNDAT>\n')
PY
printf 'older picture' >"$nojoints/Demo-Stereo.png"
if [ -n "$as_user" ]; then chown -R 65534:65534 "$nojoints"; fi
status=0
run_variant "$nojoints" >"$work/nojoints.txt" 2>&1 || status=$?
cat "$work/nojoints.txt"
[ "$status" != 0 ] || fail "a stereonet without orientation rows ended with 0"
grep -q "requires at least 1 data point" "$work/nojoints.txt" || fail "the stereonet without rows does not say why it failed"
grep -q "Failed: .*(Stereonet of the joints)" "$work/nojoints.txt" || fail "the stereonet without rows is not named as failed"
[ "$(cat "$nojoints/Demo-Stereo.png")" = "older picture" ] || fail "the older stereonet picture was changed"
# The ternary map alone, its second site's file missing and its third's no datasheet.
badsites="$work/Bad_Sites_Project"
rm -rf "$badsites"
cp -r "$example" "$badsites"
/usr/bin/python3 - "$badsites" <<'PY'
import os, sys
d = sys.argv[1]
text = open(os.path.join(d, 'M4-charts.VnPlaylist'), encoding='utf-8-sig').read()
item = text[text.index('DATASHEET: 1 Grain-size sites'):]
open(os.path.join(d, 'Variant.VnPlaylist'), 'w', encoding='utf-8-sig').write(item)
sites = os.path.join(d, 'Ternary_Sites.VnDat')
sheet = open(sites, encoding='utf-8').read()
sheet = sheet.replace('Grain_Size_EX-2.VnDat', 'Missing_Grain_Size.VnDat').replace('Grain_Size_EX-3.VnDat', 'Not_A_Sheet.VnDat')
open(sites, 'w', encoding='utf-8').write(sheet)
open(os.path.join(d, 'Not_A_Sheet.VnDat'), 'w').write('Sand, silt and clay were not measured here.\n')
PY
rm -f "$badsites"/Demo-Ternmap.*
if [ -n "$as_user" ]; then chown -R 65534:65534 "$badsites"; fi
run_variant "$badsites" >"$work/badsites.txt" 2>&1
cat "$work/badsites.txt"
grep -q "Missing_Grain_Size.VnDat" "$work/badsites.txt" || fail "the site whose file is missing is not named"
grep -q 'Error: Unable to load ternary datasheet "Not_A_Sheet.VnDat".' "$work/badsites.txt" \
  || fail "the site whose file is no datasheet is not named"
[ -s "$badsites/Demo-Ternmap.Vn2D" ] || fail "the ternary map with two bad sites was not written"
/usr/bin/python3 - "$badsites" <<'PY' || fail "the ternary map with two bad sites lost the first site's diagram"
import os, re, sys
d = sys.argv[1]
rows = open(os.path.join(d, 'Grain_Size_EX-1.VnDat'), encoding='utf-8').read().split('<ROWDATA>')[1].split('</ROWDATA>')[0].strip().splitlines()
symbols = len(re.findall(rb'\x01\x06\x09TZbSymbol', open(os.path.join(d, 'Demo-Ternmap.Vn2D'), 'rb').read()))
# Besides the samples, the map marks every enabled collar of the database.
import sqlite3
collars = sqlite3.connect(os.path.join(d, 'Example_Project.sqlite')).execute('SELECT COUNT(*) FROM Location WHERE Enabled').fetchone()[0]
print('the map keeps %d symbols for the %d samples of EX-1 and the %d collars' % (symbols, len(rows), collars))
sys.exit(0 if symbols == len(rows) + collars else 1)
PY
echo "run-example.sh: all outputs written"

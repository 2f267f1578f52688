#!/usr/bin/env bash
# Rebuilds the seed corpora that come from the program's writers and from the test fixtures.
# Usage: fuzz/corpus/make-seeds.sh [BUILD_FOLDER]   (default build/, a normal build tree)
# Inputs kept in fuzz/regressions/ are never touched.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="${1:-$root/build}"
corpus="$root/fuzz/corpus"
cmake --build "$build" --target fuzz_make_seeds >/dev/null
for t in grid solid diagram datasheet csv dbf ini packet pattern_library legacy_pattern symbol bmp legacy_grid atd \
         kvcl page_layout zb3dxml scene_solid geotiff shape surfer7; do
  mkdir -p "$corpus/$t"
done
QT_QPA_PLATFORM=offscreen "$build/fuzz/fuzz_make_seeds" "$corpus"
/usr/bin/python3 "$corpus/make-land-base-seed.py"
/usr/bin/python3 "$corpus/make-dxf-polyline-seeds.py"
/usr/bin/python3 "$corpus/make-cell-model-seeds.py"
/usr/bin/python3 "$corpus/make-morph-list-seeds.py"
/usr/bin/python3 "$corpus/make-grid-import-seeds.py"
/usr/bin/python3 "$corpus/make-block-model-seeds.py"
/usr/bin/python3 "$corpus/make-polyline-xy-seeds.py"

# Fixtures of the tests and small installed tables, as they stand.
cp "$root/tests/data/datasheet/XYZG_Samples.vnDat" "$corpus/datasheet/"
mkdir -p "$corpus/dxf_colors"
cp "$root/tables/DXF_Colors.txt" "$corpus/dxf_colors/shipped.txt"
mkdir -p "$corpus/outline" "$corpus/sieve_annotation"
cp "$root/tables/resources/COUNTRY_ST_LUCIA.txt" "$root/tables/resources/COUNTRY_CHILE.txt" "$corpus/outline/"
cp "$root/tables/earth_05.bin" "$corpus/outline/"
cp "$root/tables/sieve_annotation.txt" "$corpus/sieve_annotation/shipped.txt"
mkdir -p "$corpus/lookup_tab"
cp "$root/tables/Lith_USCS.tab" "$corpus/lookup_tab/uscs.tab"
cp "$root/tests/data/settings/Seeded_Project.ini" "$root/tables/ProjectDefaults.ini" \
   "$root/tables/SystemDefaults.ini" "$root/tables/VnzDefaults.ini" "$corpus/ini/"
cp "$root/tables/Key.xml" "$root/tables/FieldType.xml" "$root/tables/TabSheet.xml" "$root/tables/OptFields.xml" "$corpus/packet/"
cp "$root/tables/Tessily.VaVuz" "$corpus/pattern_library/"
cp "$root/tests/data/symbols/small.pat" "$corpus/legacy_pattern/"
cp "$root/tests/data/symbols/three.sym" "$corpus/symbol/"
cp "$root/tests/data/converters/faults.grd" "$root/tests/data/converters/single.grd" "$corpus/legacy_grid/"
cp "$root/tests/data/converters/sites.atd" "$corpus/atd/"
cp "$root/tests/data/converters/demo.kvcl" "$corpus/kvcl/"
cp "$root/tests/data/converters/scene.zb3dxml" "$root/tests/data/converters/scene_utm.zb3dxml" "$corpus/zb3dxml/"
# A table as GDAL writes it: its own code-page byte, stars and zero dates for missing values.
if command -v ogr2ogr >/dev/null; then
  tmp="$(mktemp -d)"
  printf 'id,value,name,when\n1,-12.3,abc,2024/03/01\n2,,\xc3\xa9,\n' >"$tmp/in.csv"
  printf 'Integer,Real(10.2),String(8),Date\n' >"$tmp/in.csvt"
  ogr2ogr -f "ESRI Shapefile" "$tmp/ogr_made.dbf" "$tmp/in.csv" && cp "$tmp/ogr_made.dbf" "$corpus/dbf/"
  rm -rf "$tmp"
fi

# Small GeoTIFFs of every layout the reader knows, made by GDAL.
grid="$(mktemp)"
printf 'ncols 5\nnrows 3\nxllcorner 500000\nyllcorner 4400000\ncellsize 30\n1 2 3 4 5\n6 7 8 9 10\n40000 -2 3.5 0 9\n' >"$grid"
while read -r name options; do
  gdal_translate -q -of GTiff -a_srs EPSG:32613 $options "$grid" "$corpus/geotiff/$name.tif"
done <<'LIST'
int16 -ot Int16
uint16_lzw_p2 -ot UInt16 -co COMPRESS=LZW -co PREDICTOR=2
int32_deflate_big -ot Int32 -co COMPRESS=DEFLATE -co ENDIANNESS=BIG
float32_p3_tiled -ot Float32 -co COMPRESS=LZW -co PREDICTOR=3 -co TILED=YES -co BLOCKXSIZE=16 -co BLOCKYSIZE=16
float64_packbits -ot Float64 -co COMPRESS=PACKBITS -co BLOCKYSIZE=2
byte_point -ot Byte -mo AREA_OR_POINT=Point -a_nodata 0
LIST
gdal_translate -q -of GTiff -ot Byte -a_srs EPSG:4326 -a_ullr -105 40 -104 39 -co NBITS=1 -co COMPRESS=CCITTFAX3 \
  "$grid" "$corpus/geotiff/bilevel_fax3.tif"
rm -f "$grid" "$corpus"/geotiff/*.aux.xml

# Shapefiles of the kinds our writer does not make, made by GDAL: several parts, holes,
# multipoints, M values.
if command -v ogr2ogr >/dev/null; then
  tmp="$(mktemp -d)"
  while read -r name type wkt; do
    printf 'WKT,ID\n"%s",1\n' "$wkt" >"$tmp/$name.csv"
    ogr2ogr -f "ESRI Shapefile" -nlt "$type" "$tmp/$name.shp" "$tmp/$name.csv" && cp "$tmp/$name.shp" "$corpus/shape/ogr_$name.shp"
  done <<'LIST'
multiline MULTILINESTRING MULTILINESTRING ((0 0,1 1),(5 5,6 6,7 5))
hole POLYGON POLYGON ((0 0,0 10,10 10,10 0,0 0),(2 2,4 2,4 4,2 4,2 2))
multipoint MULTIPOINT MULTIPOINT ((1 2),(3 4))
multipointz MULTIPOINT25D MULTIPOINT Z ((1 2 3),(3 4 5))
linem LINESTRINGM LINESTRING M (0 0 1,1 1 2)
pointm POINTM POINT M (1 2 3)
LIST
  rm -rf "$tmp"
fi

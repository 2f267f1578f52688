#!/usr/bin/env bash
# Installs the dependencies, builds Vantrel and runs its main job on the bundled example project:
# the playlist M1-842.VnPlaylist grids the example's XYZ datasheet (command 842) and writes the
# grid, its contour map and a picture of the map; then M2-solid.VnPlaylist models the boreholes'
# lithology as a solid (command 450), writes it as a 3D scene and renders the scene to a picture
# (command 1092); last M3-logs.VnPlaylist draws the strip log of borehole EX-1 (command 769), a
# log section along the route stored in the project with its strata correlated (command 851) and a
# borehole location map (command 93), each as a 2D diagram and a picture; M4-charts.VnPlaylist draws charts of the
# example's small datasheets: a scattergram with its regression (command 666), a Piper diagram
# (532) and box plots (1065) of the water samples, a stereonet of the joints (743) and a map of
# grain-size ternary diagrams at the boreholes (799), each as a 2D diagram and a picture. Before
# M4, M5-kmz.VnPlaylist writes the XYZ datasheet's points as Google Earth icons (command 390) and
# the boreholes as placemarks (command 368), each as a KMZ, so that M4's run log is the last one.
# The first non-zero status is the script's.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
build=${VANTREL_BUILD_DIR:-build}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j "$(nproc)"
# The example project, with its database built, as a working copy beside the build (or where
# VANTREL_EXAMPLE_DIR says).
example=${VANTREL_EXAMPLE_DIR:-$build/Example_Project}
mkdir -p "$example"
# Files the working copy lacks come from the example; the user's changes to it stay.
cp -rn examples/Example_Project/. "$example/"
if [ ! -f "$example/Example_Project.sqlite" ]; then "$example/build-database.sh" >/dev/null; fi
example=$(cd "$example" && pwd)
echo "Example project ready in $example"
# Without a display the 2D playlist runs on Qt's offscreen platform; the 3D render needs OpenGL,
# which the offscreen platform lacks, so the 3D playlist runs in a virtual X server.
headless=0
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then headless=1; fi
status=0
if [ "$headless" = 1 ]; then
  QT_QPA_PLATFORM=offscreen "$build/shell/Vantrel20" /Playlist "$example/M1-842.VnPlaylist" || status=$?
else
  "$build/shell/Vantrel20" /Playlist "$example/M1-842.VnPlaylist" || status=$?
fi
m2=0
if [ "$headless" = 1 ]; then
  # A virtual X server of its own, so that runs side by side never share one.
  scripts/run-on-own-xvfb.sh "$build/shell/Vantrel20" /Playlist "$example/M2-solid.VnPlaylist" || m2=$?
else
  "$build/shell/Vantrel20" /Playlist "$example/M2-solid.VnPlaylist" || m2=$?
fi
if [ "$status" = 0 ]; then status=$m2; fi
m3=0
if [ "$headless" = 1 ]; then
  QT_QPA_PLATFORM=offscreen "$build/shell/Vantrel20" /Playlist "$example/M3-logs.VnPlaylist" || m3=$?
else
  "$build/shell/Vantrel20" /Playlist "$example/M3-logs.VnPlaylist" || m3=$?
fi
if [ "$status" = 0 ]; then status=$m3; fi
# The Google Earth files need no OpenGL: offscreen as M1.
m5=0
if [ "$headless" = 1 ]; then
  QT_QPA_PLATFORM=offscreen "$build/shell/Vantrel20" /Playlist "$example/M5-kmz.VnPlaylist" || m5=$?
else
  "$build/shell/Vantrel20" /Playlist "$example/M5-kmz.VnPlaylist" || m5=$?
fi
if [ "$status" = 0 ]; then status=$m5; fi
m4=0
if [ "$headless" = 1 ]; then
  QT_QPA_PLATFORM=offscreen "$build/shell/Vantrel20" /Playlist "$example/M4-charts.VnPlaylist" || m4=$?
else
  "$build/shell/Vantrel20" /Playlist "$example/M4-charts.VnPlaylist" || m4=$?
fi
if [ "$status" = 0 ]; then status=$m4; fi
for f in Demo.VnGrd Demo.Vn2D Demo.png Demo-Lith.VnMod Demo-Lith.Vn3D Demo-Lith.png \
         Demo-Log.Vn2D Demo-Log.png Demo-Section.Vn2D Demo-Section.png Demo-Boremap.Vn2D Demo-Boremap.png \
         Demo-Scatter.Vn2D Demo-Scatter.png Demo-Piper.Vn2D Demo-Piper.png Demo-Boxplot.Vn2D Demo-Boxplot.png \
         Demo-Stereo.Vn2D Demo-Stereo.png Demo-Ternmap.Vn2D Demo-Ternmap.png Demo-Icons.kmz Demo-Boreholes.kmz; do
  if [ -f "$example/$f" ]; then echo "Written: $example/$f"; else echo "Missing: $example/$f"; fi
done
exit "$status"

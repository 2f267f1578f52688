#!/usr/bin/env bash
# Installs the dependencies, builds Vantrel and runs its main job on the bundled example project:
# the playlist M1-842.VnPlaylist grids the example's XYZ datasheet (command 842) and writes the
# grid, its contour map and a picture of the map.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
build=${VANTREL_BUILD_DIR:-build}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j "$(nproc)"
# The example project, with its database built, as a working copy beside the build.
example="$build/Example_Project"
mkdir -p "$example"
# Files the working copy lacks come from the example; the user's changes to it stay.
cp -rn examples/Example_Project/. "$example/"
if [ ! -f "$example/Example_Project.sqlite" ]; then "$example/build-database.sh" >/dev/null; fi
example=$(cd "$example" && pwd)
echo "Example project ready in $example"
# Without a display the program runs on Qt's offscreen platform.
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then export QT_QPA_PLATFORM=offscreen; fi
status=0
"$build/shell/Vantrel20" /Playlist "$example/M1-842.VnPlaylist" || status=$?
for f in Demo.VnGrd Demo.Vn2D Demo.png; do
  if [ -f "$example/$f" ]; then echo "Written: $example/$f"; else echo "Missing: $example/$f"; fi
done
exit "$status"

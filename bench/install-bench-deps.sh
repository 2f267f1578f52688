#!/usr/bin/env bash
# What the gridding benchmark compares against, kept out of the test command: gdal_grid
# (gdal-bin, already a dependency of the program), R with gstat, scipy (qhull) for the
# Delaunay triangulation and the grid tools (with numpy), scikit-image for the iso-surface and
# matplotlib for the triangulation contours; the whole-program bench adds pandas (reading the
# datasheet's rows as CSV), matplotlib (scatter + savefig), numpy and ogr2ogr (KML).
set -euo pipefail
packages=(gdal-bin r-base-core r-cran-gstat r-cran-sp python3-scipy python3-skimage python3-matplotlib python3-pandas)
missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null

#!/usr/bin/env bash
# Installs every Debian package that building, testing and running Vantrel need.
# Idempotent: when everything is present it prints nothing and changes nothing. Packages named
# as arguments are installed too (the dependency scripts of the fuzz and bench builds use it).
set -euo pipefail

packages=(
  build-essential cmake ninja-build ccache pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev libqt6opengl6-dev libqt6svg6 qt6-image-formats-plugins
  qt6-multimedia-dev desktop-file-utils
  libgl-dev libglu1-mesa-dev libgl1-mesa-dri
  libsqlite3-dev sqlite3
  unixodbc-dev unixodbc
  libsqliteodbc
  libpugixml-dev libzip-dev zlib1g-dev
  libgdal-dev gdal-bin libproj-dev proj-bin proj-data libnetcdf-dev netcdf-bin
  libtiff-dev libtiff-tools qpdf unrtf
  libeigen3-dev libnanoflann-dev libsodium-dev
  libxml2-utils tidy python3 python3-numpy python3-shapely python3-scipy python3-pil python3-docx
  libreoffice-writer-nogui
  xvfb xauth
  ffmpeg
  xdg-utils
  libcurl4-openssl-dev
  fonts-dejavu-core
  poppler-utils unzip
  python3-dbfread python3-pypdf python3-ezdxf python3-gdal python3-collada python3-openpyxl
  assimp-utils python3-tinyobjloader
)
packages+=("$@")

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

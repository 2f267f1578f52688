#!/usr/bin/env bash
# Installs the dependencies, builds Vantrel and runs its main job on the bundled example project.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
build=${VANTREL_BUILD_DIR:-build}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j "$(nproc)"
# The example project, with its database built, as a working copy beside the build.
example="$build/Example_Project"
if [ ! -d "$example" ]; then
  cp -r examples/Example_Project "$example"
  "$example/build-database.sh" >/dev/null
fi
echo "Example project ready in $example"

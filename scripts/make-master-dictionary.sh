#!/usr/bin/env bash
# Rebuilds the master data dictionary files in tables/ from tables/Master_Dictionary.txt through
# the dictionary module, then checks that the shipped files and the source agree.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${VANTREL_BUILD_DIR:-build}
cmake --build "$build" -j8 --target test_database
VN_WRITE_MASTER_DICTIONARY=1 "$build/tests/database/test_database" --gtest_filter='MasterDictionary.ShippedFilesAreTheOnesTheSourceGives'
"$build/tests/database/test_database" --gtest_filter='MasterDictionary.*'

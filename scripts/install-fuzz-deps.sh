#!/usr/bin/env bash
# Installs what the fuzz build needs beyond scripts/install-deps.sh: clang, libFuzzer and the
# sanitizer runtimes, and the symbolizer for readable reports. Used by scripts/fuzz.sh only.
# Idempotent: when everything is present it prints nothing and changes nothing.
set -euo pipefail
exec "$(dirname "$0")/install-deps.sh" clang libclang-rt-dev llvm

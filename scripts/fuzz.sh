#!/usr/bin/env bash
# Builds the fuzz targets in their own clang build tree (libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer in every library they link) and runs each target for a given time.
#
#   scripts/fuzz.sh [SECONDS_PER_TARGET] [TARGET...]
#
# SECONDS_PER_TARGET defaults to 60; the targets default to all of them. FUZZ_JOBS targets run
# at a time (default 1: each target is one process on one core), FUZZ_BUILD_DIR is the build
# tree (default build-fuzz). Every run keeps to 2 GB of memory and 10 s per input. New inputs
# go to the build tree's work corpus, never into fuzz/corpus; a failing input is written to
# <build>/artifacts/<target>/ and should be added to fuzz/regressions/<target>/ with its fix.
# Prints each target's executions; exits non-zero when any target failed.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
seconds="${1:-60}"
[ $# -gt 0 ] && shift
# Every target that fuzz/CMakeLists.txt declares, in its order.
mapfile -t all < <(sed -n 's/^vn_fuzz_target(\([a-z0-9_]*\) .*/\1/p' fuzz/CMakeLists.txt)
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=("${all[@]}")
build="${FUZZ_BUILD_DIR:-build-fuzz}"
jobs="${FUZZ_JOBS:-1}"

scripts/install-fuzz-deps.sh
if [ ! -f "$build/CMakeCache.txt" ]; then
  CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DVANTREL_BUILD_FUZZ=ON -DVANTREL_BUILD_TESTS=OFF >/dev/null
fi
cmake --build "$build" --target fuzz_targets -j "${FUZZ_BUILD_JOBS:-6}"

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1:symbolize=1}"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$root/fuzz/lsan.supp}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
export QT_QPA_PLATFORM=offscreen
mkdir -p "$build/logs"

run_one() {
  local t="$1"
  local work="$build/work/$t" artifacts="$build/artifacts/$t/"
  mkdir -p "$work" "$artifacts"
  local inputs=("$work" "fuzz/corpus/$t")
  [ -d "fuzz/regressions/$t" ] && inputs+=("fuzz/regressions/$t")
  "$build/fuzz/fuzz_$t" -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=10 -print_final_stats=1 \
    -artifact_prefix="$artifacts" "${inputs[@]}" >"$build/logs/$t.log" 2>&1
}

failed=0
running=0
declare -A pids
for t in "${targets[@]}"; do
  run_one "$t" &
  pids[$t]=$!
  running=$((running + 1))
  if [ "$running" -ge "$jobs" ]; then
    wait -n || true
    running=$((running - 1))
  fi
done
for t in "${targets[@]}"; do
  if ! wait "${pids[$t]}"; then failed=1; fi
done

for t in "${targets[@]}"; do
  execs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$build/logs/$t.log" | grep -o '[0-9]*$' | tail -1 || true)
  if grep -qE 'ERROR: (libFuzzer|AddressSanitizer|LeakSanitizer)|runtime error:|==ERROR' "$build/logs/$t.log"; then
    status="FAILED (see $build/logs/$t.log and $build/artifacts/$t/)"
    failed=1
  else
    status="clean"
  fi
  printf '%-16s %12s executions in %ss  %s\n' "$t" "${execs:-?}" "$seconds" "$status"
done
exit "$failed"

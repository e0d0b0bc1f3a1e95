#!/usr/bin/env bash
# Builds with the address, undefined-behaviour and float-cast sanitizers and
# runs the whole suite; any report fails its test.
# NV_BUILD_JOBS sets the parallel jobs (all cores by default).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
dir=build/sanitize
# Through build.sh for its compiler cache: a second clone builds from what the first compiled.
scripts/build.sh "$dir" -DNV_SANITIZE=ON -DNV_DEV_OVERRIDES=ON -DNV_BUILD_TESTS=ON \
  -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1
export LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
cd "$dir"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "${NV_BUILD_JOBS:-$(nproc)}" --timeout 600

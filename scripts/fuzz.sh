#!/usr/bin/env bash
# Builds every fuzz target with clang (all libraries instrumented) and runs
# each for the given seconds (default 60) from the seed corpus in fuzz/corpus.
# Prints each target's executions and coverage; fails when any target crashes.
# NV_BUILD_JOBS sets the parallel jobs (all cores by default); NV_FUZZ_JOBS how many
# targets run at once (one by default).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
scripts/setup.sh
command -v clang++ >/dev/null || { apt-get install -y --no-install-recommends clang libclang-rt-dev; }

dir=build/fuzz
CC=clang CXX=clang++ cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DNV_BUILD_FUZZ=ON -DNV_BUILD_TESTS=OFF -DNV_DEV_OVERRIDES=ON -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON >/dev/null
targets=$(cd fuzz && ls ./*Fuzz.cpp | sed 's|^\./||; s|\.cpp$||')
# shellcheck disable=SC2086
cmake --build "$dir" --parallel "${NV_BUILD_JOBS:-$(nproc)}" --target $targets

export QT_QPA_PLATFORM=offscreen
# Qt keeps caches for the life of the process; only crashes and undefined behaviour count.
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
# One target's run; its line of results, and its status.
run_target() {
  local t=$1 work="$dir/corpus/$1" log="$dir/$1.log"
  mkdir -p "$work" "$dir/crashes/$t"
  if "$dir/fuzz/$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -print_final_stats=1 \
      -artifact_prefix="$dir/crashes/$t/" "$work" "fuzz/corpus/$t" >"$log" 2>&1; then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    cov=$(grep -o 'cov: [0-9]*' "$log" | tail -1)
    ft=$(grep -o 'ft: [0-9]*' "$log" | tail -1)
    echo "$t: $runs runs, $cov, $ft"
  else
    echo "$t: FAILED (see $log and $dir/crashes/$t/)"
    tail -n 30 "$log"
    return 1
  fi
}

# NV_FUZZ_JOBS targets run side by side (one by default); each prints when it ends.
status=0
running=0
for t in $targets; do
  if [ "$running" -ge "${NV_FUZZ_JOBS:-1}" ]; then
    wait -n || status=1
    running=$((running - 1))
  fi
  run_target "$t" &
  running=$((running + 1))
done
while [ "$running" -gt 0 ]; do
  wait -n || status=1
  running=$((running - 1))
done
exit "$status"

#!/usr/bin/env bash
# Clean builds configured the way CI builds (scripts/build.sh, precompiled headers on, tests on),
# without ccache, each in a fresh scratch folder: prints each build's seconds (wall, and CPU of
# all compilers and linkers, which a loaded machine disturbs less) and the folder's size, then
# min/median/max. It builds a copy of the committed HEAD, so edits or a rebase during the
# (long) run cannot break it.
#   bench/build-cost.sh [jobs=3] [runs=1]
# NV_BENCH_DIR: where the scratch folder goes (default build/); NV_BENCH_KEEP=1 keeps the last
# folder (to run its tests) and prints its path. Each folder is deleted after it is measured,
# so only one exists at a time.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${1:-3}
runs=${2:-1}
parent=${NV_BENCH_DIR:-$PWD/build}
mkdir -p "$parent"

scratch=
cleanup() { if [ -n "$scratch" ] && [ -z "${NV_BENCH_KEEP:-}" ]; then rm -rf "$scratch"; fi; }
trap cleanup EXIT
trap 'exit 130' INT TERM

gb() { awk -v b="$1" 'BEGIN { printf "%.2f", b / 1e9 }'; }
spread() { sort -n | awk '{ v[NR] = $1 } END { printf "min %s  median %s  max %s", v[1], v[int((NR + 1) / 2)], v[NR] }'; }

# Resolved once, so commits made during the run change nothing.
revs=()
for rev in ${NV_BENCH_REVS:-HEAD}; do revs+=("$(git rev-parse --short "$rev^{commit}")"); done
declare -A seconds cpus sizes
for run in $(seq 1 "$runs"); do
 for rev in "${revs[@]}"; do
  scratch=$(mktemp -d "$parent/cost.XXXXXX")
  src="$scratch/src"
  build="$scratch/build"
  mkdir -p "$src"
  git archive "$rev" | tar -x -C "$src"
  # The fonts and icons scripts/setup.sh fetched.
  [ -e .cache ] && ln -s "$(readlink -f .cache)" "$src/.cache"
  log="$scratch/build.log"
  times="$scratch/times"
  TIMEFORMAT='%R %U %S'
  # Older revisions' build script took every core; a stand-in nproc gives
  # every revision the same jobs.
  shim="$scratch/shim"
  mkdir -p "$shim"
  printf '#!/bin/sh\necho %s\n' "$jobs" >"$shim/nproc"
  chmod +x "$shim/nproc"
  if ! { time env -u CMAKE_CXX_COMPILER_LAUNCHER CCACHE_DISABLE=1 NV_BUILD_JOBS="$jobs" PATH="$shim:$PATH" \
      "$src/scripts/build.sh" "$build" -DNV_DEV_OVERRIDES=ON -DNV_WERROR=ON -DNV_BUILD_TESTS=ON >"$log" 2>&1; } 2>"$times"; then
    tail -n 40 "$log" >&2
    echo "build failed" >&2
    exit 1
  fi
  read -r wall user sys <"$times"
  secs=$(awk -v w="$wall" 'BEGIN { printf "%.0f", w }')
  cpu=$(awk -v u="$user" -v s="$sys" 'BEGIN { printf "%.0f", u + s }')
  bytes=$(du -sb "$build" | cut -f1)
  pch_bytes=$(find "$build" -name '*.gch' -printf '%s\n' | awk '{ s += $1 } END { print s + 0 }')
  pch_count=$(find "$build" -name '*.gch' | wc -l)
  echo "run $run, $rev: clean build $secs s on $jobs jobs ($cpu CPU s); build folder $(gb "$bytes") GB" \
       "($pch_count precompiled headers, $(gb "$pch_bytes") GB)"
  seconds[$rev]+="$secs "
  cpus[$rev]+="$cpu "
  sizes[$rev]+="$(gb "$bytes") "
  if [ "$run" -lt "$runs" ] || [ "$rev" != "${revs[-1]}" ] || [ -z "${NV_BENCH_KEEP:-}" ]; then
    rm -rf "$scratch"
  fi
 done
done
for rev in "${revs[@]}"; do
  echo "$rev clean build seconds: $(printf '%s\n' ${seconds[$rev]} | spread)"
  echo "$rev clean build CPU s:   $(printf '%s\n' ${cpus[$rev]} | spread)"
  echo "$rev build folder GB:     $(printf '%s\n' ${sizes[$rev]} | spread)"
done
[ -n "${NV_BENCH_KEEP:-}" ] && echo "kept: $build"
exit 0

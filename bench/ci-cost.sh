#!/usr/bin/env bash
# The two CI rows: `.ci/run` (setup, build, every test) on a fresh clone of HEAD in a scratch
# folder, on two cores (taskset -c 0,1), timed wall and CPU:
#   cold  without any compiler cache (CCACHE_DISABLE=1);
#   warm  right after scripts/build.sh built this work tree into build/test, so the clone
#         finds the compiler cache that build filled (the user's cache folder).
#   bench/ci-cost.sh [cold|warm|both=both]
# The fonts and icons scripts/setup.sh fetched are linked in from this tree's .cache/ (a clone
# would fetch them from the network). Prints "ci <kind> <wall s> <cpu s> <status>".
# NV_BENCH_DIR: where the scratch folders go (default build/); NV_CI_CORES: the cores (0,1).
set -euo pipefail
cd "$(dirname "$0")/.."
which=${1:-both}
parent=${NV_BENCH_DIR:-$PWD/build}
cores=${NV_CI_CORES:-0,1}
mkdir -p "$parent"
rev=$(git rev-parse HEAD)
scratch=
cleanup() { if [ -n "$scratch" ]; then rm -rf "$scratch"; fi; }
trap cleanup EXIT
trap 'exit 130' INT TERM

run_ci() {
  local kind=$1
  shift
  scratch=$(mktemp -d "$parent/ci-$kind.XXXXXX")
  git clone -q --no-hardlinks "$PWD" "$scratch/norvale"
  git -C "$scratch/norvale" checkout -q "$rev"
  [ -e .cache ] && ln -s "$(readlink -f .cache)" "$scratch/norvale/.cache"
  local times="$scratch/times" status=0
  TIMEFORMAT='%R %U %S'
  { time env CI=1 "$@" taskset -c "$cores" "$scratch/norvale/.ci/run" >"$scratch/ci.log" 2>&1; } 2>"$times" || status=$?
  read -r wall user sys <"$times"
  [ "$status" -eq 0 ] || tail -n 30 "$scratch/ci.log" >&2
  awk -v k="$kind" -v w="$wall" -v u="$user" -v s="$sys" -v st="$status" \
    'BEGIN { printf "ci %s %.0f %.0f %d\n", k, w, u + s, st }'
  rm -rf "$scratch"
  scratch=
}

if [ "$which" = cold ] || [ "$which" = both ]; then
  run_ci cold env -u CMAKE_CXX_COMPILER_LAUNCHER -u CCACHE_DIR CCACHE_DISABLE=1
fi
if [ "$which" = warm ] || [ "$which" = both ]; then
  # The developer's own build of this tree first, as before a submission.
  env -u CCACHE_DISABLE scripts/build.sh build/test -DNV_DEV_OVERRIDES=ON -DNV_WERROR=ON -DNV_BUILD_TESTS=ON \
    >/dev/null
  run_ci warm env -u CCACHE_DISABLE
fi

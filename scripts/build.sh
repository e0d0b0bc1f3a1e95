#!/usr/bin/env bash
# Configures and builds into a build folder: build.sh <folder> [cmake options...]
# NV_BUILD_JOBS sets the parallel jobs (all cores by default).
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:?build folder}
shift
# The compiler cache when it is installed (scripts/setup.sh installs it) and not turned off
# (CCACHE_DISABLE=1): kept in the user's cache folder unless CCACHE_DIR says otherwise, and
# shared by every clone of the tree, wherever it lies: paths below the tree are hashed relative
# to it and the build folder's own path is left out, so a fresh clone in another folder (as CI
# makes) hits what this one compiled.
launcher=()
if command -v ccache >/dev/null && [ -z "${CCACHE_DISABLE:-}" ]; then
  launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$PWD}
  export CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-true}
  # A full cache would drop the other clone's objects first.
  export CCACHE_MAXSIZE=${CCACHE_MAXSIZE:-20G}
  # The tests map the tree's folder out of __FILE__ (-fmacro-prefix-map=<tree>/=): every clone
  # gets the same text, so ccache leaves the option, which names the folder, out of its hash.
  export CCACHE_IGNOREOPTIONS=${CCACHE_IGNOREOPTIONS:-'-fmacro-prefix-map=*'}
fi
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNV_SPLIT_DWARF=ON -DNV_UNITY_BUILD=ON \
  "${launcher[@]}" "$@"
jobs=${NV_BUILD_JOBS:-$(nproc)}
# Through ccache, precompiled headers only hit with these (the header's build time and macros
# are in what ccache hashes otherwise). The header itself is cached too, so a clone gets the
# same bytes and the files that use it keep hitting.
export CCACHE_SLOPPINESS=${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime}
cmake --build "$dir" --parallel "$jobs"

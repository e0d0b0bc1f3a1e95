#!/usr/bin/env bash
# Configures and builds into a build folder: build.sh <folder> [cmake options...]
# NV_BUILD_JOBS sets the parallel jobs (all cores by default).
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:?build folder}
shift
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNV_SPLIT_DWARF=ON -DNV_UNITY_BUILD=ON "$@"
jobs=${NV_BUILD_JOBS:-$(nproc)}
# Through ccache, precompiled headers only hit with these (the header's build time and macros
# are in what ccache hashes otherwise).
export CCACHE_SLOPPINESS=${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime}
cmake --build "$dir" --parallel "$jobs"

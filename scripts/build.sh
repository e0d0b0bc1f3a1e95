#!/usr/bin/env bash
# Configures and builds into a build folder: build.sh <folder> [cmake options...]
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:?build folder}
shift
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
jobs=$(nproc)
cmake --build "$dir" --parallel "$jobs"

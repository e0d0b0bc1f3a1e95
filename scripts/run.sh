#!/usr/bin/env bash
# Sets everything up, builds with the development overrides, and starts Norvale.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "There is no display to open the window on; run it under a virtual one with: xvfb-run -a scripts/run.sh" >&2
  exit 1
fi

scripts/setup.sh
scripts/build.sh build/run -DNV_DEV_OVERRIDES=ON -DNV_BUILD_TESTS=OFF

exec build/run/src/app/norvale "$@"

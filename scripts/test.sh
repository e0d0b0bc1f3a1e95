#!/usr/bin/env bash
# Sets everything up, builds, and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh

werror=OFF
[ -n "${CI:-}" ] && werror=ON
scripts/build.sh build/test -DNV_DEV_OVERRIDES=ON -DNV_WERROR="$werror" -DNV_BUILD_TESTS=ON
# The precompiled header and the unity batches hide a missing include, which then
# breaks the builds that have neither (sanitizer, fuzz): each file must stand alone.
scripts/check-includes.py build/test

cd build/test
# The run's own runtime folder (mode 0700), gone with everything in it when the run ends: the
# tests' sockets and locks never land in the session's, and Qt always has one to name.
runtime=$(mktemp -d "${TMPDIR:-/tmp}/nv-test-runtime.XXXXXX")
trap 'rm -rf "$runtime"' EXIT
XDG_RUNTIME_DIR=$runtime QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(nproc)" --timeout 300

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
# The run's own runtime and temporary folders (mode 0700), gone with everything in them when
# the run ends, also by a signal or a test ended at its timeout: the tests' sockets and locks
# never land in the session's, Qt always has one to name, and nothing is left behind.
runtime=$(mktemp -d "${TMPDIR:-/tmp}/nv-test-runtime.XXXXXX")
temp=$(mktemp -d "${TMPDIR:-/tmp}/nv-test-temp.XXXXXX")
# Passable, not listable, by others: a test runs a program as another user in a folder it gave them.
chmod 711 "$temp"
trap 'rm -rf "$runtime" "$temp"' EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM
status=0
TMPDIR=$temp XDG_RUNTIME_DIR=$runtime QT_QPA_PLATFORM=offscreen \
  ctest --output-on-failure --parallel "$(nproc)" --timeout 300 || status=$?
# Each test cleans up after itself: name what one left.
left=$(cd "$temp" && ls -A)
[ -z "$left" ] || printf 'left in the temporary folder by the tests:\n%s\n' "$left" >&2
exit "$status"

#!/usr/bin/env bash
# Sets everything up, builds with the development overrides, starts the engine
# stand-in on a free port with a temporary engine folder, and starts Norvale
# pointed at it. The stand-in also plays the maker's server, on the loopback
# port and with the development key pair that scripts/setup.sh made in
# .cache/dev-server/, which this build names as its server. Its day starts
# signed in, with YouTube's minutes for the day used up, so its doors and the
# wallet's spending open something; with --signed-out it starts signed out
# and prints the sign-in code it sends. The stand-in stops when Norvale exits. With --no-engine the
# stand-in starts as if the engine were not installed, so the first run shows;
# --update-gate required|notes|FILE gives the stand-in that update gate;
# --engine-update makes its installer carry a newer engine than it plays;
# --deep-slow-mode off|auto|on the slow exit of its Deep Focus sessions;
# --prompt-sheet and --keep-banner make the server's prompt ask for its top-up
# suggestion and the keep banner, --pass-seconds N makes scrolling passes
# last N seconds, and --deep-seconds N makes Deep Focus sessions last N seconds.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "There is no display to open the window on; run it under a virtual one with: xvfb-run -a scripts/run.sh" >&2
  exit 1
fi

sim_args=()
day_args=(--used-up yt)
while [ $# -gt 0 ]; do
  case "$1" in
    --no-engine) sim_args+=(--not-installed); day_args=(); shift ;;
    --update-gate) sim_args+=(--update-gate "${2:?--update-gate takes required, notes or a JSON file}"); shift 2 ;;
    --engine-update) sim_args+=(--installer-version 46); shift ;;
    --deep-slow-mode) sim_args+=(--deep-slow-mode "${2:?--deep-slow-mode takes off, auto or on}"); shift 2 ;;
    --prompt-sheet|--keep-banner|--signed-out) sim_args+=("$1"); shift ;;
    --pass-seconds) sim_args+=(--pass-seconds "${2:?--pass-seconds takes a number of seconds}"); shift 2 ;;
    --deep-seconds) sim_args+=(--deep-seconds "${2:?--deep-seconds takes a number of seconds}"); shift 2 ;;
    *) break ;;
  esac
done

scripts/setup.sh
server_keys="$PWD/.cache/dev-server/server-keys.json"
server_port=$(cat .cache/dev-server/port)
scripts/build.sh build/run -DNV_DEV_OVERRIDES=ON -DNV_BUILD_TESTS=OFF \
  -DNV_SERVER_BASE_URL="http://127.0.0.1:$server_port/norvale/v1" -DNV_SERVER_KEYS_FILE="$server_keys"

engine_dir=$(mktemp -d -t norvale-engine.XXXXXX)
sim_log="$engine_dir.log"
sim_pid=
cleanup() {
  if [ -n "$sim_pid" ]; then
    kill "$sim_pid" 2>/dev/null || true
    wait "$sim_pid" 2>/dev/null || true
  fi
  rm -rf "$engine_dir" "$sim_log"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

build/run/tools/engine-sim/norvale-engine-sim --dir "$engine_dir" --port 0 \
  --server-port "$server_port" --server-keys "$server_keys" "${day_args[@]}" "${sim_args[@]}" >"$sim_log" &
sim_pid=$!

port=
for _ in $(seq 100); do
  port=$(sed -n 's/^listening on 127\.0\.0\.1:\([0-9][0-9]*\)$/\1/p' "$sim_log")
  [ -n "$port" ] && break
  if ! kill -0 "$sim_pid" 2>/dev/null; then
    echo "The engine stand-in did not start (if port $server_port is taken, remove .cache/dev-server and run again for another)." >&2
    exit 1
  fi
  sleep 0.1
done
if [ -z "$port" ]; then
  echo "The engine stand-in did not report its port." >&2
  exit 1
fi
echo "Engine stand-in on 127.0.0.1:$port with its folder at $engine_dir, the maker's server on 127.0.0.1:$server_port"

# Let this build answer norvale: addresses in the user's session: a desktop
# entry names it the scheme's handler (a later launch hands the address over).
register_scheme() {
  local app="$PWD/build/run/src/app/norvale"
  # The path goes into the entry's Exec line; only plain characters need no quoting there.
  if [[ ! "$app" =~ ^[A-Za-z0-9/._+-]+$ ]]; then
    echo "Not registering norvale: addresses: the build path needs quoting." >&2
    return 0
  fi
  local dir="${XDG_DATA_HOME:-$HOME/.local/share}/applications"
  mkdir -p "$dir"
  sed -e "s|@NV_DESKTOP_EXEC@|$app|" -e "s|@NV_DESKTOP_NAME@|Norvale|" src/app/norvale.desktop.in >"$dir/norvale-dev.desktop"
  if command -v update-desktop-database >/dev/null; then update-desktop-database "$dir" 2>/dev/null || true; fi
  if command -v xdg-mime >/dev/null; then xdg-mime default norvale-dev.desktop x-scheme-handler/norvale 2>/dev/null || true; fi
}
register_scheme

# Without an engine the stand-in hands over an installer of its own, so the first run can finish.
installer=
if [ -x "$engine_dir/installer/admin-standin.sh" ]; then installer="$engine_dir/installer"; fi

status=0
NORVALE_ENGINE_DIR="$engine_dir" NORVALE_ENGINE_PORT="$port" NORVALE_INSTALLER="$installer" \
  build/run/src/app/norvale "$@" || status=$?
exit "$status"

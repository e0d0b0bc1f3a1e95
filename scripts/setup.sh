#!/usr/bin/env bash
# Installs what the build, the tests and the application need. Safe to run again.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  build-essential cmake ninja-build pkg-config git lld lld-16 ccache
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-multimedia-dev qt6-image-formats-plugins
  libgl-dev libxkbcommon-dev libpng-dev libfontconfig-dev
  libicu-dev libssl-dev openssl libnss3-tools
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-inter fonts-noto-extra fonts-ipafont-gothic python3-fonttools python3-brotli
  librsvg2-bin python3-pil
  xvfb xauth xdotool x11-utils openbox libxcb1-dev
  dbus-daemon xdg-utils pkexec
)

# npm fetches the fonts and icons below; Debian's npm only where no npm is installed yet.
command -v npm >/dev/null || packages+=(npm)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null; then SUDO=sudo; else
      echo "These packages are missing and installing them needs root: ${missing[*]}" >&2
      exit 1
    fi
  else
    SUDO=
  fi
  echo "Installing: ${missing[*]}"
  $SUDO apt-get update
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
fi

# Fonts that Debian does not package come from the npm registry's @fontsource
# packages, pinned by version and checked by digest. They are kept in .cache/
# (never committed), so a re-run works offline; scripts/fonts.py then merges
# them with the Debian fonts into .cache/fonts/stage, which the build copies
# into the resources beside each program.
fonts_cache=.cache/fonts
fontsource=(
  "fredoka       5.3.1 d5b5ccdac3cb0fcce8a40fce1bdf913a0671549c08c9336b537d51948c6b6c25"
  "baloo-2       5.3.0 9329959b797c3dde7325b0957bce0584e9962322e297c0ca4f0cc97ac3640c84"
  "nunito        5.3.0 4d8e1fb4f4a40c125c7a302b21e5c6810b86569b60bac0fa0405c04380f4c77b"
  "hind          5.3.0 505472ad5db58d62fbb9f755d110f0b6023f1b835be0d87c1b5ef69dd7879bb1"
  "ibm-plex-mono 5.3.2 e73bc289e7aa6fce40fd3b2fae6fe7e2d8c1d3398993eecbf2c7f4d7f45ce4a2"
)
mkdir -p "$fonts_cache/npm"
for entry in "${fontsource[@]}"; do
  read -r name version digest <<<"$entry"
  tgz="$fonts_cache/npm/fontsource-$name-$version.tgz"
  if [ -f "$tgz" ] && echo "$digest  $tgz" | sha256sum --check --status; then
    continue
  fi
  rm -f "$tgz"
  echo "Fetching @fontsource/$name@$version from the npm registry"
  if ! npm pack --loglevel=error --no-fund --no-audit --fetch-retries=1 --fetch-timeout=30000 \
      --pack-destination "$fonts_cache/npm" "@fontsource/$name@$version" >"$fonts_cache/npm.log" 2>&1; then
    echo "setup: could not fetch @fontsource/$name@$version from the npm registry." >&2
    echo "setup: the application's fonts come from there; check the network and run scripts/setup.sh again." >&2
    echo "setup: npm said:" >&2
    grep -m 2 -E "npm error code|reason:" "$fonts_cache/npm.log" >&2 || tail -n 3 "$fonts_cache/npm.log" >&2
    exit 1
  fi
  if ! echo "$digest  $tgz" | sha256sum --check --status; then
    rm -f "$tgz"
    echo "setup: @fontsource/$name@$version does not match its pinned digest; not using it." >&2
    exit 1
  fi
done
/usr/bin/python3 scripts/fonts.py --cache "$fonts_cache/npm" --out "$fonts_cache/stage"

# The line icons that stand in for the platform's symbols come from the npm
# registry's lucide-static package (ISC licence), pinned by version and
# checked by digest. The package is kept in .cache/ (never committed), so a
# re-run works offline; its icons are unpacked into .cache/icons/stage/Symbols,
# which the build copies into the resources beside each program.
icons_cache=.cache/icons
icons_version=1.87.0
icons_digest=6f3b4261f3471489ad24d24e742cae04c0f1826ff1e7542fc6845f76f9d57c35
icons_tgz="$icons_cache/npm/lucide-static-$icons_version.tgz"
mkdir -p "$icons_cache/npm"
if ! { [ -f "$icons_tgz" ] && echo "$icons_digest  $icons_tgz" | sha256sum --check --status; }; then
  rm -f "$icons_tgz"
  echo "Fetching lucide-static@$icons_version from the npm registry"
  if ! npm pack --silent --no-fund --no-audit --fetch-retries=1 --fetch-timeout=30000 \
      --pack-destination "$icons_cache/npm" "lucide-static@$icons_version" >"$icons_cache/npm.log" 2>&1; then
    echo "setup: could not fetch lucide-static@$icons_version from the npm registry." >&2
    echo "setup: the application's icons come from there; check the network and run scripts/setup.sh again." >&2
    tail -n 5 "$icons_cache/npm.log" >&2
    exit 1
  fi
  if ! echo "$icons_digest  $icons_tgz" | sha256sum --check --status; then
    rm -f "$icons_tgz"
    echo "setup: lucide-static@$icons_version does not match its pinned digest; not using it." >&2
    exit 1
  fi
fi
if [ ! -f "$icons_cache/stage/Symbols/.version-$icons_version" ]; then
  rm -rf "$icons_cache/stage" "$icons_cache/unpack"
  mkdir -p "$icons_cache/stage/Symbols" "$icons_cache/unpack"
  tar -xzf "$icons_tgz" -C "$icons_cache/unpack" package/icons package/LICENSE
  cp "$icons_cache"/unpack/package/icons/*.svg "$icons_cache/stage/Symbols/"
  cp "$icons_cache/unpack/package/LICENSE" "$icons_cache/stage/Symbols/LICENSE"
  rm -rf "$icons_cache/unpack"
  touch "$icons_cache/stage/Symbols/.version-$icons_version"
fi

# The maker's server in the run script's world is the engine stand-in, which
# signs its answers with a development key pair made here on this machine the
# first time. It stays in .cache/ (never committed, never in a release build):
# the private half for the stand-in, the public half as the key set that
# scripts/run.sh builds in (NV_SERVER_KEYS_FILE), and the loopback port the
# stand-in answers on, which the build names in NV_SERVER_BASE_URL.
server_cache=.cache/dev-server
if [ ! -s "$server_cache/server-keys.json" ] || [ ! -s "$server_cache/server-key.der" ] || [ ! -s "$server_cache/port" ]; then
  rm -rf "$server_cache"
  mkdir -p "$server_cache"
  chmod 700 "$server_cache"
  (umask 077 && openssl genpkey -algorithm EC -pkeyopt ec_paramgen_curve:P-256 -outform DER -out "$server_cache/server-key.der")
  # The public point's X and Y are the last 64 bytes of the key's SubjectPublicKeyInfo.
  openssl pkey -inform DER -in "$server_cache/server-key.der" -pubout -outform DER \
    | /usr/bin/python3 -c '
import base64, hashlib, json, sys
point = sys.stdin.buffer.read()[-64:]
b64 = lambda b: base64.urlsafe_b64encode(b).rstrip(b"=").decode()
key = {"kty": "EC", "crv": "P-256", "alg": "ES256", "use": "sig",
       "kid": "dev-" + hashlib.sha256(point).hexdigest()[:12], "x": b64(point[:32]), "y": b64(point[32:])}
print(json.dumps({"keys": [key]}))' >"$server_cache/server-keys.json"
  # A port free now and outside the range the system hands out for outgoing
  # connections; the run script says plainly if something else holds it later.
  /usr/bin/python3 -c '
import random, socket
for port in random.sample(range(20000, 32000), 200):
    try:
        socket.socket().bind(("127.0.0.1", port))
    except OSError:
        continue
    print(port)
    break' >"$server_cache/port"
  echo "Made the development server's key pair in $server_cache"
fi

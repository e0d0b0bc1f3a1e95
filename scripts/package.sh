#!/usr/bin/env bash
# Makes a release of an installed application folder, signed with the
# packager's release key (an EC P-256 key in PEM; none is kept here):
#
#   scripts/package.sh KEY.pem --url URL [--tree FOLDER] [--out FOLDER]
#                      [--channel real] [--kid ID] [--notes FILE]
#
# FOLDER is what `cmake --install <build> --prefix FOLDER` wrote (default: an
# install of build/release made now). URL is where the archive will be
# served. Writes into --out (default build/package):
#   norvale-VERSION.tar.gz          the folder, as "norvale/", modes kept
#   norvale-VERSION.tree-signature  ES256 over the folder's tree digest (64 bytes)
#   norvale-VERSION.json            the release entry of the feed
#   latest.json                     that entry signed, as the feed serves it
#   release-keys.json               the key's public half, for NV_RELEASE_KEYS_FILE
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

fail() { echo "package.sh: $*" >&2; exit 1; }

key=${1:-}
[ -n "$key" ] && [ "${key#-}" = "$key" ] || fail "the first argument is the release key (PEM)"
shift
tree= out="$root/build/package" url= channel=real kid= notes=
while [ $# -gt 0 ]; do
  case "$1" in
    --tree) tree=${2:?--tree takes a folder}; shift 2 ;;
    --out) out=${2:?--out takes a folder}; shift 2 ;;
    --url) url=${2:?--url takes an address}; shift 2 ;;
    --channel) channel=${2:?--channel takes a name}; shift 2 ;;
    --kid) kid=${2:?--kid takes a key id}; shift 2 ;;
    --notes) notes=${2:?--notes takes a file}; shift 2 ;;
    *) fail "unknown argument $1" ;;
  esac
done
[ -n "$url" ] || fail "--url is needed: the address the archive will be served from"
[ -r "$key" ] || fail "cannot read the key $key"
openssl pkey -in "$key" -noout -text 2>/dev/null | grep -q 'prime256v1\|P-256' \
  || fail "$key is not an EC P-256 private key"

work=$(mktemp -d -t norvale-package.XXXXXX)
trap 'rm -rf "$work"' EXIT

development="a development build (configured with NV_DEV_OVERRIDES=ON, whose environment steers the engine folder and root runs) is never released"
if [ -z "$tree" ]; then
  ! grep -qs '^NV_DEV_OVERRIDES:BOOL=\(ON\|1\|TRUE\|YES\)$' "$root/build/release/CMakeCache.txt" \
    || fail "$root/build/release is $development; configure it again with -DNV_DEV_OVERRIDES=OFF or remove it"
  "$root/scripts/build.sh" "$root/build/release" -DNV_BUILD_TESTS=OFF >/dev/null
  tree="$work/install"
  cmake --install "$root/build/release" --prefix "$tree" >/dev/null
fi
[ -x "$tree/norvale" ] && [ -f "$tree/norvale.identity" ] \
  || fail "$tree is not an installed application folder (no norvale program and identity)"

! grep -qs '^development=1$' "$tree/norvale.identity" || fail "$tree is $development"
# The program itself says which settings it takes from its environment: a build
# folder configured again without being built again still holds the old one.
overrides=$("$tree/norvale" --print-overrides) \
  || fail "could not ask $tree/norvale which settings it takes from its environment"
[ -z "$overrides" ] || fail "$tree is $development: its program takes $(echo $overrides | tr ' ' ',') from its environment"

version=$(sed -n 's/^version=//p' "$tree/norvale.identity" | head -n 1)
[[ "$version" =~ ^[0-9]+(\.[0-9]+){0,3}$ ]] \
  || fail "the copy's version \"$version\" cannot be released (a build needs NV_APP_VERSION)"

# shellcheck source=../src/core/install/tree-digest-linux.sh
. "$root/src/core/install/tree-digest-linux.sh"
digest=$(nv_tree "$tree") || fail "could not take the tree digest of $tree"

mkdir -p "$out"
name="norvale-$version"
# Entries as "norvale/…"; owners and times are not the packager's business.
tar -C "$tree" --sort=name --owner=0 --group=0 --numeric-owner --mtime=@0 \
    --transform 'flags=rh;s,^\.,norvale,' -cf - . | gzip -n -9 >"$out/$name.tar.gz"

printf %s "$digest" | openssl dgst -sha256 -sign "$key" -out "$work/tree.der"
openssl pkey -in "$key" -pubout -outform DER -out "$work/public.der" 2>/dev/null

NV_KEY="$key" NV_WORK="$work" NV_OUT="$out" NV_NAME="$name" NV_VERSION="$version" NV_URL="$url" \
NV_CHANNEL="$channel" NV_KID="$kid" NV_NOTES="$notes" /usr/bin/python3 - <<'PY'
import base64, hashlib, json, os, subprocess, time

env = os.environ
work, out, name = env["NV_WORK"], env["NV_OUT"], env["NV_NAME"]

def b64u(data):
    return base64.urlsafe_b64encode(data).rstrip(b"=").decode()

def raw_signature(der):
    # ECDSA-Sig-Value ::= SEQUENCE { r INTEGER, s INTEGER } as r || s, 32 bytes each.
    assert der[0] == 0x30
    i = 2 if der[1] < 0x80 else 2 + (der[1] & 0x7F)
    parts = []
    for _ in range(2):
        assert der[i] == 0x02
        n = der[i + 1]
        value = der[i + 2:i + 2 + n].lstrip(b"\0")
        assert len(value) <= 32
        parts.append(value.rjust(32, b"\0"))
        i += 2 + n
    return parts[0] + parts[1]

def sign(data):
    der = subprocess.run(["openssl", "dgst", "-sha256", "-sign", env["NV_KEY"]], input=data,
                         capture_output=True, check=True).stdout
    return raw_signature(der)

point = open(os.path.join(work, "public.der"), "rb").read()[-65:]
assert point[0] == 4
kid = env["NV_KID"] or hashlib.sha256(point).hexdigest()[:16]
archive = open(os.path.join(out, name + ".tar.gz"), "rb").read()
tree_signature = raw_signature(open(os.path.join(work, "tree.der"), "rb").read())
open(os.path.join(out, name + ".tree-signature"), "wb").write(tree_signature)

entry = {
    "v": 1,
    # The feed's platform name is fixed by the release service.
    "platform": "mac",
    "channel": env["NV_CHANNEL"],
    "version": env["NV_VERSION"],
    "iat": int(time.time()),
    "released_at": int(time.time()),
    "url": env["NV_URL"],
    "sha256": hashlib.sha256(archive).hexdigest(),
    "size": len(archive),
    "tree_signature": b64u(tree_signature),
    "rollout_percent": 100,
}
if env["NV_NOTES"]:
    entry["notes"] = open(env["NV_NOTES"], encoding="utf-8").read()[:2000]
with open(os.path.join(out, name + ".json"), "w") as f:
    json.dump(entry, f, indent=2)
    f.write("\n")

compact = lambda o: json.dumps(o, separators=(",", ":")).encode()
signing_input = b64u(compact({"alg": "ES256", "typ": "nv-release", "kid": kid})) + "." + b64u(compact(entry))
jws = signing_input + "." + b64u(sign(signing_input.encode()))
with open(os.path.join(out, "latest.json"), "w") as f:
    json.dump({"jws": jws}, f)
    f.write("\n")

jwk = {"kty": "EC", "crv": "P-256", "kid": kid, "x": b64u(point[1:33]), "y": b64u(point[33:65])}
with open(os.path.join(out, "release-keys.json"), "w") as f:
    json.dump({"keys": [jwk]}, f, indent=2)
    f.write("\n")
PY
echo "$out/$name.tar.gz (version $version, tree digest $digest)"

# Makes the desktop know an installed copy of Norvale: its menu entry, naming
# the copy's own program, and its icon, in a data folder the desktop reads
# (applications/ and icons/hicolor/ in it); given a configuration folder, the
# copy becomes the default handler of norvale: addresses there too. An install
# runs it, and so does a move or an update that puts a copy in place, so the
# entry never names a folder that has gone. Under DESTDIR (a staged install)
# every folder lies below it and the entry still names the folder itself.
#   sh desktop-entry.sh <application folder> <data folder> [<configuration folder>]
set -eu
app=$1
data=${DESTDIR:-}$2
config=${3:+${DESTDIR:-}$3}
files=${DESTDIR:-}$app
entry="$files/share/applications/norvale.desktop"
icon="$files/share/icons/hicolor/scalable/apps/norvale.svg"
if [ ! -f "$entry" ]; then
  echo "No desktop entry in $files." >&2
  exit 1
fi

exe="$app/norvale"
case "$exe" in
  *[[:cntrl:]]*)
    echo "A desktop entry cannot name a folder whose name holds a control character." >&2
    exit 1 ;;
  *[!A-Za-z0-9/._+-]*)
    # Quoted as desktop entries quote: \ " ` $ escaped, every backslash then
    # doubled for the string value, and % doubled.
    exe=\"$(printf '%s\n' "$exe" | sed -e 's/[\\"`$]/\\&/g' -e 's/\\/\\\\/g' -e 's/%/%%/g')\" ;;
esac

# Written whole or not at all: a desktop that reads it meanwhile sees the old one.
mkdir -p "$data/applications"
part="$data/applications/.norvale.desktop.$$"
# The entry's own Exec takes addresses; an action's keeps its own arguments.
NV_EXEC=$exe awk '
  /^\[/ { section = $0 }
  /^Exec=/ {
    if (section == "[Desktop Entry]") { print "Exec=" ENVIRON["NV_EXEC"] " %u"; next }
    rest = $0
    if (!sub(/^Exec="([^"\\]|\\.)*"/, "", rest)) sub(/^Exec=[^ ]*/, "", rest)
    print "Exec=" ENVIRON["NV_EXEC"] rest
    next
  }
  { print }' "$entry" >"$part"
mv -f "$part" "$data/applications/norvale.desktop"
# The copy's own entry is its template: nothing more to do inside the copy.
[ "$data" = "$files/share" ] && exit 0

mkdir -p "$data/icons/hicolor/scalable/apps"
cp -f "$icon" "$data/icons/hicolor/scalable/apps/norvale.svg"
if command -v update-desktop-database >/dev/null 2>&1; then
  update-desktop-database "$data/applications" >/dev/null 2>&1 || true
fi
if command -v gtk-update-icon-cache >/dev/null 2>&1 && [ -f "$data/icons/hicolor/index.theme" ]; then
  gtk-update-icon-cache -q -t "$data/icons/hicolor" >/dev/null 2>&1 || true
fi

[ -n "$config" ] || exit 0
# The default handler of the scheme, kept among the person's other choices.
handler="x-scheme-handler/norvale=norvale.desktop"
list="$config/mimeapps.list"
mkdir -p "$config"
part="$config/.mimeapps.list.$$"
if [ -f "$list" ]; then
  NV_LINE=$handler awk '
    /^\[/ {
      if (inDefault && !done) { print ENVIRON["NV_LINE"]; done = 1 }
      inDefault = ($0 == "[Default Applications]")
      print
      next
    }
    inDefault && /^x-scheme-handler\/norvale=/ { if (!done) { print ENVIRON["NV_LINE"]; done = 1 }; next }
    { print }
    END {
      if (!done) {
        if (!inDefault) print "[Default Applications]"
        print ENVIRON["NV_LINE"]
      }
    }' "$list" >"$part"
else
  printf '[Default Applications]\n%s\n' "$handler" >"$part"
fi
mv -f "$part" "$list"

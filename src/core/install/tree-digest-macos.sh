nv_tree() (
  cd "$1" 2>/dev/null || exit 1
  [ -z "$(/usr/bin/find . -mindepth 1 -name '*[[:cntrl:]]*' -print 2>/dev/null)" ] || exit 1
  [ -z "$(/usr/bin/find . -mindepth 1 ! -type f ! -type d ! -type l -print 2>/dev/null)" ] || exit 1
  { /usr/bin/find . -mindepth 1 -type d -exec /usr/bin/stat -f 'D %N %Mp%Lp' {} + &&
    /usr/bin/find . -type l -exec /usr/bin/stat -f 'L %N %Y' {} + &&
    /usr/bin/find . -type f -exec /usr/bin/stat -f 'F %N %Mp%Lp' {} + &&
    /usr/bin/find . -type f -exec /usr/bin/shasum -a 256 {} + ; } | LC_ALL=C /usr/bin/sort | /usr/bin/shasum -a 256 | /usr/bin/cut -c1-64
)

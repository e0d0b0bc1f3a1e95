nv_tree() (
  cd "$1" 2>/dev/null || exit 1
  [ -z "$(/usr/bin/find . -mindepth 1 -name '*[[:cntrl:]]*' -print 2>/dev/null)" ] || exit 1
  [ -z "$(/usr/bin/find . -mindepth 1 ! -type f ! -type d ! -type l -print 2>/dev/null)" ] || exit 1
  { /usr/bin/find . -mindepth 1 -type d -exec /usr/bin/stat -c 'D %n %a' {} + &&
    /usr/bin/find . -type l -printf 'L %p %l\n' &&
    /usr/bin/find . -type f -exec /usr/bin/stat -c 'F %n %a' {} + &&
    /usr/bin/find . -type f -exec /usr/bin/sha256sum {} + ; } | LC_ALL=C /usr/bin/sort | /usr/bin/sha256sum | /usr/bin/cut -c1-64
)

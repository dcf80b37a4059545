#!/usr/bin/env bash
# Fails when a file includes a layer above its own, or when SDL, GL, curl or SQLite leak out of engine/ and sdk/
# or into a header.
set -u
src=${1:-src}
status=0
above=app
for layer in screens game rhythm kit sdk engine; do
  if hits=$(grep -rnE "#include [\"<]($above)/" "$src/$layer" 2>/dev/null); then
    echo "$hits"; status=1
  fi
  above="$above|$layer"
done
third='#include [<"](SDL|GLES|EGL|curl/|sqlite3)'
if hits=$(grep -rnE "$third" "$src" --include='*.h' 2>/dev/null); then echo "$hits"; status=1; fi
for layer in app screens game rhythm kit; do
  if hits=$(grep -rnE "$third" "$src/$layer" 2>/dev/null); then echo "$hits"; status=1; fi
done
[ $status -eq 0 ] && echo "layers: every include points down"
exit $status

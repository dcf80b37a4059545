#!/usr/bin/env bash
# Installs the build into a fresh prefix and starts the installed game from elsewhere, off screen: it must find its
# assets beside itself (bin/../share/cadenzo) and quit cleanly when asked.
set -euo pipefail
build=$(realpath "$1")
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
[ -x "$prefix/bin/cadenzo" ] || { echo "install: no bin/cadenzo"; exit 1; }
[ -d "$prefix/share/cadenzo/resources" ] || { echo "install: no share/cadenzo/resources"; exit 1; }
[ ! -e "$prefix/bin/cadenzo-drive" ] || { echo "install: the driver must not ship"; exit 1; }
cd /
rc=0
SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy timeout --preserve-status -s TERM 3 \
  "$prefix/bin/cadenzo" --data-dir "$prefix/data" 2>"$prefix/err.log" || rc=$?
if [ "$rc" -ne 0 ]; then
  echo "install: the installed game ended with $rc"; cat "$prefix/err.log"; exit 1
fi
echo "install: the installed game ran from / and quit cleanly"

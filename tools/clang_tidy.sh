#!/usr/bin/env bash
# Runs clang-tidy with the repository's .clang-tidy over every source file under src/ that the build compiles, and
# fails when it finds anything. Each finding is printed once, however many files include the header it is in.
#   tools/clang_tidy.sh [build folder, default build/check] [jobs, default 3] [folder under src/, default all]
# The build folder needs a compile_commands.json (every preset writes one) and its generated files built.
set -u
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/check}
jobs=${2:-3}
only=${3:-}
if [ ! -f "$build/compile_commands.json" ]; then
  echo "clang_tidy: no compile_commands.json in $build (configure a preset first)" >&2
  exit 2
fi
tidy=$(command -v run-clang-tidy-19 || command -v run-clang-tidy || true)
if [ -z "$tidy" ]; then
  echo "clang_tidy: run-clang-tidy is not installed" >&2
  exit 2
fi
out=$(mktemp)
trap 'rm -f "$out"' EXIT
"$tidy" -quiet -j "$jobs" -p "$build" "^$root/src/${only#src/}" >"$out" 2>&1
status=$?
if grep -q '^Running clang-tidy for 0 files' "$out"; then
  echo "clang_tidy: no compiled file under src/$only" >&2
  exit 2
fi
findings=$(grep -E '^/.*: (warning|error): ' "$out" | sort -u)
if [ -n "$findings" ]; then
  # Each finding once, with its notes and the source lines under them.
  awk '/^\/.*: note: / { if (keep) print; next }
       /^\/.*: (warning|error): / { keep = !seen[$0]++; if (keep) print; next }
       /^ / { if (keep) print; next }
       { keep = 0 }' "$out"
  echo "clang_tidy: $(echo "$findings" | wc -l) findings"
  exit 1
fi
if [ $status -ne 0 ]; then
  cat "$out"
  echo "clang_tidy: clang-tidy failed" >&2
  exit $status
fi
echo "clang_tidy: no findings"

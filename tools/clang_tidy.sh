#!/usr/bin/env bash
# Runs clang-tidy with the repository's .clang-tidy over every source file under src/ that the build compiles, and
# fails when it finds anything. Each finding is printed once, however many files include the header it is in.
#   tools/clang_tidy.sh [build folder, default build/check] [jobs, default 3]
# The build folder needs a compile_commands.json (every preset writes one) and its generated files built.
set -u
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/check}
jobs=${2:-3}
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
"$tidy" -quiet -j "$jobs" -p "$build" "^$root/src/" >"$out" 2>&1
status=$?
findings=$(grep -E '^/.*: (warning|error): ' "$out" | sort -u)
if [ -n "$findings" ]; then
  # The finding lines with the source line and caret under each, once a finding.
  awk '/^\/.*: (warning|error): /{keep = !seen[$0]++} keep' "$out" | grep -v -E '^(clang-tidy|[0-9]+ warnings? )'
  echo "clang_tidy: $(echo "$findings" | wc -l) findings"
  exit 1
fi
if [ $status -ne 0 ]; then
  cat "$out"
  echo "clang_tidy: clang-tidy failed" >&2
  exit $status
fi
echo "clang_tidy: no findings"

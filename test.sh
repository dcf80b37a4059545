#!/usr/bin/env bash
# Installs what is missing, builds with AddressSanitizer and UBSan (warnings as errors) and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
tools/setup.sh
export ASAN_SYMBOLIZER_PATH=${ASAN_SYMBOLIZER_PATH:-$(command -v llvm-symbolizer-19 || command -v llvm-symbolizer || true)}
jobs=${CADENZO_JOBS:-$(nproc)}
cmake --preset check >/dev/null
cmake --build --preset check -j "$jobs"
ctest --preset check -j "$jobs" "$@"

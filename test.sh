#!/usr/bin/env bash
# Installs what is missing, builds with AddressSanitizer and UBSan (warnings as errors) and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
tools/setup.sh
jobs=${CADENZO_JOBS:-$(nproc)}
cmake --preset check >/dev/null
cmake --build --preset check -j "$jobs"
ctest --preset check -j "$jobs" "$@"

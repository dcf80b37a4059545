#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Arguments go on to the game.
set -euo pipefail
cd "$(dirname "$0")"
tools/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release --target cadenzo ${CADENZO_JOBS:+-j "$CADENZO_JOBS"}
exec build/release/bin/cadenzo "$@"

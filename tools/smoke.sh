#!/usr/bin/env bash
# Starts the game in a virtual display, checks that it opens its window and keeps running, takes a picture of it
# and quits it as a window manager would.
set -euo pipefail
game=$(realpath "$1")
out=${2:-build/smoke}
mkdir -p "$out"
data=$(mktemp -d)
shown=$(mktemp)
# The server picks a free display itself and writes its number once it listens.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$shown" >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$data" "$shown"' EXIT
for _ in $(seq 1 50); do [ -s "$shown" ] && break; sleep 0.1; done
if [ ! -s "$shown" ]; then echo "smoke: the virtual display did not start"; exit 1; fi
display=:$(head -n1 "$shown")
DISPLAY=$display "$game" --data-dir "$data" >"$out/game.log" 2>&1 &
pid=$!
for _ in $(seq 1 50); do
  DISPLAY=$display xdotool search --pid "$pid" >/dev/null 2>&1 && break
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.2
done
sleep 3
if ! kill -0 "$pid" 2>/dev/null; then
  echo "smoke: the game ended early"; cat "$out/game.log"; exit 1
fi
if ! DISPLAY=$display xdotool search --pid "$pid" >/dev/null 2>&1; then
  echo "smoke: the game opened no window"; cat "$out/game.log"; exit 1
fi
if command -v import >/dev/null 2>&1; then DISPLAY=$display import -window root "$out/screen.png" || true; fi
kill -TERM "$pid"
for _ in $(seq 1 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$pid" 2>/dev/null; then echo "smoke: the game did not quit"; kill -KILL "$pid"; exit 1; fi
wait "$pid" && rc=0 || rc=$?
echo "smoke: window opened, game quit with $rc"
[ "$rc" -eq 0 ]

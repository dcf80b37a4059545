#!/usr/bin/env bash
# The game's and the driver's command lines from the outside: what cannot start says so in one line with a non-zero
# exit, and the driver answers every command with one JSON line and reports a failed one in its exit code.
set -uo pipefail
bin=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# expect NAME CODE: the last command's exit code is CODE and its standard error one line.
expect() {
  local name=$1 want=$2 got=$3
  [ "$got" -eq "$want" ] || fail "$name: exit code $got, wanted $want"
  local lines
  lines=$(wc -l <"$work/err")
  [ "$lines" -eq 1 ] || { fail "$name: $lines lines on standard error, wanted one"; cat "$work/err"; }
}

env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$bin/cadenzo" --data-dir "$work/data" 2>"$work/err"
expect "no display" 1 $?
grep -q "display" "$work/err" || fail "no display: the line does not say so"

# A display whose OpenGL ES stops short of version 3 (Mesa told to offer 2.0): one line that says so, exit code 1.
if command -v Xvfb >/dev/null 2>&1; then
  Xvfb -displayfd 3 -screen 0 640x480x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
  xvfb=$!
  for _ in $(seq 1 100); do [ -s "$work/display" ] && break; sleep 0.05; done
  if [ -s "$work/display" ]; then
    # Leak reports of a sanitized build are matched by library name, so no symbolizer need speak up.
    DISPLAY=":$(head -n1 "$work/display")" MESA_GLES_VERSION_OVERRIDE=2.0 LIBGL_ALWAYS_SOFTWARE=1 \
      ASAN_OPTIONS="symbolize=0${ASAN_OPTIONS:+:$ASAN_OPTIONS}" "$bin/cadenzo" --data-dir "$work/data" 2>"$work/err"
    expect "no GLES 3" 1 $?
    grep -q "OpenGL ES 3" "$work/err" || fail "no GLES 3: the line does not say so"
  else
    fail "no GLES 3: Xvfb did not start"
  fi
  kill "$xvfb" 2>/dev/null
  wait "$xvfb" 2>/dev/null
else
  echo "no GLES 3: skipped, Xvfb is not installed"
fi

mkdir -p "$work/moved/bin"
cp "$bin/cadenzo" "$work/moved/bin/"
SDL_VIDEODRIVER=offscreen "$work/moved/bin/cadenzo" --data-dir "$work/data" 2>"$work/err"
expect "missing assets" 1 $?
grep -q "assets" "$work/err" || fail "missing assets: the line does not say so"

# No sound card: one warning, and the game goes on silently until it is asked to quit.
SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$bin/cadenzo" --data-dir "$work/data" 2>"$work/err" &
game=$!
for _ in $(seq 1 200); do grep -q "sound card" "$work/err" 2>/dev/null && break; sleep 0.1; done
sleep 1
kill -0 "$game" 2>/dev/null || fail "no sound card: the game stopped on its own"
kill -TERM "$game" 2>/dev/null
wait "$game"
expect "no sound card" 0 $?
grep -q "^warning: .*sound card" "$work/err" || fail "no sound card: no warning says so"

echo '{"apiKey": "s3cret",' >"$work/bad.json"
"$bin/cadenzo" --settings "$work/bad.json" 2>"$work/err"
expect "bad settings" 2 $?
! grep -q "s3cret" "$work/err" || fail "bad settings: a value reached the message"
"$bin/cadenzo" --no-such-option 2>"$work/err"
expect "bad option" 2 $?
"$bin/cadenzo-drive" --now tomorrow 2>"$work/err"
expect "bad --now" 2 $?

# The driver: one JSON line per command, in order; a failed command makes the exit code 1.
drive() {
  printf '%s\n' "$@" | SDL_AUDIODRIVER=dummy "$bin/cadenzo-drive" --data-dir "$work/data" --seed 7 \
    --now 2026-03-01T09:30:00Z >"$work/out" 2>"$work/err"
}
drive "wait 0.5" "stall 0.2" "state" "touch 1 down 10 10" "touch 1 move 20 20" "touch 1 up 20 20" "type hello" \
  "background" "foreground" "shot $work/screen.png"
rc=$?
[ "$rc" -eq 0 ] || { fail "driver: exit code $rc for good commands"; cat "$work/err"; }
[ "$(wc -l <"$work/out")" -eq 10 ] || fail "driver: wanted ten answers, got $(wc -l <"$work/out")"
[ "$(grep -c '^{"ok":true' "$work/out")" -eq 10 ] || { fail "driver: not every answer is ok"; cat "$work/out"; }
grep -q '"scene"' "$work/out" || fail "driver: state has no scene"
[ -s "$work/screen.png" ] || fail "driver: shot wrote no picture"
drive "wait 0.1" "fly away" "tap 'no such button'" "wait x" "state"
rc=$?
[ "$rc" -eq 1 ] || fail "driver: exit code $rc after failed commands, wanted 1"
mapfile -t answers <"$work/out"
[ "${#answers[@]}" -eq 5 ] || fail "driver: wanted five answers, got ${#answers[@]}"
for i in 1 2 3; do
  [[ "${answers[$i]:-}" == '{"ok":false,"error":"'* ]] || fail "driver: answer $i is not a failure: ${answers[$i]:-}"
done
[[ "${answers[4]:-}" == '{"ok":true'* ]] || fail "driver: a failed command stopped the ones after it"
# A button's name may have spaces: the whole name is looked for, not read as a pixel.
[[ "${answers[2]:-}" == *"no such button"* ]] || fail "driver: tap did not look for the whole name: ${answers[2]:-}"

# The driver ends on SIGTERM, even in the middle of a long command.
mkfifo "$work/commands"
SDL_AUDIODRIVER=dummy "$bin/cadenzo-drive" --data-dir "$work/data" <"$work/commands" >/dev/null 2>&1 &
driver=$!
exec 4>"$work/commands"  # held open, so the driver waits for a line
echo "wait 3600" >&4
sleep 2
kill -TERM "$driver"
for _ in $(seq 1 50); do kill -0 "$driver" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$driver" 2>/dev/null; then fail "driver: still running after SIGTERM"; kill -KILL "$driver"; fi
wait "$driver" 2>/dev/null
exec 4>&-

[ "$failures" -eq 0 ] && echo "start-up and driver command lines: all as expected"
exit $((failures > 0))

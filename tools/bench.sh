#!/usr/bin/env bash
# Runs the benchmarks and the measures that need whole processes, and prints one line per figure.
#
#   tools/bench.sh [--runs N] [--songs N] [PART...]
#
# PART is any of frames scale list launch memory build (all but build by default). Every figure is the median of
# N runs (3), since the machine may be busy with other work. `build` times a clean release build at -j8 without the
# compiler cache, and ./test.sh (at -j3) after a change to one file: run it on a machine that is otherwise idle.
set -euo pipefail
cd "$(dirname "$0")/.."

runs=3
songs=50
parts=()
while [ $# -gt 0 ]; do
  case $1 in
    --runs) runs=$2; shift 2 ;;
    --songs) songs=$2; shift 2 ;;
    *) parts+=("$1"); shift ;;
  esac
done
[ ${#parts[@]} -gt 0 ] || parts=(frames scale list launch memory)

bin=build/release/bin
work=$(mktemp -d)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
export SDL_AUDIODRIVER=dummy

# A data folder of a player who has finished the tutorial, so that every launch goes home.
veteran() {
  local dir=$work/veteran
  if [ ! -d "$dir" ]; then
    echo "wait 3" | "$bin/cadenzo-drive" --data-dir "$dir" --seed 7 >/dev/null 2>&1
    python3 - "$dir" <<'EOF'
import json, pathlib, sys
for f in (pathlib.Path(sys.argv[1]) / "DataCached").iterdir():
    try:
        data = json.loads(f.read_text())
    except ValueError:
        continue
    if isinstance(data, dict) and "isTutorialCompleted" in data:
        data["isTutorialCompleted"] = True
        data["isTouchSensitivity2Completed"] = True
        f.write_text(json.dumps(data))
EOF
  fi
  local copy
  copy=$(mktemp -d -p "$work")
  cp -r "$dir/." "$copy/"
  echo "$copy"
}

# median FILE...: the median of each counter of each benchmark over the JSON reports given.
median() {
  python3 - "$@" <<'EOF'
import json, statistics, sys
runs = [json.load(open(f))["benchmarks"] for f in sys.argv[1:]]
skip = {"name", "run_name", "run_type", "repetitions", "repetition_index", "threads", "iterations", "time_unit",
        "family_index", "per_family_instance_index", "real_time", "cpu_time"}
for b in runs[0]:
    values = {}
    for run in runs:
        for other in run:
            if other["name"] == b["name"]:
                for k, v in other.items():
                    if k not in skip and isinstance(v, (int, float)):
                        values.setdefault(k, []).append(v)
    print(b["name"] + ": " + ", ".join(f"{k} {statistics.median(v):.3f}" for k, v in values.items()))
EOF
}

# bench NAME ARGS...: N runs of cadenzo-bench, the medians printed under NAME.
bench() {
  local name=$1
  shift
  local files=()
  for i in $(seq 1 "$runs"); do
    local data
    data=$(veteran)
    "$bin/cadenzo-bench" --data-dir "$data" --seed 7 --settings "$work/no-open-ad.json" --benchmark_format=json "$@" >"$work/$name.$i.json" \
      2>"$work/$name.$i.log" || { cat "$work/$name.$i.log"; return 1; }
    files+=("$work/$name.$i.json")
  done
  echo "== $name (median of $runs)"
  median "${files[@]}"
}

frames() {
  bench song --scene song
}

scale() {
  bench notes-200 --scene song --chart-notes 200 --benchmark_filter=work
  bench notes-20000 --scene song --chart-notes 20000 --benchmark_filter=work
}

list() {
  bench catalogue-50 --scene list --catalogue 50
  bench catalogue-5000 --scene list --catalogue 5000
}

launch() {
  echo "== launch (median of $runs; virtual: the waits the game makes, in frames paced at 60 a second; real: the wall clock)"
  for clock in virtual real; do
    for i in $(seq 1 "$runs"); do
      "$bin/cadenzo-bench" --scene launch --clock $clock --data-dir "$(veteran)" --seed 7 \
        --settings "$work/no-open-ad.json" 2>/dev/null
    done >"$work/launch.$clock"
  done
  python3 - "$work/launch.virtual" "$work/launch.real" <<'EOF'
import json, statistics, sys
virtual, real = ([json.loads(l) for l in open(f) if l.startswith("{")] for f in sys.argv[1:])
m = lambda rows, k: statistics.median(r[k] for r in rows)
print(f"first picture {m(real, 'first_picture_s'):.3f} s (CPU of all threads by then {m(real, 'first_picture_cpu_s'):.3f} s)")
print(f"home {m(real, 'home_s'):.3f} s, waits {m(virtual, 'home_s'):.3f} s, "
      f"beyond the waits {m(real, 'home_s') - m(virtual, 'home_s'):.3f} s")
print(f"play to hint {m(real, 'play_to_hint_s'):.3f} s, waits {m(virtual, 'play_to_hint_s'):.3f} s, "
      f"beyond the waits {m(real, 'play_to_hint_s') - m(virtual, 'play_to_hint_s'):.3f} s")
EOF
}

# The driver in a window of a virtual X display plays songs one after another with the bot; the resident and the
# peak memory are read after each. Frames of 0.1 s keep the run short: a song holds its memory for the whole song,
# not per drawn frame.
memory() {
  local display=:$((150 + RANDOM % 100))
  Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
  pids+=($!)
  sleep 1
  local data
  data=$(veteran)
  mkfifo "$work/commands"
  DISPLAY=$display SDL_VIDEODRIVER=x11 "$bin/cadenzo-drive" --data-dir "$data" --seed 7 --fps 10 --settings "$work/no-open-ad.json" <"$work/commands" \
    >"$work/memory.out" 2>"$work/memory.log" &
  local drive=$!
  pids+=($drive)
  exec 3>"$work/commands"
  # ask: sends one command and waits for its answer.
  local asked=0
  ask() {
    echo "$1" >&3
    asked=$((asked + 1))
    while [ "$(wc -l <"$work/memory.out")" -lt $asked ]; do
      kill -0 $drive 2>/dev/null || { echo "memory: the driver ended"; cat "$work/memory.log"; return 1; }
      sleep 0.05
    done
  }
  ask "until UISonglist 120"
  local ids
  ids=$(python3 -c 'import json,sys; print(" ".join(str(s["id"]) for s in json.load(open(sys.argv[1]))["songs"] if "duet" in s["charts"]))' \
    build/release/content-report.json)
  local n=0
  echo "== memory (one run of $songs songs under Xvfb)"
  while [ $n -lt "$songs" ]; do
    for id in $ids; do
      [ $n -lt "$songs" ] || break
      ask "start $id duet"
      # A song's first tiles of a kind come with a how-to card, which the bot leaves.
      ask "until hint 5"
      ask "tap GotIt"
      ask "until hint 5"
      ask "tap GotIt"
      ask "until hint 60"
      ask "bot on"
      ask "until UIGameResult 150"
      ask "bot off"
      n=$((n + 1))
      local rss hwm
      rss=$(awk '/^VmRSS/ {print $2}' /proc/$drive/status)
      hwm=$(awk '/^VmHWM/ {print $2}' /proc/$drive/status)
      echo "song $n ($id): resident $((rss / 1024)) MiB, peak $((hwm / 1024)) MiB"
    done
  done
  exec 3>&-
  wait $drive || true
}

build() {
  echo "== clean release build, -j8, no compiler cache"
  local dir=$work/clean
  local start=$SECONDS
  CCACHE_DISABLE=1 cmake --preset release -B "$dir" >/dev/null
  CCACHE_DISABLE=1 cmake --build "$dir" -j8 >/dev/null
  echo "clean build $((SECONDS - start)) s"
  echo "== ./test.sh after a change to one file"
  cmake --preset check >/dev/null
  cmake --build --preset check -j3 >/dev/null
  touch src/game/gameplay/start_hint.cpp
  start=$SECONDS
  CADENZO_JOBS=3 ./test.sh >"$work/test.log" 2>&1 || { tail -20 "$work/test.log"; return 1; }
  echo "test.sh $((SECONDS - start)) s"
}

echo '{"remoteConfig": "'"$work"'/remote.json"}' >"$work/no-open-ad.json"
echo '{"OpenAdConfig": {"openAdType": 0}}' >"$work/remote.json"
echo "machine: $(lscpu | sed -n 's/^Model name: *//p'), $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg)"
for part in "${parts[@]}"; do "$part"; done

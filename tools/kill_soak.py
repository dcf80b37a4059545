#!/usr/bin/env python3
"""Kills the game with SIGKILL at random moments and checks what it leaves on disk.

Each round launches the driver (the whole game off screen) on one data folder, plays at random (songs with the bot,
taps on whatever buttons the screen offers: the shop, claims, unlocks, level rewards) and kills it after a random
time. After every kill the save files must each be a whole JSON object, the preferences must read, the document
store must pass SQLite's integrity check, and the counters that only grow (launches, songs started, stars) must not
have gone back. The next launch must answer its first command.

  tools/kill_soak.py build/check/bin --kills 500 --jobs 4 --seed 1

Prints one line of counts at the end and exits non-zero when any check failed.
"""

import argparse
import json
import os
import random
import shutil
import sqlite3
import sys
import tempfile
import threading
import time

from drive_process import DriveProcess

SAVES = ("UserDataSetting", "UserDataProfile", "inventory")
GROWING = ("sessionPlayCount", "totalSongStarted", "totalStar")


def launch(bin_dir, data, seed, log):
    """A driver at a small size, without the leak check: a killed process never gets to free anything."""
    return DriveProcess(bin_dir, data, seed, log, extra=("--size", "180x320"),
                        env={"ASAN_OPTIONS": os.environ.get("ASAN_OPTIONS", "detect_leaks=0")})


def play(game, rng, songs, stop):
    """Random play until `stop` is set or the game stops answering. The bot plays whatever song is on."""
    if game.ask("bot on", 60) is None:
        return
    while not stop.is_set():
        roll = rng.random()
        if roll < 0.3 and songs:
            song = rng.choice(songs)
            mode = rng.choice(song["modes"])
            if game.ask("start %s %s" % (song["id"], mode), 60) is None:
                return
            if game.ask("bot on", 60) is None:
                return
            # The how-to card before a song waits for a finger; the bot only plays.
            if game.ask("wait 1.5", 60) is None:
                return
            if game.ask("tap GotIt", 60) is None:
                return
            if game.ask("wait %.1f" % rng.uniform(5, 120), 300) is None:
                return
        elif roll < 0.85:
            state = game.ask("state", 60)
            if state is None:
                return
            buttons = [b for b in state.get("buttons", []) if b.get("name") and not b["name"].startswith("GMKey")]
            if buttons:
                button = rng.choice(buttons)
                if game.ask("tap %d %d" % (button["x"], button["y"]), 60) is None:
                    return
            if game.ask("wait %.2f" % rng.uniform(0.05, 2), 60) is None:
                return
        elif roll < 0.92:
            if game.ask("background", 60) is None or game.ask("foreground", 60) is None:
                return
        else:
            if game.ask("wait %.1f" % rng.uniform(1, 10), 60) is None:
                return


def check_disk(data, last):
    """Problems with what a killed game left, and the growing counters now on disk."""
    problems = []
    cached = os.path.join(data, "DataCached")
    now = dict(last)
    for name in SAVES:
        path = os.path.join(cached, name)
        if not os.path.exists(path):
            continue
        with open(path, "rb") as f:
            raw = f.read()
        try:
            value = json.loads(raw.decode("utf-8")) if raw else {}
        except (ValueError, UnicodeDecodeError) as error:
            problems.append("torn %s (%d bytes): %s" % (name, len(raw), error))
            continue
        if not isinstance(value, dict):
            problems.append("%s is not an object" % name)
            continue
        if name == "inventory":
            now["inventory"] = json.dumps(value, sort_keys=True)
        if name == "UserDataProfile":
            if isinstance(value.get("gold"), int):
                now["gold"] = value["gold"]
            if isinstance(value.get("featureLevel"), int):
                now["featureLevel"] = value["featureLevel"]
            queue = value.get("processingDataInHome")
            if isinstance(queue, list):
                now["levelUps"] = sorted(e.get("timeID", 0) for e in queue
                                         if isinstance(e, dict) and e.get("processId") == "level_upgrade")
            for key in GROWING:
                if isinstance(value.get(key), int):
                    if value[key] < last.get(key, 0):
                        problems.append("%s went back from %d to %d" % (key, last[key], value[key]))
                    now[key] = value[key]
    prefs = os.path.join(data, "prefs.json")
    if os.path.exists(prefs):
        try:
            with open(prefs, "rb") as f:
                raw = f.read()
            if raw:
                json.loads(raw.decode("utf-8"))
        except (ValueError, UnicodeDecodeError) as error:
            problems.append("torn prefs.json: %s" % error)
    store = os.path.join(data, "cloud.db")
    if os.path.exists(store):
        try:
            with sqlite3.connect("file:%s?mode=ro" % store, uri=True) as db:
                verdict = db.execute("PRAGMA integrity_check").fetchone()[0]
            if verdict != "ok":
                problems.append("cloud.db: %s" % verdict)
        except sqlite3.Error as error:
            problems.append("cloud.db: %s" % error)
    for folder, _, files in os.walk(data):
        for name in files:
            if ".broken-" in name or ".damaged" in name:
                problems.append("set aside at start: %s" % os.path.relpath(os.path.join(folder, name), data))
    return problems, now


def leftovers(data):
    return sum(1 for _, _, files in os.walk(data) for name in files if ".tmp-" in name)


def soak(bin_dir, kills, seed, longest, long_share, results, lock, log_dir):
    rng = random.Random(seed)
    data = tempfile.mkdtemp(prefix="kill-soak-")
    log_path = os.path.join(log_dir, "job-%d.log" % seed)
    last = {}
    songs = None
    try:
        with open(log_path, "w") as log:
            for kill in range(kills):
                log.write("== launch %d\n" % kill)
                log.flush()
                game = launch(bin_dir, data, rng.randrange(1 << 30), log)
                first = game.ask("state", 120)
                started = bool(first and first.get("ok"))
                if started and not songs:
                    answer = game.ask("songs", 60) or {}
                    songs = [s for s in answer.get("songs", []) if s.get("modes")]
                stop = threading.Event()
                if started:
                    player = threading.Thread(target=play, args=(game, random.Random(rng.random()), songs, stop))
                    player.start()
                    # Most kills come early; some rounds run long enough for a song to end and pay its stars.
                    long_round = rng.random() < long_share
                    time.sleep(rng.uniform(longest, 8 * longest) if long_round else rng.uniform(0.05, longest))
                stop.set()
                game.kill()
                if started:
                    player.join()
                before = last
                problems, last = check_disk(data, last)
                with lock:
                    if last.get("gold") != before.get("gold"):
                        results["after_coin_change"] += 1
                    # A purchase spends coins or adds to what the player owns.
                    if last.get("gold", 0) < before.get("gold", 0) or (
                            "inventory" in before and last.get("inventory") != before.get("inventory")):
                        results["after_purchase"] += 1
                    # A level reached queues its reward for home; claiming it there takes the entry away and
                    # grants its features.
                    if last.get("levelUps") != before.get("levelUps") or (
                            last.get("featureLevel") != before.get("featureLevel")):
                        results["after_level_up"] += 1
                    if last.get("totalStar", 0) > before.get("totalStar", 0):
                        results["after_star_gain"] += 1
                    if last.get("totalSongStarted", 0) > before.get("totalSongStarted", 0):
                        results["after_song_start"] += 1
                    results["kills"] += 1
                    results["started"] += started
                    if not started:
                        results["problems"].append("launch %d of job %d did not answer" % (kill, seed))
                    results["problems"].extend("job %d kill %d: %s" % (seed, kill, p) for p in problems)
                    results["max_leftovers"] = max(results["max_leftovers"], leftovers(data))
            # One last launch that is let run and quit normally: it must start from what the kills left.
            game = launch(bin_dir, data, 1, log)
            answer = game.ask("state", 120)
            with lock:
                results["final_starts"] += bool(answer and answer.get("ok"))
            game.finish(120)
            with lock:
                results["leftovers_after_clean_run"] += leftovers(data)
                results["growing"][seed] = {k: v for k, v in last.items() if k in GROWING or k == "gold"}
    finally:
        shutil.rmtree(data, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("bin", help="the folder with cadenzo-drive")
    parser.add_argument("--kills", type=int, default=500, help="kills in all, shared among the jobs")
    parser.add_argument("--jobs", type=int, default=1, help="games killed side by side, each in its own folder")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--longest", type=float, default=20.0, help="longest real seconds before a kill")
    parser.add_argument("--long-share", type=float, default=0.0,
                        help="share of rounds that run between 1 and 8 times --longest before the kill")
    parser.add_argument("--logs", default=None, help="folder for the games' logs (a temporary one by default)")
    options = parser.parse_args()

    log_dir = options.logs or tempfile.mkdtemp(prefix="kill-soak-logs-")
    os.makedirs(log_dir, exist_ok=True)
    results = {"kills": 0, "started": 0, "final_starts": 0, "problems": [], "max_leftovers": 0,
               "leftovers_after_clean_run": 0, "growing": {},
               "after_coin_change": 0, "after_star_gain": 0, "after_song_start": 0, "after_purchase": 0,
               "after_level_up": 0}
    lock = threading.Lock()
    share = [options.kills // options.jobs + (i < options.kills % options.jobs) for i in range(options.jobs)]
    began = time.monotonic()
    jobs = [threading.Thread(target=soak, args=(options.bin, share[i], options.seed * 1000 + i, options.longest,
                                                options.long_share, results, lock, log_dir)) for i in range(options.jobs)]
    for job in jobs:
        job.start()
    for job in jobs:
        job.join()
    for problem in results["problems"]:
        print("PROBLEM:", problem)
    print("kills %d, launches that answered %d, final clean launches %d/%d, problems %d, "
          "most temporary files left at once %d, left after a clean run %d, %.0f s (logs in %s)" % (
              results["kills"], results["started"], results["final_starts"], options.jobs, len(results["problems"]),
              results["max_leftovers"], results["leftovers_after_clean_run"], time.monotonic() - began, log_dir))
    print("rounds in which the kill followed a coin change %d, a star gain (the level rules run) %d, a song start %d, "
          "a purchase %d, a level-up queued or claimed %d"
          % (results["after_coin_change"], results["after_star_gain"], results["after_song_start"],
             results["after_purchase"], results["after_level_up"]))
    for seed, counters in sorted(results["growing"].items()):
        print("job %d ended with %s" % (seed, json.dumps(counters, sort_keys=True)))
    ok = not results["problems"] and results["final_starts"] == options.jobs and results["started"] == results["kills"]
    sys.exit(0 if ok else 1)


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Kills the game with SIGKILL at random moments and checks what it leaves on disk.

Each job plays on a data folder of its own, made once by playing the tutorial and given coins (`--coins`), so that
shop packs and skins can be bought; every `--epoch` kills it starts again from a fresh copy, so that
levels are still there to reach. A round launches the driver (the whole game off screen) and does one thing:
  play      random play (songs with the bot, taps on whatever the screen offers, backgroundings), killed after a
            random time;
  song      a song played by the bot to its end, the result and home (stars, level-ups and their rewards), killed at
            a random time within;
  finish    a song ended at once from the tester's panel (full marks), killed just after;
  purchase  a pack in the shop or a coin skin in the collection, killed just after the tap;
  level     stars added from the tester's panel, then home, where a reached level pays, killed just after.
After every kill the save files must each be a whole JSON object, the preferences must read, the document store
must pass SQLite's integrity check, the counters that only grow (launches, songs started, stars) must not have gone
back, coins must not be gone without something bought, and a level must not be paid in part (its feature or items
granted while its entry still waits at home, or its entry gone without its feature). The next launch must answer
its first command.

  tools/kill_soak.py build/check/bin --kills 500 --jobs 2 --seed 1

Prints counts at the end and exits non-zero when any check failed.
"""

import argparse
import glob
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
FEATURES = {"Empty": 1, "DualMode": 2, "Skipit": 4, "Coin": 8}
# The tester's panel opens after its hidden keys are pressed in the order of the game's default access code.
GM_CODE = ("GMKey3", "GMKey1", "GMKey4", "GMKey1", "GMKey5", "GMKey9")
KINDS = ("play", "song", "finish", "purchase", "level")


def launch(bin_dir, data, seed, log):
    """A driver at a small size, without the leak check: a killed process never gets to free anything."""
    return DriveProcess(bin_dir, data, seed, log, extra=("--size", "180x320"),
                        env={"ASAN_OPTIONS": os.environ.get("ASAN_OPTIONS", "detect_leaks=0"), "LP_NUM_THREADS": "1"})


def level_table(bin_dir):
    """Level id -> (feature bit, skin and avatar ids it grants), from the shipped level table."""
    found = glob.glob(os.path.join(bin_dir, "..", "share", "cadenzo", "streaming", "RResource2", "default",
                                   "LevelRewardConfig_tsv_*"))
    levels = {}
    if not found:
        return levels
    with open(found[0], encoding="utf-8") as f:
        rows = [line.rstrip("\n").split("\t") for line in f if line.strip()]
    for row in rows[1:]:
        row += [""] * (5 - len(row))
        try:
            level = int(row[0])
        except ValueError:
            continue
        items = [(kind.strip().upper(), value.strip()) for kind, value in zip(row[3].split(";"), row[4].split(";"))]
        levels[level] = (FEATURES.get(row[2].strip(), 0), {v for k, v in items if k in ("SKIN", "AVATAR") and v})
    return levels


class Round:
    """What the player thread is doing, shared with the thread that kills."""

    def __init__(self):
        self.armed = threading.Event()
        self.moment = None
        self.fault = None
        self.done = threading.Event()  # the round has done what it came for

    def arm(self, moment):
        """The next command asks for something the disk must keep whole; the kill comes just after."""
        if not self.armed.is_set():
            self.moment = moment
            self.armed.set()


class Player:
    def __init__(self, game, rng, songs, stop, round_):
        self.game, self.rng, self.songs, self.stop, self.round = game, rng, songs, stop, round_

    def ask(self, command, timeout=60):
        if self.stop.is_set():
            raise EOFError
        answer = self.game.ask(command, timeout)
        if answer is None:
            raise EOFError
        return answer

    def buttons(self):
        state = self.ask("state")
        return [b for b in state.get("buttons", []) if b.get("name") and not b["name"].startswith("GMKey")], state

    def tap_named(self, name):
        return self.ask("tap " + name).get("ok")

    def panel(self, button, arm=True):
        """Taps a button of the tester's panel, opening it first and closing it after."""
        for key in GM_CODE:
            self.ask("tap " + key)
        names = {b["name"] for b in self.buttons()[0]}
        if button not in names:
            self.tap_named("GM")
        if arm:
            self.round.arm(button)
        ok = self.tap_named(button)
        self.tap_named("GM")
        return ok

    def start_song(self):
        song = self.rng.choice(self.songs)
        self.ask("start %s %s" % (song["id"], self.rng.choice(song["modes"])))
        self.ask("bot on")
        self.ask("wait 1.5")
        self.ask("tap GotIt")

    def home(self):
        """From a result, on to home, where the queued level rewards are paid."""
        for _ in range(8):
            buttons, state = self.buttons()
            views = state.get("views", [])
            if "UISonglist" in views and state.get("scene") != "GamePlay":
                self.ask("wait 2")
                return
            names = [b for b in buttons if b["name"] in ("Home", "Close", "Continue", "TutorialNext", "Ok", "AdClose")
                     or b["text"].strip().upper() in ("HOME", "CONTINUE", "NEXT", "OK", "CLAIM")]
            if names:
                self.round.arm("home")
                b = self.rng.choice(names)
                self.ask("tap %d %d" % (b["x"], b["y"]))
            self.ask("wait 1")

    def play(self):
        if self.rng.random() < 0.3 and self.songs:
            self.start_song()
            self.ask("wait %.1f" % self.rng.uniform(5, 120), 300)
        while True:
            roll = self.rng.random()
            if roll < 0.75:
                buttons, _ = self.buttons()
                if buttons:
                    b = self.rng.choice(buttons)
                    self.ask("tap %d %d" % (b["x"], b["y"]))
                self.ask("wait %.2f" % self.rng.uniform(0.05, 2))
            elif roll < 0.85:
                self.ask("background")
                self.ask("foreground")
            else:
                self.ask("wait %.1f" % self.rng.uniform(1, 10))

    def song(self):
        self.start_song()
        self.ask("until UIGameResult 400", 900)
        self.home()

    def finish(self):
        self.start_song()
        self.ask("wait %.1f" % self.rng.uniform(1, 8))
        self.panel("Force Finish Game")
        self.ask("until UIGameResult 60", 300)
        self.home()

    def purchase(self):
        """A coin pack in the shop or, while some are left, a skin in the collection."""
        for where, name in self.rng.sample((("UIShop", "Buy"), ("UICollection", "Coin")), 2):
            self.ask("show " + where)
            self.ask("wait 1")
            offers = [b for b in self.buttons()[0] if b["name"] == name]
            if offers:
                b = self.rng.choice(offers)
                self.round.arm("purchase of " + where[2:].lower())
                self.ask("tap %d %d" % (b["x"], b["y"]))
                self.ask("wait 2")
                return

    def level(self):
        # The kill follows the stars that reach a level, or the way home that pays it.
        at_star = self.rng.random() < 0.5
        for _ in range(self.rng.randint(1, 4)):
            self.panel("Add Star", at_star)
        # Home shows again from another tab: its queued actions run, the level reward first.
        self.ask("show UIShop")
        self.ask("wait 0.5")
        self.round.arm("home")
        self.ask("show UISonglist")
        self.ask("wait 3")

    def run(self, kind):
        try:
            if self.ask("bot on").get("ok"):
                self.ask("wait 1")
                getattr(self, kind)()
            # Nothing left to do: the game idles until the kill, which comes soon.
            self.round.done.set()
            while True:
                self.ask("wait 1")
        except EOFError:
            return
        except Exception as error:  # a fault of the tool itself: noted, and the round ends at its kill
            self.round.fault = "%s: %r" % (kind, error)
            self.round.done.set()


def read_disk(data):
    """Problems with what a killed game left, and the profile's figures now on disk (None when unreadable)."""
    problems = []
    cached = os.path.join(data, "DataCached")
    profile = None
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
        if name == "UserDataProfile":
            profile = value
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
    return problems, figures(profile) if profile is not None else None


def figures(profile):
    def owned(records, key):
        return {r.get(key) for r in records or [] if isinstance(r, dict) and r.get("isUnlocked")}

    levels = set()
    for entry in profile.get("processingDataInHome") or []:
        if isinstance(entry, dict) and entry.get("processId") == "level_upgrade":
            try:
                levels.add(int(json.loads(entry.get("data") or "{}").get("newLevel")))
            except (ValueError, TypeError, AttributeError):
                levels.add(-1)
    songs = set()
    for song in profile.get("songDatas") or []:
        for mode in ("songStatsNormalMode", "songStatsDuetMode"):
            if isinstance(song, dict) and (song.get(mode) or {}).get("isBought"):
                songs.add((song.get("songId"), mode))
    numbers = {k: profile.get(k) for k in GROWING + ("gold", "skipit", "featureLevel")}
    return dict(numbers, levels=levels, songs=songs,
                items=owned(profile.get("skinUserProgressData"), "skinId")
                | owned(profile.get("avatarUserProgressData"), "avatarId"))


def compare(before, now, levels):
    """Problems between two readings of the profile, and the kinds of change seen."""
    problems, changes = [], set()
    if before is None or now is None:
        return problems, changes
    for key in GROWING:
        if isinstance(before.get(key), int) and isinstance(now.get(key), int) and now[key] < before[key]:
            problems.append("%s went back from %d to %d" % (key, before[key], now[key]))
    gold_before, gold_now = before.get("gold") or 0, now.get("gold") or 0
    bought = (now["songs"] - before["songs"]) or (now["items"] - before["items"]) or (
        (now.get("skipit") or 0) > (before.get("skipit") or 0))
    if gold_now != gold_before:
        changes.add("coins")
    if gold_now < gold_before or bought:
        changes.add("purchase")
    if gold_now < gold_before and not bought:
        problems.append("%d coins gone and nothing bought" % (gold_before - gold_now))
    if (now.get("totalStar") or 0) > (before.get("totalStar") or 0):
        changes.add("stars")
    if (now.get("totalSongStarted") or 0) > (before.get("totalSongStarted") or 0):
        changes.add("song start")
    if now["levels"] - before["levels"]:
        changes.add("level queued")
    feature_before, feature_now = before.get("featureLevel") or 0, now.get("featureLevel") or 0
    paid = before["levels"] - now["levels"]
    if paid:
        changes.add("level paid")
    for level in paid:
        bit = levels.get(level, (0, set()))[0]
        if bit and not feature_now & bit:
            problems.append("level %d left home without its feature" % level)
    new_items = now["items"] - before["items"]
    for level in now["levels"]:
        bit, items = levels.get(level, (0, set()))
        if bit and feature_now & bit and not feature_before & bit:
            problems.append("level %d's feature was granted while it still waits at home" % level)
        if items & new_items and gold_now >= gold_before:
            problems.append("level %d's items %s were granted while it still waits at home"
                            % (level, sorted(items & new_items)))
    return problems, changes


def make_template(bin_dir, folder, coins, log):
    """A player past the tutorial, with `coins` coins."""
    game = launch(bin_dir, folder, 7, log)
    for command, timeout in (("wait 2", 120), ("bot on", 60), ("until UIGameResult 300", 900), ("bot off", 60)):
        answer = game.ask(command, timeout)
        if not answer or not answer.get("ok"):
            game.kill()
            raise RuntimeError("the tutorial did not finish: '%s' answered %s" % (command, answer))
    if game.finish(120) != 0:
        raise RuntimeError("the game did not quit after the tutorial")
    path = os.path.join(folder, "DataCached", "UserDataProfile")
    with open(path, encoding="utf-8") as f:
        profile = json.load(f)
    profile["gold"] = coins
    with open(path + ".new", "w", encoding="utf-8") as f:
        json.dump(profile, f, separators=(",", ":"))
    os.replace(path + ".new", path)


def soak(options, kills, seed, template, levels, results, lock, log_dir):
    rng = random.Random(seed)
    data = tempfile.mkdtemp(prefix="kill-soak-")
    log_path = os.path.join(log_dir, "job-%d.log" % seed)
    weights = [float(w) for w in options.mix.split(",")]
    songs = None
    last = None
    began = time.monotonic()
    try:
        with open(log_path, "w") as log:
            for kill in range(kills):
                if kill % options.epoch == 0:
                    # A fresh player again: levels to reach and coins to spend.
                    shutil.rmtree(data, ignore_errors=True)
                    shutil.copytree(template, data)
                    last = read_disk(data)[1]
                kind = rng.choices(KINDS, weights)[0]
                log.write("== launch %d: %s at %.1f s\n" % (kill, kind, time.monotonic() - began))
                log.flush()
                game = launch(options.bin, data, rng.randrange(1 << 30), log)
                first = game.ask("state", 120)
                started = bool(first and first.get("ok"))
                if started and not songs:
                    # The catalogue loads during the start.
                    game.ask("wait 2", 60)
                    answer = game.ask("songs", 60) or {}
                    songs = [s for s in answer.get("songs", []) if s.get("modes") and s.get("id") != "100"]
                stop = threading.Event()
                round_ = Round()
                if started:
                    player = Player(game, random.Random(rng.random()), songs, stop, round_)
                    thread = threading.Thread(target=player.run, args=(kind,))
                    thread.start()
                    if kind == "play":
                        long_round = rng.random() < options.long_share
                        time.sleep(rng.uniform(options.longest, 8 * options.longest) if long_round
                                   else rng.uniform(0.05, options.longest))
                    elif kind == "song" and rng.random() < 0.5:
                        # Anywhere in the song, its end and the way home.
                        time.sleep(rng.uniform(0.5, options.song_seconds))
                    else:
                        # Just after the moment; a round that ends without it is killed soon after, one that hangs
                        # at its time limit.
                        limit = time.monotonic() + (options.song_seconds if kind == "song" else 60)
                        while not (round_.armed.is_set() or round_.done.is_set()) and time.monotonic() < limit:
                            round_.armed.wait(0.05)
                        time.sleep(rng.uniform(0, options.window))
                stop.set()
                game.kill()
                if started:
                    thread.join()
                problems, now = read_disk(data)
                found, changes = compare(last, now, levels)
                problems += found
                if now is not None:
                    last = now
                with lock:
                    results["kills"] += 1
                    results["by kind"][kind] = results["by kind"].get(kind, 0) + 1
                    if round_.fault:
                        results["tool faults"].append("job %d kill %d: %s" % (seed, kill, round_.fault))
                    if round_.armed.is_set():
                        results["just after"][round_.moment] = results["just after"].get(round_.moment, 0) + 1
                    for change in changes:
                        results["after"][change] = results["after"].get(change, 0) + 1
                    results["started"] += started
                    if not started:
                        results["problems"].append("launch %d of job %d did not answer" % (kill, seed))
                    results["problems"].extend("job %d kill %d (%s): %s" % (seed, kill, kind, p) for p in problems)
                    results["max_leftovers"] = max(results["max_leftovers"], leftovers(data))
                    if problems:
                        log.write("PROBLEMS: %s\n" % problems)
            # One last launch that is let run and quit normally: it must start from what the kills left.
            game = launch(options.bin, data, 1, log)
            answer = game.ask("state", 120)
            with lock:
                results["final_starts"] += bool(answer and answer.get("ok"))
            game.finish(120)
            with lock:
                results["leftovers_after_clean_run"] += leftovers(data)
                results["growing"][seed] = {k: last.get(k) for k in GROWING + ("gold", "featureLevel")} if last else {}
    finally:
        shutil.rmtree(data, ignore_errors=True)


def leftovers(data):
    return sum(1 for _, _, files in os.walk(data) for name in files if ".tmp-" in name)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("bin", help="the folder with cadenzo-drive")
    parser.add_argument("--kills", type=int, default=500, help="kills in all, shared among the jobs")
    parser.add_argument("--jobs", type=int, default=1, help="games killed side by side, each in its own folder")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--longest", type=float, default=6.0, help="longest real seconds before a random kill")
    parser.add_argument("--long-share", type=float, default=0.15,
                        help="share of random rounds that run between 1 and 8 times --longest before the kill")
    parser.add_argument("--mix", default="4,1,2,2,1",
                        help="weights of the rounds: " + ", ".join(KINDS))
    parser.add_argument("--window", type=float, default=0.25,
                        help="longest real seconds between the moment and its kill")
    parser.add_argument("--song-seconds", type=float, default=240,
                        help="longest real seconds a round that plays a song to its end may take")
    parser.add_argument("--coins", type=int, default=50000, help="coins the player starts with")
    parser.add_argument("--epoch", type=int, default=25, help="kills before a job starts from a fresh player again")
    parser.add_argument("--logs", default=None, help="folder for the games' logs (a temporary one by default)")
    options = parser.parse_args()
    if len(options.mix.split(",")) != len(KINDS):
        parser.error("--mix takes %d weights" % len(KINDS))

    log_dir = options.logs or tempfile.mkdtemp(prefix="kill-soak-logs-")
    os.makedirs(log_dir, exist_ok=True)
    results = {"kills": 0, "started": 0, "final_starts": 0, "problems": [], "max_leftovers": 0,
               "leftovers_after_clean_run": 0, "growing": {}, "tool faults": [], "by kind": {}, "just after": {}, "after": {}}
    lock = threading.Lock()
    began = time.monotonic()
    template = tempfile.mkdtemp(prefix="kill-soak-player-")
    try:
        with open(os.path.join(log_dir, "template.log"), "w") as log:
            make_template(options.bin, template, options.coins, log)
        levels = level_table(options.bin)
        share = [options.kills // options.jobs + (i < options.kills % options.jobs) for i in range(options.jobs)]
        jobs = [threading.Thread(target=soak, args=(options, share[i], options.seed * 1000 + i, template, levels,
                                                    results, lock, log_dir)) for i in range(options.jobs)]
        for job in jobs:
            job.start()
        for job in jobs:
            job.join()
    finally:
        shutil.rmtree(template, ignore_errors=True)
    for problem in results["problems"]:
        print("PROBLEM:", problem)
    print("kills %d, launches that answered %d, final clean launches %d/%d, problems %d, "
          "most temporary files left at once %d, left after a clean run %d, %.0f s (logs in %s)" % (
              results["kills"], results["started"], results["final_starts"], options.jobs, len(results["problems"]),
              results["max_leftovers"], results["leftovers_after_clean_run"], time.monotonic() - began, log_dir))
    print("rounds: " + ", ".join("%s %d" % (k, results["by kind"].get(k, 0)) for k in KINDS))
    print("kills timed just after: " + ", ".join("%s %d" % kv for kv in sorted(results["just after"].items())))
    print("kills after which the disk showed: " + ", ".join("%s %d" % kv for kv in sorted(results["after"].items())))
    for fault in results["tool faults"]:
        print("tool fault (the round was still killed and checked):", fault)
    for seed, counters in sorted(results["growing"].items()):
        print("job %d ended with %s" % (seed, json.dumps(counters, sort_keys=True)))
    ok = not results["problems"] and results["final_starts"] == options.jobs and results["started"] == results["kills"]
    sys.exit(0 if ok else 1)


if __name__ == "__main__":
    main()

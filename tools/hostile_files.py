#!/usr/bin/env python3
"""Plays the game against tools/hostile_server.py in each of its bad modes, then once more offline on the same
data folder, and reports what happened.

  tools/hostile_files.py build/check/bin build/check/www [--modes garbage,hang] [--hang-seconds 600]

For every mode the game must start, answer every command, leave no sanitizer report, finish within --budget real
seconds, and play a song to its end (the first time from the server or the shipped copies, the second time offline
from whatever the first run left on disk). Exits non-zero when any mode broke one of these.
"""

import argparse
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time

from drive_process import DriveProcess

HERE = os.path.dirname(os.path.abspath(__file__))
MODES = ("ok", "truncated", "cut", "empty", "garbage", "huge", "hang", "slow", "error", "redirect", "mixed")



def play(bin_dir, data, settings, log_path, budget, song_wait, draw_every=1):
    """One launch: start, pick the first song that is not the tutorial, let the bot play it. A summary."""
    began = time.monotonic()
    deadline = began + budget
    with open(log_path, "w") as log:
        game = DriveProcess(bin_dir, data, 3, log, extra=("--log", "--draw-every", str(draw_every),
                                                          *(("--settings", settings) if settings else ())))
        result = {"answered": True, "failed": [], "tolerated": 0}

        def ask(command, may_fail=False):
            answer = game.ask(command, deadline - time.monotonic())
            if answer is None:
                result["answered"] = False
            elif not answer.get("ok"):
                if may_fail:
                    result["tolerated"] += 1
                else:
                    result["failed"].append("%s: %s" % (command, answer.get("error")))
            return answer or {}

        # The catalogue may take the server's time-outs to arrive (or to fall back on the shipped copy).
        songs = []
        for _ in range(24):
            ask("wait 5")
            songs = [s for s in ask("songs", may_fail=True).get("songs", []) if s.get("id") != "100"]
            if songs or not result["answered"]:
                break
        result["songs"] = len(songs)
        if songs and result["answered"]:
            ask("start %s single" % songs[0]["id"])
            ask("bot on")
            # The how-to card before a song waits for a finger (the bot only plays); the song may first have to
            # outlast the server.
            for _ in range(60):
                ask("wait 2")
                state = ask("state")
                if any(b.get("name") == "GotIt" for b in state.get("buttons", [])):
                    ask("tap GotIt")
                    break
                if (state.get("song") or {}).get("time", -3) > 0 or not result["answered"]:
                    break
            ask("wait %d" % song_wait)
            state = ask("state")
            song = state.get("song") or {}
            result["song"] = {k: song.get(k) for k in ("id", "state", "score", "maxScore", "stars")}
            result["views"] = state.get("views")
            result["texts"] = [t for t in state.get("texts", []) if len(t) > 12][:6]
        code = game.finish(deadline - time.monotonic())
    result["exit"] = code
    result["seconds"] = round(time.monotonic() - began, 1)
    with open(log_path, errors="replace") as f:
        text = f.read()
    result["sanitizer"] = ("AddressSanitizer" in text) or ("runtime error:" in text) or ("LeakSanitizer" in text)
    result["log_errors"] = sorted({line.split("] ", 1)[-1][:110] for line in text.splitlines()
                                   if ("error" in line.lower() or "warning" in line.lower()) and "WebRequest" in line
                                   or "cannot parse" in line or "Chart" in line})[:8]
    return result


def healthy(result):
    song = result.get("song") or {}
    # The driver's exit code is 1 when any command failed, the tolerated ones (asked too early) included.
    clean_exit = result["exit"] == 0 or (result["exit"] == 1 and result["tolerated"] > 0)
    return (result["answered"] and not result["failed"] and clean_exit and not result["sanitizer"]
            and song.get("score", 0) > 0)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("bin")
    parser.add_argument("www")
    parser.add_argument("--modes", default=",".join(MODES))
    parser.add_argument("--only", default="", help="spoil only the paths that match this expression")
    parser.add_argument("--hang-seconds", type=float, default=600)
    parser.add_argument("--huge-mib", type=int, default=1024)
    parser.add_argument("--budget", type=float, default=600, help="real seconds one launch may take at most")
    parser.add_argument("--song-wait", type=int, default=150, help="game seconds the bot plays")
    parser.add_argument("--seed", type=int, default=1, help="for the mode mixed")
    parser.add_argument("--mix", default=",".join(MODES[:-1]), help="the ways the mode mixed draws from")
    parser.add_argument("--logs", default=None)
    parser.add_argument("--draw-every", type=int, default=30,
                        help="draw one frame in this many (1: every frame); the others update and lay out alike")
    options = parser.parse_args()

    logs = options.logs or tempfile.mkdtemp(prefix="hostile-logs-")
    os.makedirs(logs, exist_ok=True)
    broken = 0
    for mode in options.modes.split(","):
        data = tempfile.mkdtemp(prefix="hostile-data-")
        server = subprocess.Popen(
            [sys.executable, os.path.join(HERE, "hostile_server.py"), options.www, "--mode", mode, "--only",
             options.only, "--hang-seconds", str(options.hang_seconds), "--huge-mib", str(options.huge_mib),
             "--drip-seconds", "0.5", "--lifetime", str(options.budget + 60), "--seed", str(options.seed), "--mix", options.mix],
            stdout=subprocess.PIPE, stderr=open(os.path.join(logs, mode + "-server.log"), "w"), text=True)
        url = server.stdout.readline().strip()
        settings = os.path.join(data, "settings.json")
        with open(settings, "w") as f:
            json.dump({"fileServer": url, "remoteConfig": url + "/remote_config.json"}, f)
        try:
            online = play(options.bin, data, settings, os.path.join(logs, mode + "-online.log"), options.budget,
                          options.song_wait, options.draw_every)
        finally:
            server.terminate()
            server.wait()
        offline = play(options.bin, data, None, os.path.join(logs, mode + "-offline.log"), options.budget,
                       options.song_wait, options.draw_every)
        shutil.rmtree(data, ignore_errors=True)
        good = healthy(online) and healthy(offline)
        broken += not good
        print("== %s: %s" % (mode, "as it should" if good else "BROKEN"))
        print("   online:  %s" % json.dumps(online))
        print("   offline: %s" % json.dumps(offline))
        sys.stdout.flush()
    print("%d of %d modes broke the game (logs in %s)" % (broken, len(options.modes.split(",")), logs))
    sys.exit(1 if broken else 0)


if __name__ == "__main__":
    main()

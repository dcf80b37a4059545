#!/usr/bin/env python3
"""Plays shipped charts with the driver's bot at several frame rates and prints, for each run, the score the bot
reached beside the chart's full score. One driver at a time; a run whose score is not the full score is marked.

  bot_scores.py --driver build/check/bin/cadenzo-drive [--fps 30,60,144] [--charts 101:single,104:duet,tutorial]
               [--replays 2]

With no --charts every song is played in every mode it has, and the tutorial (a first launch) before them.
"""

import argparse
import json
import os
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from drive_process import Drive, Failure  # noqa: E402


def to_result(drive, limit):
    """Lets the bot play on until the result screen; returns the last song state seen with a full score."""
    last = {}
    for _ in range(int(limit)):
        state = drive("state")
        song_state = state.get("song") or {}
        if song_state.get("maxScore"):
            last = song_state
        if "UIGameResult" in state.get("views", []):
            return last
        drive("wait 1")
    raise Failure(f"no result within {limit} s; last seen: views {state.get('views')}, song {song_state}")


def play(args, fps, chart):
    """One launch on an empty data folder: the chart, then as many replays from the result screen. Returns the
    last song state of each run."""
    with tempfile.TemporaryDirectory(prefix="cadenzo_bot_") as scratch:
        args.fps = fps
        drive = Drive(args, scratch)
        runs = []
        try:
            drive("wait 2")
            if chart != "tutorial":
                # A first launch goes into the tutorial once its services are up, which takes real time: a start
                # before that races the tutorial's own and may never load. Start once the tutorial is in place.
                for _ in range(240):
                    song_state = drive("state").get("song") or {}
                    if song_state.get("rule") == "Tutorial" and song_state.get("state") not in (None, "None"):
                        break
                    drive("wait 0.25")
                else:
                    raise Failure("the first launch did not reach its tutorial song")
                song, mode = chart.split(":")
                answer = drive(f"start {song} {mode}")
                if not answer.get("ok"):
                    raise Failure(answer.get("error"))
            drive("bot on")
            runs.append(to_result(drive, args.limit))
            for _ in range(args.replays):
                drive("until UIGameResult 30")
                # The result counts its score up before its buttons answer.
                for _ in range(30):
                    if drive("tap Replay").get("ok"):
                        break
                    drive.tolerated += 1  # a refused tap still sets the driver's exit code
                    drive("wait 0.5")
                else:
                    raise Failure("the result screen's replay did not answer")
                drive("wait 3")
                runs.append(to_result(drive, args.limit))
            drive.close()
        except Failure as failure:
            drive.kill()
            runs.append({"failed": str(failure)})
    return runs


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--driver", required=True)
    parser.add_argument("--fps", default="30,60,144")
    parser.add_argument("--charts", help="comma-separated song:mode or 'tutorial'")
    parser.add_argument("--size", default="180x320")
    parser.add_argument("--seed", type=int, default=3)
    parser.add_argument("--now", default="2026-03-01T09:30:00Z")
    parser.add_argument("--timeout", type=float, default=300)
    parser.add_argument("--limit", type=float, default=400, help="game seconds a song may take")
    parser.add_argument("--replays", type=int, default=0, help="replays from the result screen after each run")
    parser.add_argument("--log")
    args = parser.parse_args()

    rates = [int(r) for r in args.fps.split(",")]
    if args.charts:
        charts = args.charts.split(",")
    else:
        with tempfile.TemporaryDirectory(prefix="cadenzo_bot_") as scratch:
            args.fps = 60
            drive = Drive(args, scratch)
            drive("wait 2")
            songs = drive("songs")["songs"]
            drive.close()
        charts = ["tutorial"] + [f"{s['id']}:{m}" for m in ("single", "duet") for s in songs if m in s["modes"]]

    bad = 0
    for chart in charts:
        for fps in rates:
            began = time.monotonic()
            runs = play(args, fps, chart)
            failed = [r["failed"] for r in runs if "failed" in r]
            scores = [r.get("score") for r in runs if "failed" not in r]
            full = not failed and len(scores) == args.replays + 1 and all(s == runs[0].get("maxScore") for s in scores)
            bad += not full
            print(json.dumps({"chart": chart, "fps": fps, "score": scores[0] if len(scores) == 1 else scores,
                              "maxScore": runs[0].get("maxScore"), "full": full, "failed": failed[0] if failed else None,
                              "seconds": round(time.monotonic() - began, 1)}), flush=True)
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Plays shipped charts with the driver's bot at several frame rates and prints, for each run, the score the bot
reached beside the chart's full score. One driver at a time; a run whose score is not the full score is marked.

  bot_scores.py --driver build/check/bin/cadenzo-drive [--fps 30,60,144] [--charts 101:single,104:duet,tutorial]

With no --charts every song is played in every mode it has, and the tutorial (a first launch) before them.
"""

import argparse
import json
import os
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from random_play import Drive, Failure  # noqa: E402


def play(args, fps, chart):
    """One launch on an empty data folder; returns the last song state seen before the result screen."""
    with tempfile.TemporaryDirectory(prefix="cadenzo_bot_") as scratch:
        args.fps = fps
        drive = Drive(args, scratch)
        last = {}
        try:
            drive("wait 2")
            if chart != "tutorial":
                song, mode = chart.split(":")
                answer = drive(f"start {song} {mode}")
                if not answer.get("ok"):
                    raise Failure(answer.get("error"))
            drive("bot on")
            for _ in range(int(args.limit)):
                state = drive("state")
                song_state = state.get("song") or {}
                if song_state.get("maxScore"):
                    last = song_state
                if "UIGameResult" in state.get("views", []):
                    break
                drive("wait 1")
            else:
                raise Failure(f"no result within {args.limit} s")
            drive.close()
        except Failure as failure:
            if drive.process.poll() is None:
                drive.process.kill()
            return {"failed": str(failure), **last}
    return last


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
            song = play(args, int(fps), chart)
            full = song.get("score") is not None and song.get("score") == song.get("maxScore")
            bad += not full
            print(json.dumps({"chart": chart, "fps": int(fps), "score": song.get("score"),
                              "maxScore": song.get("maxScore"), "full": full, "failed": song.get("failed"),
                              "seconds": round(time.monotonic() - began, 1)}), flush=True)
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())

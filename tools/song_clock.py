#!/usr/bin/env python3
"""Measures how far the song's music and the game clock drift apart while the bot plays a song through
cadenzo-drive, under one of several disturbances, and whether the bot still reaches the song's full score.

  song_clock.py --driver build/check/bin/cadenzo-drive --case stalls [--audio-rate 0.999] [--fps 10]

Cases: plain (no disturbance), stalls (300 ms frames), background (a backgrounding and a return), pauses (twenty
pauses through the pause button), revive (a missed tile and a revive). It prints one JSON line: the largest and
the last drift between the music's position and the clock (ms), the largest after a revive, the score and the song's
full score.
"""

import argparse
import json
import os
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from drive_process import Drive, Failure  # noqa: E402


class Run:
    def __init__(self, drive, wait):
        self.drive = drive
        self.wait = wait
        self.drifts = []
        # How many samples came before the last disturbance ended: the drift after it is measured on the rest.
        self.before = None
        self.song = {}
        self.result = []

    def send(self, line):
        answer = self.drive(line)
        if not answer.get("ok"):
            raise Failure(f"'{line}' failed: {answer.get('error')}")
        return answer

    def sample(self):
        state = self.send("state")
        song = state.get("song") or {}
        self.song = song
        # Only while the music plays: in the lead-in the clock is below zero and the music has not started.
        if song.get("state") == "Playing" and song.get("time", 0) > 0.3 and song.get("audioTime", 0) > 0:
            self.drifts.append((song["audioTime"] - song["time"]) * 1000)
        return state

    def hint_waits(self):
        """The start hint takes a drag now (a failed look still sets the driver's exit code: it is allowed)."""
        if self.drive("until hint 0.1").get("ok"):
            return True
        self.drive.tolerated += 1
        return False

    def drag(self):
        for line in ("touch 5 down 90 240", "touch 5 move 90 200", "touch 5 move 90 160", "touch 5 up 90 160"):
            self.send(line)

    def back_to_play(self):
        """Closes what stands between the player and the song: an ad, a how-to card, the pause screen."""
        for _ in range(120):
            state = self.send("state")
            names = {b["name"]: b for b in state.get("buttons", [])}
            texts = {b["text"]: b for b in state.get("buttons", [])}
            if state.get("ad"):
                if "AdClose" in names:
                    self.send("tap AdClose")
                else:
                    self.send("wait 0.5")
            elif "GOT IT" in texts:
                self.send(f"tap {texts['GOT IT']['x']} {texts['GOT IT']['y']}")
            elif "UIPause" in state.get("views", []) and "Continue" in names:
                self.send("tap Continue")
            elif "UITouchSensitivity2" in state.get("views", []) and ("Cancel" in names or "Confirm" in names):
                self.send("tap " + ("Cancel" if "Cancel" in names else "Confirm"))
            elif (state.get("song") or {}).get("state") == "Playing":
                return
            elif "UIGameResult" in state.get("views", []):
                return  # the ad was the one at the song's end: the result comes next, not more play
            elif "UITuneBoxAd" in state.get("views", []) and "Close" in names:
                self.send("tap Close")
            else:
                self.send("wait 0.25")
        raise Failure("the song did not go on after the interruption")

    def play_until_result(self, limit, each=None):
        waited = 0.0
        while waited < limit:
            state = self.sample()
            if "UIGameResult" in state.get("views", []):
                self.result = state.get("texts", [])
                return state
            # The bot leaves how-to cards to the player.
            cards = [b for b in state.get("buttons", []) if b["text"] == "GOT IT"]
            if "UITutorialPopup" in state.get("views", []) and cards:
                self.send(f"tap {cards[0]['x']} {cards[0]['y']}")
            elif state.get("ad") or {"UIPause", "UITouchSensitivity2"} & set(state.get("views", [])):
                self.back_to_play()
            elif each:
                each(state)
            self.send(f"wait {self.wait}")
            waited += self.wait
        raise Failure(f"no result within {limit} s")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--driver", required=True)
    parser.add_argument("--case", default="plain", choices=["plain", "stalls", "background", "pauses", "revive"])
    parser.add_argument("--song", help="song id (the first song with a single chart by default)")
    parser.add_argument("--audio-rate", default="1")
    parser.add_argument("--fps", default="60")
    parser.add_argument("--size", default="360x640")
    parser.add_argument("--seed", type=int, default=3)
    parser.add_argument("--now", default="2026-03-01T09:30:00Z")
    parser.add_argument("--timeout", type=float, default=300)
    parser.add_argument("--log")
    args = parser.parse_args()

    with tempfile.TemporaryDirectory(prefix="cadenzo_clock_") as scratch:
        args.data_dir = scratch
        drive = Drive(args, scratch, ["--audio-rate", args.audio_rate])
        run = Run(drive, 0.25)
        try:
            run.send("wait 2")
            songs = run.send("songs")["songs"]
            song = args.song or songs[0]["id"]
            # A first launch goes into the tutorial once its services are up; a start before that races it.
            for _ in range(240):
                first = run.send("state").get("song") or {}
                if first.get("rule") == "Tutorial" and first.get("state") not in (None, "None"):
                    break
                run.send("wait 0.25")
            run.send(f"start {song} single")
            run.send("bot on")
            counter = {"n": 0}

            def disturb(state):
                song_state = (state.get("song") or {}).get("state")
                t = (state.get("song") or {}).get("time", 0)
                n = counter["n"]
                if song_state != "Playing" or t < 2:
                    return
                if args.case == "stalls" and n < 20:
                    run.send("stall 0.3")
                    counter["n"] += 1
                elif args.case == "background" and n == 0 and t > 8:
                    run.send("background")
                    run.send("wait 2")
                    run.send("foreground")
                    # Coming back shows the app-open ad over the pause screen; the player closes it and goes on.
                    run.back_to_play()
                    counter["n"] += 1
                elif args.case == "pauses" and n < 20 and t > 2 + n:
                    run.send("tap Pause")
                    run.send("until UIPause 10")
                    run.send("wait 0.5")
                    run.send("tap Continue")
                    counter["n"] += 1
                elif args.case == "revive" and n == 0 and t > 10:
                    # Let a tile pass, then take the revive the screen offers.
                    run.send("bot off")
                    for _ in range(360):
                        s = run.send("state")
                        if "UIRevive" in s.get("views", []):
                            break
                        cards = [b for b in s.get("buttons", []) if b["text"] == "GOT IT"]
                        if cards:
                            run.send(f"tap {cards[0]['x']} {cards[0]['y']}")
                        elif run.hint_waits():
                            # A miss took a heart and waits for a drag; the player drags on and misses again.
                            run.drag()
                        run.send("wait 0.25")
                    else:
                        raise Failure("no revive offer within 90 s of missing")
                    buttons = [b["name"] for b in run.send("state")["buttons"]]
                    run.send("tap " + ("Coin" if "Coin" in buttons else "Ad"))
                    # The bot closes a rewarded ad once it has paid; closing it sooner pays nothing and leaves
                    # the offer waiting for an answer.
                    run.send("bot on")
                    for _ in range(120):
                        s = run.send("state")
                        if not s.get("ad") and "UIRevive" not in s.get("views", []):
                            break
                        run.send("wait 0.5")
                    else:
                        raise Failure("the revive did not go back to the song")
                    run.before = len(run.drifts)
                    counter["n"] += 1

            run.play_until_result(600, disturb)
            drive.close()
        except Failure as failure:
            drive.kill()
            print(json.dumps({"case": args.case, "failed": str(failure)}))
            print(drive.tail(), file=sys.stderr)
            return 1
    drifts = run.drifts or [0.0]
    spread = max(drifts) - min(drifts)
    after = run.drifts[run.before:] if run.before is not None else []
    print(json.dumps({
        "case": args.case, "audioRate": float(args.audio_rate), "fps": int(args.fps), "samples": len(run.drifts),
        "driftFirstMs": round(drifts[0], 2), "driftLastMs": round(drifts[-1], 2),
        "driftMaxAbsMs": round(max(abs(d) for d in drifts), 2), "driftSpreadMs": round(spread, 2),
        "samplesAfter": len(after), "driftAfterMaxAbsMs": round(max(abs(d) for d in after), 2) if after else None,
        "disturbances": counter["n"], "score": run.song.get("score"), "maxScore": run.song.get("maxScore"), "result": run.result,
    }))
    return 0


if __name__ == "__main__":
    sys.exit(main())

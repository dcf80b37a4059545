#!/usr/bin/env python3
"""First hour: a new player's first hour, played through cadenzo-drive by taps and the bot alone.

From an empty data folder the player plays the tutorial, reads its result, goes on to the next song, answers the
rating prompt when it comes, takes the level-ups with their guides, accepts a trial song and its reward, opens the tune box and
plays a first duet, in which they pause, calibrate the drag and come back to the same score and notes. The route is fixed by the seed; the driver's clock is virtual, so the hour of play takes a few
minutes. It fails when a milestone is not reached within the hour's budget, or when a screen shows no button to
tap and nothing moves for `--stuck` seconds of game time (a dead end).

  first_hour.py --driver build/check/bin/cadenzo-drive --seed 1
"""

import argparse
import json
import os
import random
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from drive_process import NOW, Drive, Failure  # noqa: E402

MILESTONES = [
    "tutorial", "result", "next song", "rating", "level-up", "guide", "trial offer", "trial song", "trial reward",
    "tune box", "first duet", "duet calibrated",
]
# What the player taps on each screen, first choice first; a screen not listed gets its first plain button.
CHOICES = {
    "UITrialSongPopup": ["PLAY TRIAL", "CLAIM FREE", "USE SKIP-IT", "FREE", "CONTINUE", "Close"],
    "UIRateUs": ["Close"],
    "UITutorialPopup": ["GotIt"],
    "UITouchSensitivity2": ["Confirm"],
    "UIConfirmTouchSencivity": ["Cancel"],
    "UIFeedback": ["Close", "Back"],
    "UITuneBoxAd": ["Play", "Close", "Later"],
    "UIGuidingDuetMode": ["Ok"],
    "UIGuidingStar": ["Ok"],
    "UIMessageYesNoPopup": ["Yes", "Ok", "Retry"],
    "UIMessagePopup": ["Ok", "Close", "Retry"],
}
CLOSERS = {"Close", "Later", "Back"}
HOME_VIEWS = {"UISonglist", "UIBottomBar"}


class Player:
    def __init__(self, args, data_dir):
        self.args = args
        self.data_dir = data_dir
        self.rng = random.Random(args.seed)
        self.drive = Drive(args, data_dir)
        self.reached = {}  # milestone -> game minute it was reached
        self.clock = 0.0  # game seconds waited so far
        self.still = 0.0  # game seconds with no button and nothing moving
        self.last_look = None
        self.state = {}
        self.trial_song = None
        self.songs_since_home = 0
        self.songs = 0
        self.seen = set()
        self.top_view = None
        self.top_since = 0.0  # game second the view on top came up
        self.last_answer, self.answered = None, 0.0
        self.bot = False
        self.duet_try = False  # a level-up since the duet tab was last tried: it may be open now

    def send(self, command):
        answer = self.drive(command)
        if not answer.get("ok"):
            raise Failure(f"'{command}' failed: {answer.get('error')}")
        return answer

    def wait(self, seconds):
        self.send(f"wait {seconds}")
        self.clock += seconds

    def reach(self, milestone):
        if milestone not in self.reached:
            self.reached[milestone] = round(self.clock / 60, 1)
            print(f"  minute {self.reached[milestone]:5.1f}: {milestone}", flush=True)

    def look(self):
        self.state = self.send("state")
        self.seen.update(self.state.get("views", []))
        return self.state

    def buttons(self):
        return [b for b in self.state.get("buttons", []) if not b["name"].startswith("GMKey")]

    def top(self):
        views = self.state.get("views", [])
        return views[-1] if views else None

    def tap(self, button):
        if self.args.verbose:
            print(f"    {self.clock / 60:5.1f} on {self.top()}: tap {button['name']} '{button['text']}'", flush=True)
        self.send(f"tap {button['x']} {button['y']}")
        self.clock += 2 / self.args.fps

    def pick(self, names):
        found = self.buttons()
        for name in names:
            for b in found:
                if b["name"] == name or b["text"] == name:
                    return b
        return None

    def moving(self):
        """A look that differs from the last one: a song's clock, the screens or the texts changed."""
        song = self.state.get("song") or {}
        key = (self.state.get("scene"), tuple(self.state.get("views", [])), tuple(self.state.get("texts", [])),
               song.get("state"), round(song.get("time", 0), 1), self.state.get("ad"))
        changed = key != self.last_look
        self.last_look = key
        return changed

    def note_song(self, song):
        if song.get("state") != "Playing":
            return
        rule, mode = song.get("rule"), song.get("mode")
        if rule == "Tutorial":
            self.reach("tutorial")
        if rule == "TrialSong":
            self.reach("trial song")
        if mode == "Duet":
            self.reach("first duet")

    def duet_sensitivity(self):
        with open(os.path.join(self.data_dir, "DataCached", "UserDataSetting")) as f:
            return json.load(f).get("touchDuetSencitive")

    def calibrate_paused_duet(self, song):
        """Pauses the duet, raises the drag sensitivity in the calibration scene and comes back to the same run."""
        before = self.duet_sensitivity()
        self.use_bot(False)
        self.tap(self.pick(["Pause"]))
        self.wait(1)
        self.look()
        paused = self.state.get("song") or {}
        sensitivity = self.pick(["Sensitivity"])
        if self.top() != "UIPause" or not sensitivity:
            raise Failure(f"the duet's pause offers no calibration: {self.state.get('views')}")
        self.tap(sensitivity)
        self.wait(3)
        self.look()
        for name in ("Plus", "Plus", "Apply"):
            b = self.pick([name])
            if not b:
                raise Failure(f"the calibration scene has no '{name}': {[x['name'] for x in self.buttons()]}")
            self.tap(b)
            self.wait(0.5)
            self.look()
        for _ in range(20):
            self.wait(1)
            self.look()
            back = self.state.get("song") or {}
            if self.state.get("scene") == "GamePlay" and back.get("state") in ("Paused", "Playing"):
                break
        else:
            raise Failure(f"the calibration did not return to the duet: {self.state.get('scene')}")
        after = self.duet_sensitivity()
        if back.get("id") != paused.get("id") or back.get("mode") != "Duet" or back.get("score") != paused.get("score"):
            raise Failure(f"the duet came back as another run: {paused} before, {back} after")
        if abs(back.get("time", 0) - paused.get("time", 0)) > 0.5:
            raise Failure(f"the duet came back at another note: {paused.get('time')} s before, {back.get('time')} s")
        if not (after and before and after > before):
            raise Failure(f"the new sensitivity was not kept: {before} before, {after} after")
        if "drag" in back and abs(back["drag"] - after) > 1e-4:
            raise Failure(f"the duet came back moving by {back['drag']}, not the new {after}")
        self.reach("duet calibrated")

    def on_result(self, song):
        self.reach("result")
        rule = song.get("rule")
        if rule == "Tutorial":
            b = self.pick(["TutorialNext"])
        elif rule == "TrialSong" or self.songs_since_home >= self.args.songs_per_visit:
            b = self.pick(["Home", "HomeButton"])
        else:
            b = self.pick(["Next"])
            if b:
                self.reach("next song")
        if b:
            self.songs += 1
            self.songs_since_home = 0 if b["name"].startswith("Home") else self.songs_since_home + 1
            self.tap(b)
            self.wait(1)
            return True
        return False

    def on_home(self):
        """The song list: a duet once the mode is open, else a song from the list."""
        if "first duet" not in self.reached and self.duet_try:
            duet = self.pick(["Duet"])
            if duet:
                self.duet_try = False
                self.tap(duet)
                self.wait(1)
                self.look()
        plays = [b for b in self.buttons() if b["name"] in ("Play", "PlayButton") or b["text"] in ("PLAY", "FREE")]
        if not plays:
            return False
        self.tap(self.rng.choice(plays[:3]))
        self.wait(1)
        return True

    def use_bot(self, wanted):
        """The bot plays the songs and closes the ads; the player answers every other screen by hand."""
        if wanted != self.bot:
            # The bot closes the ads; the rating prompt and the tune box that may wait under one are the player's.
            self.send("bot play" if wanted else "bot off")
            self.bot = wanted

    def step(self):
        self.look()
        self.use_bot(self.state.get("scene") == "GamePlay" or bool(self.state.get("ad")))
        song = self.state.get("song") or {}
        self.note_song(song)
        top = self.top()
        if top != self.top_view:
            self.top_view, self.top_since = top, self.clock
        views = self.state.get("views", [])
        moved = self.moving()
        if "UIRateUs" in views:
            self.reach("rating")
        if top == "UILevelFeatureReward":
            self.reach("level-up")
            self.duet_try = True
        if top in ("UIGuidingDuetMode", "UIGuidingStar") or any("Guiding" in v for v in views):
            self.reach("guide")
        if top == "UITuneBoxAd":
            self.reach("tune box")
        if top == "UITrialSongPopup":
            self.reach("trial reward" if "trial song" in self.reached else "trial offer")
        acted = False
        if self.state.get("ad"):
            if self.args.verbose and self.state["ad"] != getattr(self, "_ad", None):
                print(f"    {self.clock / 60:5.1f} an ad: {self.state['ad']}", flush=True)
            self._ad = self.state["ad"]
            # the bot closes an ad once it may
        elif self.state.get("scene") == "GamePlay" and song.get("state") == "Playing":
            if song.get("mode") == "Duet" and song.get("time", 0) > 20 and "duet calibrated" not in self.reached:
                self.calibrate_paused_duet(song)
                acted = True
        elif top == "UIGameResult":
            acted = self.on_result(song)
        elif top in CHOICES:
            # A popup's own answer may come after its opening animation: close it only when none has come.
            patient = self.clock - self.top_since < self.args.patience
            b = self.pick([c for c in CHOICES[top] if not (patient and c in CLOSERS)])
            # An answer that starts something (a video, a song) is given time before it is given again.
            again = b and self.last_answer == (top, b["name"]) and self.clock - self.answered < 5 * self.args.patience
            if b and not again:
                self.tap(b)
                self.last_answer, self.answered = (top, b["name"]), self.clock
                acted = True
        elif HOME_VIEWS <= set(views) and top in ("UISonglist", "UIBottomBar", "UITopBar", "UIMainBackground"):
            acted = self.on_home()
        elif top in ("UIBottomBar", "UITopBar") and self.pick(["Home"]):
            self.tap(self.pick(["Home"]))  # another tab: back to the song list
            acted = True
        elif top is None and self.pick(["Apply"]):
            # The calibration scene the game opens by itself: keep the value it shows.
            self.tap(self.pick(["Apply", "Close"]) or self.buttons()[0])
            acted = True
        elif top not in ("UILoading", "UIBlockScreen", None) and self.buttons():
            self.tap(self.buttons()[0])
            acted = True
        if acted or moved or self.buttons():
            self.still = 0
        else:
            self.still += self.args.step
            if self.still >= self.args.stuck:
                raise Failure(f"a dead end: no button and nothing moving for {self.still:.0f} s on {views}")
        if self.args.verbose and int(self.clock) // 30 != int(self.clock - self.args.step) // 30:
            print(f"    {self.clock / 60:5.1f} looking at {views[-3:]}, song {song.get('id')} {song.get('mode')} "
                  f"{song.get('rule')} {song.get('state')}, buttons {[b['name'] for b in self.buttons()][:8]}",
                  flush=True)
        self.wait(self.args.step)

    def run(self):
        self.wait(2)
        while len(self.reached) < len(MILESTONES) and self.clock < self.args.minutes * 60:
            self.step()
        missing = [m for m in MILESTONES if m not in self.reached]
        if missing:
            raise Failure(f"not reached within {self.args.minutes} game minutes: {', '.join(missing)}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--driver", required=True, help="the cadenzo-drive program")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--size", default="180x320", help="a small screen keeps the software renderer quick")
    parser.add_argument("--fps", type=int, default=30)
    parser.add_argument("--draw-every", type=int, default=30,
                        help="draw one frame in this many (1: every frame); the others update and lay out alike")
    parser.add_argument("--now", default=NOW, help="start of the game's virtual wall clock")
    parser.add_argument("--minutes", type=float, default=60, help="game minutes the milestones must fit in")
    parser.add_argument("--step", type=float, default=1, help="game seconds between two looks")
    parser.add_argument("--stuck", type=float, default=30, help="game seconds without a button or a change")
    parser.add_argument("--patience", type=float, default=4, help="game seconds before a popup is closed unanswered")
    parser.add_argument("--songs-per-visit", type=int, default=1, help="songs played by 'next' before going home")
    parser.add_argument("--timeout", type=float, default=120, help="seconds one command may take")
    parser.add_argument("--log", help="file that keeps every command sent (as LOG.1)")
    parser.add_argument("--verbose", action="store_true", help="print every tap")
    args = parser.parse_args()

    started = time.monotonic()
    with tempfile.TemporaryDirectory(prefix="cadenzo_hour_") as data:
        player = Player(args, data)
        try:
            player.run()
        except Failure as failure:
            player.drive.kill()
            print(f"seed {args.seed}: FAILED at game minute {player.clock / 60:.1f}: {failure}")
            print("  last look: " + json.dumps({k: player.state.get(k) for k in ("scene", "views", "song")}))
            print(player.drive.tail())
            return 1
        try:
            player.drive.close()
        except Failure as failure:
            print(f"seed {args.seed}: {failure}")
            print(player.drive.tail())
            return 1
        took = time.monotonic() - started
        print(f"seed {args.seed}: every milestone within {player.clock / 60:.1f} game minutes, {player.songs} songs, "
              f"{took:.0f} s of wall time; screens seen: {', '.join(sorted(player.seen))}")
    return 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Random play: feeds cadenzo-drive a seeded stream of touches, drags, double taps, typed texts, backgroundings and
stalls over every screen, and fails on a crash, a hang, a failed command or a dead end.

Every `--probe-every` events it checks that the game still has a way out: from the home scene a few random button
taps must come back to the song list with its tab bar; in a song there must be a button to tap or a run in play.
A first launch plays the tutorial with the bot, and the game is launched again every `--segment` events on the
same data folder. The same seed gives the same stream; the commands of each launch are kept in `--log`.N.

  random_play.py --driver build/check/bin/cadenzo-drive --seed 1 --events 5000
"""

import argparse
import json
import os
import random
import sys
import tempfile
import time

from drive_process import Drive, Failure

# Words a player might type, in several scripts, with the odd control character and an over-long one.
TEXTS = [
    "hello", "Zoë", "名前", "مرحبا", "🎵🎶", "a b  c", "x" * 300, "\u200bzero", "DROP TABLE", "%s%n", "..", "/tmp",
]
# Screens reached by the flow that `show` may open directly, so the stream also starts on them.
SHOWN = ["UIShop", "UICollection", "UIDiscovery", "UISetting", "UILeaderBoard", "UIProfileUser", "UISonglist"]
HOME_VIEWS = {"UISonglist", "UIBottomBar"}


class Player:
    def __init__(self, args, data_dir):
        self.args = args
        self.data_dir = data_dir
        self.rng = random.Random(args.seed)
        self.drive = Drive(args, data_dir)
        self.commands = 0
        self.width, self.height = (int(v) for v in args.size.split("x"))
        self.state = {}
        self.backgrounded = False
        self.bot = False
        self.fingers = set()
        self.events = 0
        self.counts = {}
        self.notes = set()
        self.seen = {}  # views on screen at each look, for the report
        self.failures = []

    def send(self, line, may_fail=False):
        answer = self.drive(line)
        if not answer.get("ok"):
            if not may_fail:
                raise Failure(f"'{line}' failed: {answer.get('error')}")
            self.drive.tolerated += 1
        return answer

    def look(self):
        self.state = self.send("state")
        for view in self.state.get("views", []):
            self.seen[view] = self.seen.get(view, 0) + 1
        return self.state

    def in_song(self):
        return self.state.get("scene") == "GamePlay"

    def buttons(self):
        found = self.state.get("buttons", [])
        # The tester's hidden keys line the top edge; a player finds them rarely.
        if self.rng.random() < 0.95:
            found = [b for b in found if not b["name"].startswith("GMKey")]
        return found

    def point(self):
        return self.rng.uniform(0, self.width - 1), self.rng.uniform(0, self.height - 1)

    def tap_button(self):
        choices = self.buttons()
        if not choices:
            return self.tap_pixel()
        b = self.rng.choice(choices)
        self.send(f"tap {b['x']} {b['y']}")

    def tap_pixel(self):
        x, y = self.point()
        self.send(f"tap {x:.0f} {y:.0f}")

    def double_tap(self):
        choices = self.buttons()
        if choices and self.rng.random() < 0.6:
            b = self.rng.choice(choices)
            x, y = b["x"], b["y"]
        else:
            x, y = self.point()
        self.send(f"tap {x:.0f} {y:.0f}")
        self.send(f"tap {x:.0f} {y:.0f}")

    def drag(self):
        finger = self.rng.randint(1, 3)
        x, y = self.point()
        self.send(f"touch {finger} down {x:.0f} {y:.0f}")
        self.fingers.add(finger)
        for _ in range(self.rng.randint(1, 12)):
            x = min(max(x + self.rng.gauss(0, self.width / 6), -20), self.width + 20)
            y = min(max(y + self.rng.gauss(0, self.height / 8), -20), self.height + 20)
            self.send(f"touch {finger} move {x:.0f} {y:.0f}")
        if self.rng.random() < 0.9:
            self.send(f"touch {finger} up {x:.0f} {y:.0f}")
            self.fingers.discard(finger)

    def type_text(self):
        self.send("type " + self.rng.choice(TEXTS))

    def background(self):
        if self.backgrounded:
            self.send("foreground")
        else:
            self.send("background")
        self.backgrounded = not self.backgrounded

    def stall(self):
        self.send(f"stall {self.rng.choice([0.05, 0.2, 0.3, 0.5, 1.0, 3.0])}")

    def wait(self):
        self.send(f"wait {self.rng.choice([0.1, 0.25, 0.5, 1.0])}")

    def show(self):
        self.send("show " + self.rng.choice(SHOWN), may_fail=True)

    def start_song(self):
        songs = self.send("songs")["songs"]
        song = self.rng.choice(songs)
        mode = self.rng.choice(song["modes"])
        self.send(f"start {song['id']} {mode}", may_fail=True)

    def toggle_bot(self):
        self.bot = not self.bot
        self.send("bot " + ("on" if self.bot else "off"))

    KINDS = [
        ("tap_button", 30), ("tap_pixel", 12), ("double_tap", 6), ("drag", 10), ("type_text", 4), ("background", 3),
        ("stall", 4), ("wait", 3), ("look", 20), ("show", 1), ("start_song", 1), ("toggle_bot", 2),
    ]

    def step(self):
        names = [k for k, _ in self.KINDS]
        weights = [w for _, w in self.KINDS]
        kind = self.rng.choices(names, weights)[0]
        self.counts[kind] = self.counts.get(kind, 0) + 1
        getattr(self, kind)()

    def settle(self):
        """Back to a plain player: in the foreground, no fingers down, no bot."""
        if self.backgrounded:
            self.send("foreground")
            self.backgrounded = False
        if self.bot:
            self.send("bot off")
            self.bot = False
        for finger in sorted(self.fingers):
            self.send(f"touch {finger} up 0 0")
        self.fingers.clear()

    def probe(self, taps):
        """Fails when the game is in a state with no way out."""
        self.settle()
        seen = []
        for _ in range(taps):
            state = self.look()
            views = state.get("views", [])
            seen.append((state.get("scene"), views[-3:]))
            if self.in_song():
                song = state.get("song") or {}
                # A run in play takes the player's drags; otherwise some screen must offer a button.
                if song.get("state") == "Playing" or self.buttons():
                    return
            elif HOME_VIEWS <= set(views) and self.buttons():
                return
            if self.in_song() and self.send("until hint 0.1", may_fail=True).get("ok"):
                # A missed tile waits for a drag, as the song's start does.
                x, y = self.width // 2, self.height * 3 // 4
                for verb, at in (("down", y), ("move", y - 40), ("move", y - 80), ("up", y - 80)):
                    self.send(f"touch 7 {verb} {x} {at}")
                continue
            choices = self.buttons()
            # A player looking for home reads the buttons: the ones that close, confirm or lead home come first.
            closers = [
                b for b in choices
                if b["name"] in ("Close", "Back", "AdClose", "Ok", "Home") or "CLOSE" in b["text"].upper()
                or b["text"].strip().upper() == "OK"
            ]
            if closers and self.rng.random() < 0.7:
                b = self.rng.choice(closers)
                self.send(f"tap {b['x']} {b['y']}")
            elif choices:
                b = self.rng.choice(choices)
                self.send(f"tap {b['x']} {b['y']}")
            else:
                self.send("wait 1")
        if self.args.dump:
            # What the player faced at the end: the whole state and a picture of it.
            with open(self.args.dump + ".json", "w") as out:
                json.dump(self.look(), out, indent=1)
            self.send(f"shot {os.path.abspath(self.args.dump)}.png", may_fail=True)
            with open(self.args.dump + ".log", "w") as out:
                out.write(self.drive.tail(1_000_000))
        raise Failure(f"a dead end: no way home within {taps} taps; last screens {seen[-5:]}")

    def restart(self):
        """Quits the game and starts it again on the same data folder, as a player coming back does."""
        self.settle()
        self.commands += self.drive.sent
        self.drive.close()
        self.drive = Drive(self.args, self.data_dir)
        self.send("wait 2")
        self.look()

    def prepare(self):
        """A first launch opens the tutorial song; the bot plays it, so later launches start on the home screens."""
        self.send("wait 2")
        self.send("bot on")
        self.send("until UIGameResult 300", may_fail=True)
        self.send("bot off")
        self.restart()

    def run(self, events, probe_every, probe_taps, segment, keep_going=False):
        self.prepare()
        while self.events < events:
            try:
                self.step()
                self.events += 1
                if self.events % probe_every == 0:
                    self.probe(probe_taps)
                # A player also leaves and comes back later: a fresh launch on the same data folder.
                if self.events % segment == 0 and self.events < events:
                    self.restart()
            except Failure as failure:
                if not keep_going:
                    raise
                # Noted with the launch's commands and the log's end; the stream goes on in a fresh launch.
                self.failures.append(f"event {self.events}, launch {Drive.launches}: {failure}\n{self.drive.tail(60)}")
                self.drive.kill()
                self.commands += self.drive.sent
                self.events += 1
                self.drive = Drive(self.args, self.data_dir)
                self.fingers.clear()
                self.backgrounded = self.bot = False
                self.send("wait 2")
                self.look()
        self.probe(probe_taps)
        self.commands += self.drive.sent


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--driver", required=True)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--events", type=int, default=2000)
    parser.add_argument("--size", default="180x320", help="a small screen keeps the software renderer quick")
    parser.add_argument("--fps", type=int, default=30)
    parser.add_argument("--draw-every", type=int, default=10,
                        help="draw one frame in this many (1: every frame); the others update and lay out alike")
    parser.add_argument("--now", default="2026-03-01T09:30:00Z")
    parser.add_argument("--probe-every", type=int, default=250)
    parser.add_argument("--probe-taps", type=int, default=40)
    parser.add_argument("--segment", type=int, default=1500, help="events between two launches of the game")
    parser.add_argument("--keep-going", action="store_true", help="note a failure and go on in a fresh launch")
    parser.add_argument("--timeout", type=float, default=180, help="seconds one command may take")
    parser.add_argument("--log", help="file that keeps every command sent")
    parser.add_argument("--dump", help="at a dead end, keep the game's state in DUMP.json, its picture in DUMP.png and its log in DUMP.log")
    parser.add_argument("--data-dir", help="the game's data folder (a fresh temporary one by default)")
    args = parser.parse_args()

    with tempfile.TemporaryDirectory(prefix="cadenzo_random_") as scratch:
        player = Player(args, args.data_dir or scratch)
        started = time.monotonic()
        try:
            player.run(args.events, args.probe_every, args.probe_taps, args.segment, args.keep_going)
            player.drive.close()
        except Failure as failure:
            drive = player.drive
            drive.kill()
            print(f"seed {args.seed}: FAILED after {player.events} events ({drive.sent} commands of this launch): "
                  f"{failure}")
            print(drive.tail())
            return 1
        took = time.monotonic() - started
        for failure in player.failures:
            print(f"seed {args.seed}: FAILED at {failure}")
        verdict = f"{len(player.failures)} fault(s)" if player.failures else "no fault"
        print(f"seed {args.seed}: {player.events} events, {player.commands} commands in {took:.0f} s, {verdict}; "
              + ", ".join(f"{k} {v}" for k, v in sorted(player.counts.items())))
        print("  views seen: " + ", ".join(f"{k} {v}" for k, v in sorted(player.seen.items())))
        for note in sorted(player.notes):
            print(f"  note: {note}")
    return 1 if player.failures else 0


if __name__ == "__main__":
    sys.exit(main())

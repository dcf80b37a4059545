#!/usr/bin/env python3
"""Contact sheet: one picture of every view of the game, taken through cadenzo-drive and tiled into a single PNG.

A player who is past the tutorial is made once (the bot plays the tutorial song); every view is then opened in a
fresh game on a copy of that data folder, as its opener does where the driver can reach it (a song for the pause,
revive and result screens, `show` for the rest), and photographed. The tiles run left to right, top to bottom, in
the order printed; a text file beside the sheet names them.

  contact_sheet.py --bin build/check/bin --out /tmp/sheet.png [--size 540x960] [--shots DIR] [--only UIRevive ...]
"""

import argparse
import os
import shutil
import struct
import sys
import tempfile
import time
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "content"))
from art import read_png, write_png  # noqa: E402
from drive_process import NOW, DriveProcess, Failure  # noqa: E402

# Closes what a launch past the tutorial opens on its own: the app-open ad and the rating prompt.
SETTLE = ["wait 3", "?tap AdClose", "wait 1", "?tap Close", "wait 1"]
SONG = "101"  # the first song of the list: owned after the tutorial, in both modes
# Starts that song as its play button does, past the cards that teach its tiles and the drag-sensitivity prompt
# that a second song may bring, up to the start hint.
PLAY = [f"start {SONG} single", "wait 2"] + ["?tap GotIt", "wait 1", "?tap Confirm", "wait 1"] * 3 + ["until hint"]

# What each tile does after SETTLE, as driver commands; "?" marks a command that may fail (a prompt that did not
# come). A name with a suffix is a further state of the same view.
STEPS = {
    # The home screen: the background, the song list and the two bars.
    "UISonglist": [],
    "UILoading": [f"start {SONG} single", "stall 0.02"],
    "UIBlockScreen": ["show UIBlockScreen", "wait 0.5"],
    "UISetting": ["show UISetting", "wait 1.5"],
    "UIMessagePopup": ["show UIMessagePopup", "wait 1.5"],
    "UIMessageYesNoPopup": ["show UIMessageYesNoPopup", "wait 1.5"],
    "UIMedalDetailed": ["show UIMedalDetailed", "wait 1.5"],
    "UITuneBoxAd": ["show UITuneBoxAd 1", "wait 2"],
    "UITuneBoxAd.gift": ["show UITuneBoxAd 0", "wait 6"],
    "UILevelFeatureReward": ["show UILevelFeatureReward 3", "wait 2"],
    "UIGuidingStar": ["tap StarGuide", "wait 1.5"],
    "UIGuidingDuetMode": ["show UIGuidingDuetMode", "wait 1.5"],
    "UIRateUs": ["show UIRateUs", "wait 1.5"],
    "UIFeedback": ["show UIFeedback", "wait 1.5"],
    "UITrialSongPopup": ["show UITrialSongPopup 0", "wait 1.5"],
    "UITrialSongPopup.reward": ["show UITrialSongPopup reward", "wait 1.5"],
    "UITutorialPopup": ["show UITutorialPopup 3", "wait 1.2"],
    "UITutorialPopup.swipe": ["show UITutorialPopup 4", "wait 0.8"],
    "UIAdBreak": ["show UIAdBreak", "wait 0.5"],
    "UITouchSensitivity2": ["show UITouchSensitivity2", "wait 2.5"],
    "TouchSensitivity": ["show TouchSensitivity", "wait 3"],
    "UIConfirmTouchSencivity": ["show TouchSensitivity", "wait 3", "tap Close", "wait 1.5"],
    "UIPause": PLAY + ["bot play", "wait 8", "bot off", "tap Pause", "wait 1"],
    # Two misses spend the hearts and the third asks for a revive: each time the bot starts the run again and
    # lets go.
    "UIRevive": PLAY + ["bot play", "wait 3", "bot off"] + ["until hint 60", "bot play", "wait 1", "bot off"] * 2 +
    ["until UIRevive 60", "wait 4.2"],
    "UIGameResult": PLAY + ["bot on", "until UIGameResult 400", "bot off", "wait 4"],
    "UIDiscovery": ["tap Discovery", "wait 1.5"],
    "UIDiscoverySongDetail": ["tap Discovery", "wait 1.5", "?tap Cell", "wait 1.5"],
    "UICollection": ["?tap Collection", "wait 1.5"],
    # The shop tab is locked for a new player: opened as its tab opens, past the lock.
    "UIShop": ["show UIShop", "wait 1.5"],
    "UIShopMinimalPopup": ["show UIShopMinimalPopup", "wait 1.5"],
    "UILeaderBoard": ["show UILeaderBoard", "wait 1.5"],
    "UIProfileUser": ["tap Ring", "wait 1.5"],
    "UIProfileEditName": ["show UIProfileEditName", "wait 1.5"],
}


def run(args, data, commands, shot):
    """Plays `commands` in a fresh game on `data`, then takes `shot`; the views shown at the end."""
    with tempfile.TemporaryFile(mode="w+") as log:
        drive = DriveProcess(args.bin, data, args.seed, log, extra=["--size", args.size, "--fps", str(args.fps)])
        views = []
        try:
            for command in commands + [f"shot {shot}", "state"]:
                may_fail = command.startswith("?")
                answer = drive.ask(command.lstrip("?"), args.timeout)
                if answer is None:
                    raise Failure(f"no answer to '{command}'")
                if not answer.get("ok") and not may_fail:
                    raise Failure(f"'{command}' failed: {answer.get('error')}")
                views = answer.get("views", views)
        except Failure:
            drive.kill()
            log.seek(0)
            tail = "\n".join(log.read().splitlines()[-10:])
            raise Failure(f"{sys.exc_info()[1]}\n{tail}") from None
        drive.finish(args.timeout)
        return views


def past_tutorial(args, folder):
    """A data folder whose player has played the tutorial song."""
    run(args, folder, ["wait 2", "bot on", "until UIGameResult 400", "bot off", "wait 2"], os.path.join(folder, "t.png"))


def read_rgb(path):
    """A driver's picture as RGB rows, whether it was written with an alpha channel or without."""
    try:
        width, height, channels, pixels = read_png(path)
    except (OSError, RuntimeError, zlib.error, struct.error) as error:
        raise Failure(f"{path}: {error}") from error
    stride = width * channels
    rows = [pixels[y * stride:(y + 1) * stride] for y in range(height)]
    if channels == 4:
        rows = [bytes(row[i] for i in range(stride) if i % 4 != 3) for row in rows]
    return width, height, [bytes(row) for row in rows]


def tile(paths, out, columns, gap=12, ink=(14, 11, 38)):
    pictures = [read_rgb(p) for p in paths]
    w = max(p[0] for p in pictures)
    h = max(p[1] for p in pictures)
    rows_count = (len(pictures) + columns - 1) // columns
    width, height = columns * w + (columns + 1) * gap, rows_count * h + (rows_count + 1) * gap
    background = bytes(ink)
    sheet = [bytearray(background * width) for _ in range(height)]
    for index, (pw, ph, rows) in enumerate(pictures):
        x = gap + (index % columns) * (w + gap)
        y = gap + (index // columns) * (h + gap)
        for r, row in enumerate(rows):
            sheet[y + r][x * 3:(x + pw) * 3] = row
    write_png(out, width, height, 3, b"".join(sheet), level=6)
    return width, height


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--bin", required=True, help="the folder of cadenzo-drive")
    parser.add_argument("--out", required=True, help="the contact sheet to write (PNG)")
    parser.add_argument("--size", default="540x960")
    parser.add_argument("--fps", type=int, default=30)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--columns", type=int, default=8)
    parser.add_argument("--shots", help="keep the single pictures in this folder")
    parser.add_argument("--data", help="a data folder past the tutorial to start from (else one is made)")
    parser.add_argument("--only", nargs="*", help="only these tiles")
    parser.add_argument("--timeout", type=float, default=600, help="seconds one command may take")
    args = parser.parse_args()

    names = args.only or list(STEPS)
    unknown = [n for n in names if n not in STEPS]
    if unknown:
        parser.error(f"no such tile: {', '.join(unknown)} (known: {', '.join(STEPS)})")
    started = time.monotonic()
    with tempfile.TemporaryDirectory(prefix="cadenzo_sheet_") as work:
        shots = args.shots or os.path.join(work, "shots")
        os.makedirs(shots, exist_ok=True)
        base = args.data
        if not base:
            base = os.path.join(work, "base")
            os.makedirs(base)
            print("playing the tutorial once", flush=True)
            past_tutorial(args, base)
        paths, failed = [], []
        for name in names:
            data = os.path.join(work, "run")
            shutil.rmtree(data, ignore_errors=True)
            shutil.copytree(base, data)
            shot = os.path.join(shots, name + ".png")
            try:
                views = run(args, data, SETTLE + STEPS[name], shot)
            except Failure as failure:
                print(f"  {name}: FAILED: {failure}", flush=True)
                failed.append(name)
                continue
            view = name.split(".")[0]
            shown = view in views or not view.startswith("UI") or view == "UILoading"
            print(f"  {len(paths) + 1:2}. {name}{'' if shown else '  (not shown: ' + ', '.join(views[-2:]) + ')'}",
                  flush=True)
            paths.append(shot)
        if not paths:
            print("no picture was taken")
            return 1
        width, height = tile(paths, args.out, min(args.columns, len(paths)))
        with open(os.path.splitext(args.out)[0] + ".txt", "w") as f:
            for i, p in enumerate(paths):
                f.write(f"{i + 1}. {os.path.splitext(os.path.basename(p))[0]}\n")
    print(f"{args.out}: {len(paths)} tiles, {width}x{height}, {time.monotonic() - started:.0f} s"
          f"{'; failed: ' + ', '.join(failed) if failed else ''}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())

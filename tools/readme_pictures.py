#!/usr/bin/env python3
"""README pictures: the strip at the top of the README, taken through cadenzo-drive.

A player past the tutorial is made once; then a song is photographed in play, and on another copy of that player
the same song is played to its result, after which the song list and the collection are photographed too. The four
pictures are halved and set side by side, without gaps, into one PNG.

  readme_pictures.py --bin build/check/bin [--out docs/pictures/cadenzo.png] [--size 540x960] [--song-time 40]
"""

import argparse
import os
import shutil
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "content"))
from art import write_png  # noqa: E402
from contact_sheet import PLAY, SETTLE, Failure, past_tutorial, read_rgb, run  # noqa: E402

# After the result: its home button, where the bot closes the level-up card and the prompts that follow it, and
# then the trial-song offer that a new level brings is closed; then the bottom bar's Collection tab. "?" marks
# what may not come.
TO_HOME = ["tap Home", "bot on", "wait 12", "bot off", "?tap AdClose", "wait 1"] + ["?tap Close", "wait 1.5"] * 2
TO_COLLECTION = ["tap Collection", "wait 1.5"]


def halve(picture):
    """A picture at half its size, each pixel the mean of four."""
    width, height, rows = picture
    half = []
    for y in range(0, height - 1, 2):
        top, bottom = rows[y], rows[y + 1]
        row = bytearray()
        for x in range(0, width - 1, 2):
            for c in range(3):
                i, j = x * 3 + c, (x + 1) * 3 + c
                row.append((top[i] + top[j] + bottom[i] + bottom[j] + 2) // 4)
        half.append(bytes(row))
    return width // 2, height // 2, half


def strip(paths, out):
    pictures = [halve(read_rgb(p)) for p in paths]
    height = min(p[1] for p in pictures)
    rows = [b"".join(p[2][y] for p in pictures) for y in range(height)]
    width = sum(p[0] for p in pictures)
    write_png(out, width, height, 3, b"".join(rows), level=9)
    return width, height


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--bin", required=True, help="the folder of cadenzo-drive")
    parser.add_argument("--out", default=os.path.join("docs", "pictures", "cadenzo.png"))
    parser.add_argument("--size", default="540x960", help="each screen before halving")
    parser.add_argument("--song-time", type=float, default=40, help="seconds of the song played before its picture")
    parser.add_argument("--fps", type=int, default=30)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--timeout", type=float, default=600, help="seconds one command may take")
    parser.add_argument("--shots", help="keep the single pictures in this folder")
    args = parser.parse_args()

    started = time.monotonic()
    with tempfile.TemporaryDirectory(prefix="cadenzo_readme_") as work:
        shots = args.shots or os.path.join(work, "shots")
        os.makedirs(shots, exist_ok=True)
        base = os.path.join(work, "base")
        os.makedirs(base)
        names = ["song", "songlist", "result", "collection"]
        paths = {n: os.path.join(shots, n + ".png") for n in names}
        try:
            print("playing the tutorial once", flush=True)
            past_tutorial(args, base)
            for name, commands, last in [
                ("song", PLAY + ["bot play", f"wait {args.song_time}"], paths["song"]),
                ("result", PLAY + ["bot on", "until UIGameResult 400", "bot off", "wait 4", f"shot {paths['result']}"] +
                 TO_HOME + [f"shot {paths['songlist']}"] + TO_COLLECTION, paths["collection"]),
            ]:
                data = os.path.join(work, name)
                shutil.copytree(base, data)
                print(f"  {name}", flush=True)
                run(args, data, SETTLE + commands, last)
        except Failure as failure:
            print(f"FAILED: {failure}")
            return 1
        width, height = strip([paths[n] for n in names], args.out)
    print(f"{args.out}: {width}x{height}, {time.monotonic() - started:.0f} s")
    return 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Builds the game's content: songs, charts, pictures, sounds, tables and the shipped copies.

    build.py --source <repo> --assets <build>/share/cadenzo --www <build>/www --cache <dir> [--jobs N]

Writes the file-server tree under <www>/cadenzo/, the same files as shipped copies under
<assets>/streaming/RResource2/default/ with their index, and the resources the game loads by path under
<assets>/resources/. Expensive steps are cached by the hash of their inputs. Stops with "file:line: message"
on the first broken rule.
"""
from __future__ import annotations

import argparse
import datetime as dt
import hashlib
import json
import os
import shutil
import subprocess
import sys
import time
from concurrent.futures import ProcessPoolExecutor

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import art  # noqa: E402
import sfx  # noqa: E402
import songs  # noqa: E402
import tables  # noqa: E402
from errors import ContentError  # noqa: E402

# Every shipped copy carries this version: the content date as .NET ticks (100 ns since 0001-01-01 UTC).
CONTENT_DATE = dt.datetime(2025, 6, 1, tzinfo=dt.timezone.utc)
FONTS = [
    ("/usr/share/fonts/truetype/quicksand/Quicksand-Regular.ttf", "Quicksand-Regular.ttf"),
    ("/usr/share/fonts/truetype/quicksand/Quicksand-Medium.ttf", "Quicksand-Medium.ttf"),
    ("/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf", "Quicksand-Bold.ttf"),
    ("/usr/share/fonts/opentype/inter/Inter-Regular.otf", "Inter-Regular.otf"),
    ("/usr/share/fonts/opentype/inter/Inter-SemiBold.otf", "Inter-SemiBold.otf"),
    ("/usr/share/fonts/opentype/inter/Inter-Bold.otf", "Inter-Bold.otf"),
    # Chinese, Japanese and Korean, which neither face above draws.
    ("/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf", "DroidSansFallbackFull.ttf"),
]
FONT_LICENCES = [("/usr/share/doc/fonts-quicksand/copyright", "Quicksand-LICENSE.txt"),
                 ("/usr/share/doc/fonts-inter/copyright", "Inter-LICENSE.txt"),
                 ("/usr/share/doc/fonts-droid-fallback/copyright", "DroidSansFallback-LICENSE.txt")]


def ticks(when: dt.datetime) -> int:
    delta = when - dt.datetime(1, 1, 1, tzinfo=dt.timezone.utc)
    return (delta.days * 86400 + delta.seconds) * 10_000_000 + delta.microseconds * 10


def copy_name(segment: str) -> str:
    """The web cache's name for a URL's last segment: every character outside [0-9A-Za-z _-] becomes '_'."""
    return "".join(ch if ch.isascii() and (ch.isalnum() or ch in " _-") else "_" for ch in segment)


def write_if_changed(path: str, data: bytes) -> None:
    if os.path.exists(path):
        with open(path, "rb") as f:
            if f.read() == data:
                return
    os.makedirs(os.path.dirname(path), exist_ok=True)
    tmp = path + ".tmp"
    with open(tmp, "wb") as f:
        f.write(data)
    os.replace(tmp, path)


def copy_if_changed(src: str, dst: str) -> None:
    with open(src, "rb") as f:
        write_if_changed(dst, f.read())


class Output:
    """Collects every file of the www tree and of the resources, then writes them in one go."""

    def __init__(self):
        self.www: dict[str, tuple[str | None, bytes | None, str]] = {}   # rel path -> (src file, data, origin)
        self.res: dict[str, tuple[str | None, bytes | None]] = {}

    def add_www(self, rel: str, origin: str, src: str | None = None, data: bytes | None = None) -> None:
        self.www[rel] = (src, data, origin)

    def add_res(self, rel: str, src: str | None = None, data: bytes | None = None) -> None:
        self.res[rel] = (src, data)

    def check_unique_segments(self) -> None:
        seen: dict[str, tuple[str, str]] = {}
        for rel, (_, _, origin) in sorted(self.www.items()):
            name = copy_name(rel.rsplit("/", 1)[-1])
            if name in seen:
                raise ContentError(origin, f"'{rel}' has the same last path segment as '{seen[name][0]}' "
                                           f"(from {seen[name][1]}); a shipped copy is found by that alone")
            seen[name] = (rel, origin)


def main(argv=None) -> int:
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--source", required=True)
    ap.add_argument("--assets", required=True)
    ap.add_argument("--www", required=True)
    ap.add_argument("--cache", required=True)
    ap.add_argument("--jobs", type=int, default=6)
    ap.add_argument("--stamp")
    ap.add_argument("--report")
    args = ap.parse_args(argv)
    started = time.time()
    try:
        report = build(args)
    except ContentError as e:
        print(f"content: {e}", file=sys.stderr)
        return 1
    if args.report:
        write_if_changed(args.report, (json.dumps(report, indent=2) + "\n").encode())
    print(f"content: {len(report['songs'])} songs, {report['files']} files in {time.time() - started:.1f} s")
    if args.stamp:
        write_if_changed(args.stamp, b"ok\n")
    return 0


def build(args) -> dict:
    src = os.path.abspath(args.source)
    content = os.path.join(src, "content")
    os.makedirs(args.cache, exist_ok=True)
    out = Output()
    version = ticks(CONTENT_DATE)

    catalogue = songs.load_catalogue(os.path.join(content, "songs"))
    profiles = tables.load_scoring(os.path.join(content, "resources", "ScoreModeConfig.json"))
    jobs = [songs.SongJob(entry, args.cache, profiles) for entry in catalogue]
    pictures = art.collect(content, catalogue)
    sounds = sfx.collect(os.path.join(content, "sounds", "sounds.txt"))

    with ProcessPoolExecutor(max_workers=max(1, args.jobs)) as pool:
        song_futures = [pool.submit(songs.run_job, job) for job in jobs]
        picture_futures = [pool.submit(art.render, p, args.cache) for p in pictures]
        sound_futures = [pool.submit(sfx.render, s, args.cache) for s in sounds]
        results = [f.result() for f in song_futures]
        rendered = [f.result() for f in picture_futures]
        sound_files = [f.result() for f in sound_futures]
    for r in results:
        if r.get("error"):
            raise ContentError(r["where"], r["error"])

    # songs: audio, preview, charts, cover
    for entry, r in zip(catalogue, results):
        sid = entry.id
        base = f"cadenzo/Songs/{sid}/"
        out.add_www(base + f"song_{sid}.mp3", entry.where, src=r["mp3"])
        out.add_www(base + f"preview_{sid}.mp3", entry.where, src=r["preview"])
        out.add_www(base + f"song_{sid}_single.json", entry.where, src=r["single"])
        if r.get("duet"):
            out.add_www(base + f"song_{sid}_duet.json", entry.where, src=r["duet"])
    for pic, png in zip(pictures, rendered):
        if pic.www:
            out.add_www(pic.target, pic.origin, src=png)
        else:
            out.add_res(pic.target, src=png)
    out.add_res("UI/sprites.json", data=art.sprite_index(pictures))
    for snd, wav in zip(sounds, sound_files):
        out.add_res("Sounds/" + snd.name + ".wav", src=wav)
    out.add_res("SoundFX.json", data=sfx.table_json(sounds, os.path.join(content, "sounds", "sounds.txt")))

    # resources written by hand: tuning, remote configuration, calibration charts
    res_root = os.path.join(content, "resources")
    for dirpath, _, files in os.walk(res_root):
        for name in sorted(files):
            full = os.path.join(dirpath, name)
            out.add_res(os.path.relpath(full, res_root).replace(os.sep, "/"), src=full)
    # tables: the song list from the scores, the rest as written; every reference is checked
    tsv = tables.build_tables(content, catalogue, results, out, profiles)
    for name, data in tsv.items():
        out.add_www("cadenzo/Configs/" + name, os.path.join("content", "tables", name), data=data)
    tables.check_resources(content, out, catalogue)
    out.check_unique_segments()

    # write: www tree, shipped copies, index, resources, fonts
    www_root = os.path.abspath(args.www)
    assets = os.path.abspath(args.assets)
    shipped = os.path.join(assets, "streaming", "RResource2", "default")
    index_lines = []
    stamp = CONTENT_DATE.timestamp()
    keep_www, keep_shipped = set(), set()
    for rel, (srcfile, data, _) in sorted(out.www.items()):
        dst = os.path.join(www_root, rel)
        name = f"{copy_name(rel.rsplit('/', 1)[-1])}_{version}"
        copy_dst = os.path.join(shipped, name)
        if srcfile:
            copy_if_changed(srcfile, dst)
            copy_if_changed(srcfile, copy_dst)
        else:
            write_if_changed(dst, data)
            write_if_changed(copy_dst, data)
        # a file server then reports the content date as the file's Last-Modified time
        os.utime(dst, (stamp, stamp))
        keep_www.add(dst)
        keep_shipped.add(copy_dst)
        index_lines.append("default/" + name)
    out.add_res("RResource2/EmbedInfor.txt", data=("\n".join(index_lines) + "\n").encode())
    res_dir = os.path.join(assets, "resources")
    keep_res = set()
    for rel, (srcfile, data) in sorted(out.res.items()):
        dst = os.path.join(res_dir, rel)
        if srcfile:
            copy_if_changed(srcfile, dst)
        else:
            write_if_changed(dst, data)
        keep_res.add(dst)
    fonts_dir = os.path.join(assets, "fonts")
    keep_fonts = set()
    for srcfile, name in FONTS + FONT_LICENCES:
        if os.path.exists(srcfile):
            copy_if_changed(srcfile, os.path.join(fonts_dir, name))
            keep_fonts.add(os.path.join(fonts_dir, name))
        elif srcfile.endswith((".ttf", ".otf")):
            raise ContentError(srcfile, "font not installed (tools/setup.sh installs it)")
    for root, keep in ((www_root, keep_www), (shipped, keep_shipped), (res_dir, keep_res), (fonts_dir, keep_fonts)):
        prune(root, keep)

    report = {"contentDate": CONTENT_DATE.isoformat(), "ticks": version, "files": len(out.www) + len(out.res),
              "songs": [r["facts"] for r in results]}
    return report


def prune(root: str, keep: set[str]) -> None:
    """Removes files a previous build wrote that this one no longer makes."""
    if not os.path.isdir(root):
        return
    for dirpath, _, files in os.walk(root):
        for name in files:
            full = os.path.join(dirpath, name)
            if full not in keep:
                os.remove(full)


if __name__ == "__main__":
    sys.exit(main())

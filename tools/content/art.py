"""Pictures: every SVG source under content/ rendered to PNG with rsvg-convert, cached by content hash.

Where a picture goes follows from where its source lies:
    content/songs/<slug>/cover.svg            -> www cadenzo/Songs/<id>/cover_<id>.png
    content/art/themes/<Theme>/<name>.svg      -> www cadenzo/Themes/<Theme>/<name>.png
    content/art/discovery/<name>.svg           -> www cadenzo/Transfers/DISCOVERY/<name>.png
    content/art/shop/<name>.svg                -> www cadenzo/Transfers/SHOP/<name>.png
    content/art/adbreak/<name>.svg             -> www cadenzo/Transfers/ADBREAK/<name>.png
    content/art/resources/<path>.svg           -> resources/<path>.png
"""
from __future__ import annotations

import hashlib
import os
import subprocess
from dataclasses import dataclass

WWW_FOLDERS = {"themes": "cadenzo/Themes", "discovery": "cadenzo/Transfers/DISCOVERY",
               "shop": "cadenzo/Transfers/SHOP", "adbreak": "cadenzo/Transfers/ADBREAK"}


@dataclass
class Picture:
    source: str
    target: str
    www: bool
    origin: str


def collect(content: str, catalogue) -> list[Picture]:
    pics = []
    for entry in catalogue:
        cover = os.path.join(entry.folder, "cover.svg")
        rel = os.path.relpath(cover, os.path.dirname(content))
        if not os.path.exists(cover):
            from errors import ContentError
            raise ContentError(entry.where, f"the song has no cover ({rel})")
        pics.append(Picture(cover, f"cadenzo/Songs/{entry.id}/cover_{entry.id}.png", True, rel))
    art_root = os.path.join(content, "art")
    for dirpath, _, files in os.walk(art_root):
        for name in sorted(files):
            if not name.endswith(".svg"):
                continue
            full = os.path.join(dirpath, name)
            rel = os.path.relpath(full, art_root).replace(os.sep, "/")
            top, _, rest = rel.partition("/")
            png = rest[:-4] + ".png"
            origin = os.path.relpath(full, os.path.dirname(content))
            if top == "resources":
                pics.append(Picture(full, png, False, origin))
            elif top in WWW_FOLDERS:
                pics.append(Picture(full, WWW_FOLDERS[top] + "/" + png, True, origin))
    return pics


def render(pic: Picture, cache: str) -> str:
    with open(pic.source, "rb") as f:
        data = f.read()
    key = hashlib.sha256(data + b"rsvg-1").hexdigest()[:24]
    out = os.path.join(cache, "pictures", key + ".png")
    if not os.path.exists(out):
        os.makedirs(os.path.dirname(out), exist_ok=True)
        tmp = out + f".{os.getpid()}.tmp"
        done = subprocess.run(["rsvg-convert", "-o", tmp, pic.source], capture_output=True, text=True)
        if done.returncode != 0:
            raise RuntimeError(f"{pic.origin}: rsvg-convert failed: {done.stderr.strip()}")
        os.replace(tmp, out)
    return out

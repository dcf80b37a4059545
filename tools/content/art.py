"""Pictures: every SVG source under content/ rendered to PNG with rsvg-convert, cached by content hash.

Where a picture goes follows from where its source lies:
    content/songs/<slug>/cover.svg            -> www cadenzo/Songs/<id>/cover_<id>.png
    content/art/themes/<Theme>/<name>.svg      -> www cadenzo/Themes/<Theme>/<name>.png
    content/art/discovery/<name>.svg           -> www cadenzo/Transfers/DISCOVERY/<name>.png
    content/art/shop/<name>.svg                -> www cadenzo/Transfers/SHOP/<name>.png
    content/art/adbreak/<name>.svg             -> www cadenzo/Transfers/ADBREAK/<name>.png
    content/art/resources/<path>.svg           -> resources/<path>.png
    content/art/ui/<name>.svg                  -> resources/UI/<name>.png at twice its size, and its entry in
                                                  resources/UI/sprites.json (size and nine-slice border)
"""
from __future__ import annotations

import hashlib
import os
import json
import re
import struct
import subprocess
import zlib
from dataclasses import dataclass

from errors import ContentError

# Interface sprites are drawn in canvas units (the screens' 1080 x 1920 reference) and rendered at twice that,
# so they stay sharp on a 1080 x 2340 screen.
UI_ZOOM = 2
WWW_FOLDERS = {"themes": "cadenzo/Themes", "discovery": "cadenzo/Transfers/DISCOVERY",
               "shop": "cadenzo/Transfers/SHOP", "adbreak": "cadenzo/Transfers/ADBREAK"}


@dataclass
class Picture:
    source: str
    target: str
    www: bool
    origin: str
    zoom: int = 1


def collect(content: str, catalogue) -> list[Picture]:
    pics = []
    for entry in catalogue:
        cover = os.path.join(entry.folder, "cover.svg")
        rel = os.path.relpath(cover, os.path.dirname(content))
        if not os.path.exists(cover):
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
            elif top == "ui":
                pics.append(Picture(full, "UI/" + png, False, origin, UI_ZOOM))
            elif top in WWW_FOLDERS:
                pics.append(Picture(full, WWW_FOLDERS[top] + "/" + png, True, origin))
    return pics


def render(pic: Picture, cache: str) -> str:
    with open(pic.source, "rb") as f:
        data = f.read()
    key = hashlib.sha256(data + f"rsvg-1 zoom {pic.zoom} bleed-1".encode()).hexdigest()[:24]
    out = os.path.join(cache, "pictures", key + ".png")
    if not os.path.exists(out):
        os.makedirs(os.path.dirname(out), exist_ok=True)
        tmp = out + f".{os.getpid()}.tmp"
        done = subprocess.run(["rsvg-convert", "--zoom", str(pic.zoom), "-o", tmp, pic.source], capture_output=True,
                              text=True)
        if done.returncode != 0:
            raise RuntimeError(f"{pic.origin}: rsvg-convert failed: {done.stderr.strip()}")
        if pic.zoom != 1:
            bleed_edges(tmp)
        os.replace(tmp, out)
    return out


def _attribute(root_tag: str, name: str) -> str | None:
    m = re.search(r'\s' + re.escape(name) + r'="([^"]*)"', root_tag)
    return m.group(1) if m else None


def sprite_entry(pic: Picture) -> tuple[str, dict]:
    """A UI sprite's index entry from its SVG root: width and height in canvas units, and
    data-border="left bottom right top" (the nine-slice border, canvas units)."""
    with open(pic.source, encoding="utf-8") as f:
        text = f.read()
    m = re.search(r"<svg\b[^>]*>", text)
    if not m:
        raise ContentError(pic.origin, "no <svg> element")
    root = m.group(0)
    size = []
    for key in ("width", "height"):
        value = _attribute(root, key)
        if value is None or not re.fullmatch(r"\d+(\.\d+)?", value) or float(value) <= 0:
            raise ContentError(pic.origin, f"the sprite needs a plain {key} in canvas units (got {value!r})")
        size.append(float(value))
    border_text = _attribute(root, "data-border")
    if border_text is None:
        raise ContentError(pic.origin, 'the sprite needs data-border="left bottom right top" (zeros for none)')
    try:
        border = [float(v) for v in border_text.split()]
    except ValueError:
        border = []
    if len(border) != 4 or any(v < 0 for v in border):
        raise ContentError(pic.origin, f"data-border needs four canvas lengths, not {border_text!r}")
    left, bottom, right, top = border
    if left + right >= size[0] and left + right > 0 or bottom + top >= size[1] and bottom + top > 0:
        raise ContentError(pic.origin, f"the border {border_text} leaves no middle to stretch in "
                                       f"{size[0]:g} x {size[1]:g}")
    plain = [int(v) if v == int(v) else v for v in size + border]
    name = os.path.basename(pic.source)[:-4]
    return name, {"size": plain[:2], "border": plain[2:]}


def sprite_index(pics: list[Picture]) -> bytes:
    entries = dict(sprite_entry(p) for p in pics if p.target.startswith("UI/"))
    lines = [f"  {json.dumps(name)}: {json.dumps(entry)}" for name, entry in sorted(entries.items())]
    return ("{\n" + ",\n".join(lines) + "\n}\n").encode()


# PNG in and out with the standard library: 8-bit RGB or RGBA without interlacing, which is what rsvg-convert and
# the driver write.
_SIGNATURE = b"\x89PNG\r\n\x1a\n"


def read_png(path: str) -> tuple[int, int, int, bytearray]:
    """Width, height, channels (3 or 4) and the rows' pixels, top to bottom."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != _SIGNATURE:
        raise RuntimeError(f"{path} is not a PNG")
    pos, idat, width, height, channels = 8, [], 0, 0, 0
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            channels = {2: 3, 6: 4}.get(colour, 0)
            if depth != 8 or not channels or interlace:
                raise RuntimeError(f"{path}: expected 8-bit RGB or RGBA without interlacing")
        elif kind == b"IDAT":
            idat.append(body)
        pos += 12 + length
    raw = zlib.decompress(b"".join(idat))
    stride = width * channels
    pixels = bytearray(stride * height)
    prev = bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        if kind == 1:
            for i in range(channels, stride):
                line[i] = (line[i] + line[i - channels]) & 255
        elif kind == 2:
            line = bytearray((a + b) & 255 for a, b in zip(line, prev))
        elif kind == 3:
            for i in range(stride):
                left = line[i - channels] if i >= channels else 0
                line[i] = (line[i] + (left + prev[i]) // 2) & 255
        elif kind == 4:
            for i in range(stride):
                left = line[i - channels] if i >= channels else 0
                up = prev[i]
                corner = prev[i - channels] if i >= channels else 0
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 255
        elif kind != 0:
            raise RuntimeError(f"{path}: unknown row filter {kind}")
        pixels[y * stride:(y + 1) * stride] = line
        prev = line
    return width, height, channels, pixels


def write_png(path: str, width: int, height: int, channels: int, pixels: bytes, level: int = 9) -> None:
    """Writes 8-bit RGB (3 channels) or RGBA (4), rows top to bottom, unfiltered."""
    stride = width * channels
    raw = b"".join(b"\0" + bytes(pixels[y * stride:(y + 1) * stride]) for y in range(height))

    def chunk(kind: bytes, body: bytes) -> bytes:
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    colour = {3: 2, 4: 6}[channels]
    with open(path, "wb") as f:
        f.write(_SIGNATURE + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, colour, 0, 0, 0)) +
                chunk(b"IDAT", zlib.compress(raw, level)) + chunk(b"IEND", b""))


def bleed_edges(path: str, passes: int = 3) -> None:
    """Gives fully transparent pixels the colour of their visible neighbours (the rest the mean visible
    colour), so that filtering a sprite drawn scaled or tinted shows no dark fringe along its edges."""
    width, height, channels, px = read_png(path)
    if channels != 4:
        raise RuntimeError(f"{path}: expected RGBA")
    n = width * height
    known = [px[i * 4 + 3] > 0 for i in range(n)]
    total, count = [0, 0, 0], 0
    for i in range(n):
        if known[i]:
            count += 1
            for c in range(3):
                total[c] += px[i * 4 + c]
    if count == 0:
        return
    for _ in range(passes):
        grown = []
        for i in range(n):
            if known[i]:
                continue
            x, y = i % width, i // width
            acc, hits = [0, 0, 0], 0
            for dx, dy in ((-1, 0), (1, 0), (0, -1), (0, 1)):
                nx, ny = x + dx, y + dy
                if 0 <= nx < width and 0 <= ny < height and known[ny * width + nx]:
                    j = (ny * width + nx) * 4
                    acc = [acc[c] + px[j + c] for c in range(3)]
                    hits += 1
            if hits:
                grown.append((i, [v // hits for v in acc]))
        for i, rgb in grown:
            px[i * 4:i * 4 + 3] = bytes(rgb)
            known[i] = True
    mean = bytes(v // count for v in total)
    for i in range(n):
        if not known[i]:
            px[i * 4:i * 4 + 3] = mean
    write_png(path, width, height, 4, px)

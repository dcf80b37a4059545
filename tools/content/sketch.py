#!/usr/bin/env python3
"""Writes the starting SVG sources of the game's pictures, and the figure skeletons, into content/.

    sketch.py <repo>            rewrites every picture it knows (covers from each score's `cover` line)

The SVG files are the sources the build renders; edit them by hand freely, or change this script and run it
again. Shapes are flat, with soft gradients, rounded corners and glow, in the game's palette.
"""
from __future__ import annotations

import json
import math
import os
import random
import sys

import figures
import themes
from drawing import CYAN, DIM, FONT, GOLD, GREEN, INK, PANEL, PINK, RAISED, TEXT, VIOLET, glow, grad, radial, svg, write
from figures import CHARACTERS, figure_svg

# --- covers --------------------------------------------------------------------------------------------------
def motif(kind, s, rnd):
    c, w = s / 2, "#FFFFFF"
    if kind == "sun":
        stripes = "".join(f'<rect x="{c-110}" y="{c+10+k*26}" width="220" height="10" fill="url(#bg)"/>' for k in range(4))
        return f'<circle cx="{c}" cy="{c}" r="110" fill="{w}" opacity="0.92"/>{stripes}'
    if kind == "waves":
        out = ""
        for k in range(3):
            y = c - 60 + k * 60
            out += (f'<path d="M{c-150} {y} q37.5 -40 75 0 t75 0 t75 0 t75 0" fill="none" stroke="{w}" '
                    f'stroke-width="16" stroke-linecap="round" opacity="{0.95 - k*0.2}"/>')
        return out
    if kind == "mountain":
        return (f'<circle cx="{c+70}" cy="{c-70}" r="44" fill="{w}" opacity="0.9"/>'
                f'<path d="M{c-160} {c+110} L{c-40} {c-40} L{c+40} {c+50} L{c+80} {c+10} L{c+160} {c+110} Z" '
                f'fill="{w}" opacity="0.92"/>')
    if kind == "moon":
        return (f'<circle cx="{c}" cy="{c}" r="105" fill="{w}" opacity="0.92"/>'
                f'<circle cx="{c+50}" cy="{c-35}" r="92" fill="url(#bg)"/>'
                + "".join(f'<circle cx="{rnd.randint(90,420)}" cy="{rnd.randint(90,420)}" r="{rnd.choice([3,4,6])}" '
                          f'fill="{w}" opacity="0.8"/>' for _ in range(9)))
    if kind == "bloom":
        petals = "".join(f'<ellipse cx="{c}" cy="{c-70}" rx="38" ry="72" fill="{w}" opacity="0.85" '
                         f'transform="rotate({a} {c} {c})"/>' for a in range(0, 360, 60))
        return petals + f'<circle cx="{c}" cy="{c}" r="40" fill="{GOLD}"/>'
    if kind == "road":
        return (f'<path d="M{c-40} {c-140} L{c+40} {c-140} L{c+170} {c+150} L{c-170} {c+150} Z" fill="{w}" opacity="0.9"/>'
                + "".join(f'<rect x="{c-6-k*2}" y="{c-110+k*62}" width="{12+k*4}" height="{26+k*8}" rx="5" fill="url(#bg)"/>'
                          for k in range(4)))
    if kind == "leaf":
        return (f'<path d="M{c-120} {c+120} C{c-120} {c-60} {c-20} {c-140} {c+130} {c-130} '
                f'C{c+140} {c+20} {c+60} {c+120} {c-120} {c+120} Z" fill="{w}" opacity="0.92"/>'
                f'<path d="M{c-110} {c+110} Q{c} {c} {c+110} {c-110}" stroke="url(#bg)" stroke-width="10" fill="none"/>')
    if kind == "bolt":
        return f'<path d="M{c+20} {c-150} L{c-90} {c+20} L{c-5} {c+20} L{c-30} {c+150} L{c+95} {c-30} L{c+10} {c-30} Z" fill="{w}" opacity="0.95"/>'
    if kind == "waltz":
        return (f'<circle cx="{c-50}" cy="{c+80}" r="42" fill="{w}" opacity="0.92"/>'
                f'<circle cx="{c+70}" cy="{c+50}" r="42" fill="{w}" opacity="0.92"/>'
                f'<path d="M{c-14} {c+80} V{c-110} L{c+106} {c-140} V{c+50}" stroke="{w}" stroke-width="16" fill="none" '
                f'stroke-linejoin="round" opacity="0.92"/>')
    if kind == "pixel":
        cells = ""
        grid = ["..XXXX..", ".XXXXXX.", "XX.XX.XX", "XXXXXXXX", "XXXXXXXX", ".X.XX.X.", "X......X", ".X....X."]
        for y, row in enumerate(grid):
            for x, ch in enumerate(row):
                if ch == "X":
                    cells += f'<rect x="{c-128+x*32}" y="{c-128+y*32}" width="30" height="30" rx="4" fill="{w}" opacity="0.92"/>'
        return cells
    if kind == "koi":
        return (f'<path d="M{c-150} {c} C{c-80} {c-90} {c+60} {c-80} {c+110} {c} C{c+60} {c+80} {c-80} {c+90} {c-150} {c} Z" '
                f'fill="{w}" opacity="0.92"/><path d="M{c+100} {c} L{c+170} {c-55} L{c+160} {c} L{c+170} {c+55} Z" fill="{w}" opacity="0.92"/>'
                f'<circle cx="{c-100}" cy="{c-12}" r="10" fill="url(#bg)"/><circle cx="{c-10}" cy="{c-20}" r="22" fill="{PINK}" opacity="0.8"/>')
    if kind == "palm":
        fronds = "".join(f'<path d="M{c} {c-60} q{dx} {-40} {dx*2} {20}" stroke="{w}" stroke-width="22" fill="none" '
                         f'stroke-linecap="round" opacity="0.92"/>' for dx in (-60, -30, 30, 60))
        return (f'<path d="M{c-10} {c+150} Q{c+20} {c+40} {c} {c-60}" stroke="{w}" stroke-width="20" fill="none" opacity="0.92"/>'
                + fronds + f'<circle cx="{c+100}" cy="{c+90}" r="50" fill="{GOLD}" opacity="0.85"/>')
    if kind == "city":
        out = ""
        x = c - 170
        for k, hgt in enumerate([120, 200, 150, 250, 170, 210, 130]):
            out += f'<rect x="{x}" y="{c+140-hgt}" width="44" height="{hgt}" rx="6" fill="{w}" opacity="{0.75 + 0.03*k}"/>'
            for wy in range(int(c + 160 - hgt), int(c + 120), 34):
                out += f'<rect x="{x+14}" y="{wy}" width="16" height="12" rx="3" fill="url(#bg)"/>'
            x += 49
        return out
    if kind == "snow":
        arms = "".join(f'<g transform="rotate({a} {c} {c})"><rect x="{c-8}" y="{c-140}" width="16" height="140" rx="8" fill="{w}"/>'
                       f'<path d="M{c-40} {c-110} L{c} {c-80} L{c+40} {c-110}" stroke="{w}" stroke-width="14" fill="none" '
                       f'stroke-linecap="round"/></g>' for a in range(0, 360, 60))
        return f'<g opacity="0.92">{arms}</g>'
    if kind == "trumpet":
        return (f'<path d="M{c-150} {c-14} H{c+30} L{c+140} {c-90} V{c+90} L{c+30} {c+14} H{c-150} Z" fill="{w}" opacity="0.92"/>'
                + "".join(f'<rect x="{c-90+k*40}" y="{c-60}" width="18" height="46" rx="8" fill="{w}" opacity="0.92"/>' for k in range(3)))
    if kind == "guitar":
        return (f'<circle cx="{c-40}" cy="{c+60}" r="90" fill="{w}" opacity="0.92"/><circle cx="{c+20}" cy="{c-10}" r="62" fill="{w}" opacity="0.92"/>'
                f'<rect x="{c+40}" y="{c-170}" width="26" height="170" rx="8" fill="{w}" opacity="0.92" transform="rotate(35 {c} {c})"/>'
                f'<circle cx="{c-30}" cy="{c+40}" r="26" fill="url(#bg)"/>')
    if kind == "hourglass":
        return (f'<path d="M{c-100} {c-150} H{c+100} L{c+10} {c} L{c+100} {c+150} H{c-100} L{c-10} {c} Z" fill="{w}" opacity="0.92"/>'
                f'<path d="M{c-40} {c+120} H{c+40} L{c} {c+60} Z" fill="{GOLD}"/>')
    if kind == "lanterns":
        def lantern(x, top, wd, ht):
            mid = top + ht / 2
            ribs = "".join(f'<ellipse cx="{x}" cy="{mid}" rx="{wd / 2 * f:.1f}" ry="{ht / 2 - 2}" fill="none" '
                           f'stroke="url(#bg)" stroke-width="5"/>' for f in (0.5, 0.18))
            return (f'<line x1="{x}" y1="{top - 34}" x2="{x}" y2="{top - 8}" stroke="{w}" stroke-width="5" opacity="0.92"/>'
                    f'<rect x="{x - wd * 0.28:.1f}" y="{top - 12}" width="{wd * 0.56:.1f}" height="16" rx="5" fill="{w}" opacity="0.92"/>'
                    f'<ellipse cx="{x}" cy="{mid}" rx="{wd / 2}" ry="{ht / 2}" fill="{w}" opacity="0.92"/>{ribs}'
                    f'<rect x="{x - wd * 0.28:.1f}" y="{top + ht - 4}" width="{wd * 0.56:.1f}" height="16" rx="5" fill="{w}" opacity="0.92"/>'
                    f'<line x1="{x}" y1="{top + ht + 12}" x2="{x}" y2="{top + ht + 44}" stroke="{w}" stroke-width="6" '
                    f'stroke-linecap="round" opacity="0.92"/>')
        return (f'<path d="M{c - 196} {c - 160} Q{c} {c - 80} {c + 196} {c - 160}" fill="none" stroke="{w}" stroke-width="5" opacity="0.7"/>'
                + lantern(c - 120, c - 106, 104, 128) + lantern(c, c - 78, 132, 160) + lantern(c + 120, c - 106, 104, 128))
    return f'<circle cx="{c}" cy="{c}" r="100" fill="{w}"/>'


def cover(look: dict, seed: int) -> str:
    s = 512
    rnd = random.Random(seed)
    a, b = look.get("from", PINK), look.get("to", VIOLET)
    defs = grad("bg", a, b) + radial("hi", "#FFFFFF", 0.35) + glow("gl", 10)
    rings = "".join(f'<circle cx="{rnd.randint(0, s)}" cy="{rnd.randint(0, s)}" r="{rnd.randint(60, 180)}" '
                    f'fill="#FFFFFF" opacity="0.06"/>' for _ in range(3))
    body = (f'<rect width="{s}" height="{s}" rx="64" fill="url(#bg)"/>{rings}'
            f'<circle cx="{s*0.3}" cy="{s*0.25}" r="220" fill="url(#hi)"/>'
            f'<g filter="url(#gl)">{motif(look.get("motif", "sun"), s, rnd)}</g>')
    return svg(s, s, body, defs)


# --- figures -------------------------------------------------------------------------------------------------
def skeleton(ch: dict) -> dict:
    def bone(name, parent, x, y):
        return {"name": name, "parent": parent, "x": x, "y": y, "rotation": 0, "scaleX": 1, "scaleY": 1}

    bones = [bone("root", None, 0, 0), bone("body", "root", 0, 40), bone("head", "body", 0, 70),
             bone("face", "head", 0, -6), bone("accessory", "head", 0, 36), bone("hand_l", "body", -62, 10),
             bone("hand_r", "body", 62, 10)]
    slots = figures.slots(ch)
    skin = figures.attachments(ch)

    def key(t, **kw):
        return dict(t=t, **kw)

    def rot(*pairs, curve="smooth"):
        return [key(t, v=v, curve=curve) for t, v in pairs]

    def move(*triples):
        return [key(t, x=x, y=y, curve="smooth") for t, x, y in triples]

    def scale(*triples):
        return [key(t, x=x, y=y, curve="smooth") for t, x, y in triples]

    def face_at(*pairs):
        return {"face": {"attachment": [{"t": t, "name": n} for t, n in pairs]}}

    anims = {
        "idle1": {"duration": 1.6, "bones": {"body": {"scale": scale((0, 1, 1), (0.8, 1.02, 0.97), (1.6, 1, 1))},
                                              "head": {"translate": move((0, 0, 70), (0.8, 0, 66), (1.6, 0, 70))}}},
        "idle2": {"duration": 2.0, "bones": {"head": {"rotate": rot((0, 0), (0.5, 10), (1.2, -10), (2.0, 0))},
                                              "face": {"translate": move((0, 0, -6), (0.5, 6, -6), (1.2, -6, -6), (2.0, 0, -6))}},
                  "slots": face_at((0, "face_happy"), (1.6, "face_blink"), (1.75, "face_happy"))},
        "idle3": {"duration": 1.2, "bones": {"root": {"translate": move((0, 0, 0), (0.3, 0, 18), (0.6, 0, 0), (0.8, 0, 8), (1.2, 0, 0))},
                                              "body": {"scale": scale((0, 1, 1), (0.05, 1.08, 0.9), (0.3, 0.96, 1.05), (0.6, 1.06, 0.92), (1.2, 1, 1))}}},
        "idle4": {"duration": 1.8, "bones": {"hand_r": {"translate": move((0, 62, 10), (0.4, 70, 70), (1.4, 70, 70), (1.8, 62, 10)),
                                                        "rotate": rot((0.4, 0), (0.7, 25), (1.0, -25), (1.3, 25), (1.6, 0))}},
                  "slots": face_at((0, "face_blink"), (0.15, "face_happy"))},
        "Block_is_near": {"duration": 0.5, "bones": {"body": {"scale": scale((0, 1, 1), (0.25, 1.06, 0.9), (0.5, 1, 1))},
                                                      "head": {"translate": move((0, 0, 70), (0.25, 0, 60), (0.5, 0, 70))}}},
        "Wait_For_Block": {"duration": 1.0, "bones": {"root": {"rotate": rot((0, -3), (0.5, 3), (1.0, -3))},
                                                       "hand_l": {"translate": move((0, -62, 10), (0.5, -64, 16), (1.0, -62, 10))},
                                                       "hand_r": {"translate": move((0, 62, 16), (0.5, 64, 10), (1.0, 62, 16))}}},
        "Increase_Streak": {"duration": 0.8, "bones": {
            "root": {"translate": move((0, 0, 0), (0.3, 0, 40), (0.6, 0, 0)), "rotate": rot((0, 0), (0.3, 180, ), (0.6, 360), curve="linear")},
            "hand_l": {"translate": move((0, -62, 10), (0.3, -70, 80), (0.8, -62, 10))},
            "hand_r": {"translate": move((0, 62, 10), (0.3, 70, 80), (0.8, 62, 10))}},
            "slots": {"body": {"color": [{"t": 0, "c": "FFFFFFFF"}, {"t": 0.3, "c": "FFE9A8FF"}, {"t": 0.8, "c": "FFFFFFFF"}]}}},
        "Hit_Long_Note": {"duration": 0.4, "bones": {"hand_l": {"translate": move((0, -50, 70), (0.2, -52, 74), (0.4, -50, 70))},
                                                      "hand_r": {"translate": move((0, 50, 70), (0.2, 52, 74), (0.4, 50, 70))},
                                                      "body": {"scale": scale((0, 1, 0.96), (0.2, 1.02, 0.94), (0.4, 1, 0.96))}}},
        "Hit_Long_Note2": {"duration": 0.3, "bones": {"hand_l": {"translate": move((0, -46, 86), (0.15, -50, 92), (0.3, -46, 86))},
                                                       "hand_r": {"translate": move((0, 46, 86), (0.15, 50, 92), (0.3, 46, 86))},
                                                       "head": {"rotate": rot((0, -6), (0.15, 6), (0.3, -6))},
                                                       "root": {"translate": move((0, -2, 0), (0.15, 2, 0), (0.3, -2, 0))}},
                           "slots": {"body": {"color": [{"t": 0, "c": "FFFFFFFF"}, {"t": 0.15, "c": "D8FBFFFF"}, {"t": 0.3, "c": "FFFFFFFF"}]}}},
        "Miss_Block": {"duration": 0.7, "bones": {"body": {"scale": scale((0, 1, 1), (0.1, 1.15, 0.8), (0.4, 0.95, 1.05), (0.7, 1, 1))},
                                                   "root": {"translate": move((0, 0, 0), (0.1, -10, 0), (0.2, 10, 0), (0.3, -6, 0), (0.4, 0, 0))}},
                       "slots": face_at((0, "face_sad"), (0.65, "face_happy"))},
        "Fail": {"duration": 1.6, "bones": {"head": {"rotate": rot((0, -8), (0.8, 8), (1.6, -8)),
                                                     "translate": move((0, 0, 62), (0.8, 0, 60), (1.6, 0, 62))},
                                            "hand_l": {"translate": move((0, -56, -10), (1.6, -56, -10))},
                                            "hand_r": {"translate": move((0, 56, -10), (1.6, 56, -10))}},
                 "slots": face_at((0, "face_sad"))},
    }
    # The keys above are written as where a bone goes; the skeleton reads a move as an offset from the bone's
    # setup position (a turn adds to its setup rotation, a scale multiplies it).
    setup = {b["name"]: (b["x"], b["y"]) for b in bones}
    for anim in anims.values():
        for name, timelines in anim["bones"].items():
            for k in timelines.get("translate", []):
                k["x"], k["y"] = k["x"] - setup[name][0], k["y"] - setup[name][1]
    # The accessory is a skin of its own, which the default look puts on over the body.
    skins = {"default": skin, "accessory": {"accessory": skin.pop("accessory")}}
    return {"size": [200, 260], "bones": bones, "slots": slots, "skins": skins, "animations": anims}


def preview(name: str) -> dict:
    """The skin's preview asset: its skeleton file and the default look, both skins and the looping idle."""
    look = {"builderName": name.split("_", 1)[1].lower(), "Skins": ["default", "accessory"], "animation": "idle1"}
    return {"skeletonDataAsset": "skeleton.json", "defaultBuilder": look}


def skins(root_art: str, root_res: str) -> None:
    for name, ch in CHARACTERS.items():
        folder = os.path.join(root_art, "resources", "PlayerAssets", name)
        for old in os.listdir(folder) if os.path.isdir(folder) else ():
            os.remove(os.path.join(folder, old))
        for file, text in figures.pictures(ch).items():
            write(os.path.join(folder, file), text)
        body, defs = figure_svg(ch)
        write(os.path.join(folder, "preview.svg"), svg(256, 256, body, defs))
        for file, doc in (("skeleton.json", skeleton(ch)), ("preview.json", preview(name))):
            path = os.path.join(root_res, "PlayerAssets", name, file)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w") as f:
                json.dump(doc, f, indent=1)
                f.write("\n")
    # the plain sprite skin: a pixel figure
    folder = os.path.join(root_art, "resources", "PlayerAssets", "Skin_Pixel")
    grid = ["...XXXX...", "..XXXXXX..", ".XXXXXXXX.", ".XX.XX.XX.", ".XXXXXXXX.", ".XXX..XXX.", "..XXXXXX..",
            ".X.XXXX.X.", "X..XXXX..X", "...X..X...", "..XX..XX.."]
    cells = "".join(f'<rect x="{x*24+8}" y="{y*22+6}" width="23" height="21" rx="4" fill="{PINK if y < 7 else VIOLET}"/>'
                    for y, row in enumerate(grid) for x, ch in enumerate(row) if ch == "X")
    write(os.path.join(folder, "sprite.svg"), svg(256, 256, f'<g filter="url(#gl)">{cells}</g>', glow("gl", 4)))
    write(os.path.join(folder, "preview.svg"), svg(256, 256, f'<g filter="url(#gl)">{cells}</g>', glow("gl", 4)))


# --- small pictures ------------------------------------------------------------------------------------------
def avatars(root):
    looks = {"avatar_beat": (VIOLET, PINK, CHARACTERS["Skin_Beat"]), "avatar_moon": (INK, VIOLET, None),
             "avatar_cactus": (GREEN, CYAN, None), "avatar_vinyl": (PINK, GOLD, None),
             "avatar_fox": (GOLD, PINK, None), "avatar_planet": (CYAN, VIOLET, None)}
    for name, (a, b, skin) in looks.items():
        defs = grad("bg", a, b)
        inner = ""
        if skin:
            body, fdefs = figure_svg(skin, 200)
            inner = f'<g transform="translate(28 30)">{body}</g>'
            defs += fdefs
        elif name == "avatar_moon":
            inner = f'<circle cx="128" cy="128" r="70" fill="{GOLD}"/><circle cx="160" cy="104" r="62" fill="url(#bg)"/>'
        elif name == "avatar_cactus":
            inner = (f'<rect x="108" y="60" width="40" height="150" rx="20" fill="#FFFFFF"/><rect x="64" y="100" width="30" '
                     f'height="64" rx="15" fill="#FFFFFF"/><rect x="162" y="84" width="30" height="60" rx="15" fill="#FFFFFF"/>'
                     f'<rect x="80" y="148" width="40" height="22" rx="11" fill="#FFFFFF"/><rect x="136" y="130" width="40" height="22" rx="11" fill="#FFFFFF"/>')
        elif name == "avatar_vinyl":
            inner = (f'<circle cx="128" cy="128" r="84" fill="{INK}"/><circle cx="128" cy="128" r="62" fill="none" stroke="{RAISED}" stroke-width="4"/>'
                     f'<circle cx="128" cy="128" r="30" fill="{GOLD}"/><circle cx="128" cy="128" r="6" fill="{INK}"/>')
        elif name == "avatar_fox":
            inner = (f'<path d="M60 80 L96 110 L160 110 L196 80 L186 150 Q128 220 70 150 Z" fill="#FFFFFF"/>'
                     f'<path d="M100 150 Q128 180 156 150 Q128 200 100 150 Z" fill="{INK}"/>'
                     f'<circle cx="104" cy="134" r="8" fill="{INK}"/><circle cx="152" cy="134" r="8" fill="{INK}"/>')
        else:
            inner = (f'<circle cx="128" cy="128" r="62" fill="#FFFFFF"/><ellipse cx="128" cy="128" rx="110" ry="28" fill="none" '
                     f'stroke="{GOLD}" stroke-width="10" transform="rotate(-20 128 128)"/>')
        body = f'<circle cx="128" cy="128" r="126" fill="url(#bg)"/>{inner}'
        write(os.path.join(root, "resources", "Avatars", name + ".svg"), svg(256, 256, body, defs))


def text(x, y, s, size, color=TEXT, weight=700, anchor="middle"):
    return (f'<text x="{x}" y="{y}" font-family="{FONT}" font-weight="{weight}" font-size="{size}" fill="{color}" '
            f'text-anchor="{anchor}">{s}</text>')


def banners(root):
    items = {"banner_welcome": ("Welcome to Cadenzo", "Drag, hold and flick to the beat", VIOLET, PINK, "sun"),
             "banner_duet": ("Duet mode", "Two figures, two hands, one song", CYAN, VIOLET, "waves"),
             "banner_neon": ("Neon Nights", "New electronic songs", PINK, GOLD, "bolt"),
             "banner_skins": ("New looks", "Dress your figure in the Collection", GREEN, CYAN, "bloom")}
    for name, (title, sub, a, b, m) in items.items():
        rnd = random.Random(name)
        defs = grad("bg", a, b) + glow("gl", 8)
        body = (f'<rect width="1000" height="400" rx="48" fill="url(#bg)"/>'
                f'<g transform="translate(640 -56) scale(1)" opacity="0.9" filter="url(#gl)">{motif(m, 512, rnd)}</g>'
                + text(70, 190, title, 68, anchor="start") + text(72, 260, sub, 34, TEXT, 500, "start"))
        write(os.path.join(root, "resources", "Banners", name + ".svg"), svg(1000, 400, body, defs))


def player_banners(root):
    """The banners a player's profile carries ("Banner_1".."Banner_4"): wide strips behind the profile header and
    the leaderboard rows, dark on the left where names stand and lit on the right."""
    w, h = 1000, 180

    def waves(a, b):
        out = ""
        for k in range(4):
            y = 40 + k * 34
            out += (f'<path d="M420 {y} q45 -26 90 0 t90 0 t90 0 t90 0 t90 0 t90 0 t90 0" fill="none" stroke="{a if k % 2 else b}" '
                    f'stroke-width="{10 - k * 2}" stroke-linecap="round" opacity="{0.9 - k * 0.15}"/>')
        return out

    def stars(a, b):
        rnd = random.Random("Banner_2")
        out = ""
        for _ in range(46):
            x, y = rnd.randint(380, 990), rnd.randint(12, h - 12)
            r = rnd.choice([2, 3, 3, 4, 6])
            out += f'<circle cx="{x}" cy="{y}" r="{r}" fill="{rnd.choice([a, b, TEXT])}" opacity="{rnd.choice([0.5, 0.7, 0.95])}"/>'
        crescent = (f'<mask id="bite"><rect width="{w}" height="{h}" fill="#FFFFFF"/>'
                    f'<circle cx="884" cy="70" r="46" fill="#000000"/></mask>')
        return out + crescent + f'<circle cx="860" cy="90" r="52" fill="{GOLD}" opacity="0.95" mask="url(#bite)"/>'

    def stripes(a, b):
        return "".join(f'<path d="M{420 + k * 70} {h} L{500 + k * 70} 0 L{530 + k * 70} 0 L{450 + k * 70} {h} Z" '
                       f'fill="{a if k % 2 else b}" opacity="{0.25 + 0.08 * k}"/>' for k in range(9))

    def tiles(a, b):
        out = ""
        for k, (x, y, s) in enumerate([(470, 96, 34), (560, 30, 40), (640, 112, 36), (720, 54, 44), (810, 16, 38),
                                        (860, 104, 48), (930, 50, 36)]):
            out += (f'<rect x="{x}" y="{y}" width="{s}" height="{s}" rx="9" fill="{a if k % 2 else b}" opacity="0.9" '
                    f'filter="url(#gl)"/><rect x="{x + s / 2 - 3}" y="{y - 40}" width="6" height="38" rx="3" '
                    f'fill="{a if k % 2 else b}" opacity="0.35"/>')
        return out

    looks = {"Banner_1": (VIOLET, CYAN, PINK, waves), "Banner_2": (PINK, GOLD, VIOLET, stars),
             "Banner_3": (RAISED, GREEN, CYAN, stripes), "Banner_4": (VIOLET, CYAN, PINK, tiles)}
    for name, (base, a, b, motif_of) in looks.items():
        # The left part fades into the panel colour the banners lie on, so they never stand as a dark box.
        defs = (grad("bg", PANEL, base, 1, 0)
                + f'<linearGradient id="fade" x1="0" y1="0" x2="1" y2="0"><stop offset="0.25" stop-color="{PANEL}" '
                f'stop-opacity="0.9"/><stop offset="0.7" stop-color="{PANEL}" stop-opacity="0"/></linearGradient>'
                + f'<clipPath id="clip"><rect width="{w}" height="{h}" rx="24"/></clipPath>' + glow("gl", 5))
        body = (f'<g clip-path="url(#clip)"><rect width="{w}" height="{h}" fill="url(#bg)"/>{motif_of(a, b)}'
                f'<rect width="{w}" height="{h}" fill="url(#fade)"/></g>')
        write(os.path.join(root, "resources", "Banners", name + ".svg"), svg(w, h, body, defs))


def medals(root):
    looks = [("medal_0", DIM, RAISED), ("medal_1", GOLD, "#E08A2E"), ("medal_2", "#E6E9FF", "#9DA1C8"),
             ("medal_3", CYAN, VIOLET)]
    for k, (name, a, b) in enumerate(looks):
        gem = (f'<path d="M128 70 L176 110 L128 190 L80 110 Z" fill="#FFFFFF" opacity="0.85"/>' if k == 3 else
               f'<path d="M128 84 L141 112 L172 116 L149 137 L155 168 L128 153 L101 168 L107 137 L84 116 L115 112 Z" '
               f'fill="#FFFFFF" opacity="{0.35 if k == 0 else 0.9}"/>')
        body = (f'<path d="M92 10 L128 60 L164 10 Z" fill="{PINK if k else RAISED}"/>'
                f'<circle cx="128" cy="130" r="96" fill="url(#g)" filter="url(#gl)"/>'
                f'<circle cx="128" cy="130" r="76" fill="none" stroke="#FFFFFF" stroke-opacity="0.5" stroke-width="6"/>{gem}')
        write(os.path.join(root, "resources", "Medals", name + ".svg"), svg(256, 256, body, grad("g", a, b) + glow("gl", 6 if k else 0.1)))


def tags(root):
    for name, label, color in (("tag_normal", "NORMAL", GREEN), ("tag_hard", "HARD", GOLD), ("tag_extreme", "EXTREME", PINK)):
        w = 60 + 24 * len(label)
        # The discovery list tags only hard and extreme songs.
        for prefix in ("", "disc_") if name != "tag_normal" else ("",):
            body = f'<rect x="2" y="2" width="{w-4}" height="56" rx="28" fill="{color}"/>' + text(w / 2, 40, label, 30, INK)
            if prefix:
                body = (f'<rect x="2" y="2" width="{w-4}" height="56" rx="28" fill="{INK}" stroke="{color}" stroke-width="4"/>'
                        + text(w / 2, 40, label, 30, color))
            write(os.path.join(root, "resources", "Tags", prefix + name + ".svg"), svg(w, 60, body))


def discovery(root, table_path):
    rnd = random.Random(7)
    palette = [(VIOLET, PINK), (CYAN, VIOLET), (PINK, GOLD), (GREEN, CYAN), (GOLD, PINK), (VIOLET, CYAN)]
    motifs = ["moon", "sun", "waves", "leaf", "waltz", "trumpet", "bolt", "pixel", "bloom", "city", "guitar", "palm",
              "mountain", "hourglass", "road"]
    names = []
    with open(table_path) as f:
        for line in f:
            cells = line.rstrip("\n").split("\t")
            if len(cells) > 4 and cells[3].endswith(".png"):
                names.append((cells[3][:-4], cells[4][:-4], cells[1]))
    # Pictures that stand for something say what: an artist's sign is the one of their own songs, a genre's its sound.
    chosen = {"disc_album_neon": "city", "disc_album_sunday": "bloom", "disc_artist_kite": "moon",
              "disc_artist_orbits": "waves", "disc_artist_fern": "leaf", "disc_artist_mira": "mountain",
              "disc_artist_brass": "trumpet", "disc_artist_static": "bolt", "disc_artist_pixel": "pixel",
              "disc_genre_pop": "sun", "disc_genre_electronic": "city", "disc_genre_rock": "bolt",
              "disc_genre_acoustic": "guitar", "disc_pl_focus": "hourglass", "disc_pl_workout": "road"}
    for k, (icon, wide, title) in enumerate(names):
        a, b = palette[k % len(palette)]
        m = chosen.get(icon, motifs[k % len(motifs)])
        defs = grad("bg", a, b) + glow("gl", 8)
        write(os.path.join(root, "discovery", icon + ".svg"), svg(256, 256,
              f'<rect width="256" height="256" rx="40" fill="url(#bg)"/><g transform="scale(0.5)" filter="url(#gl)">{motif(m, 512, rnd)}</g>', defs))
        # a long title takes two lines, so that it stays clear of the sign on the right
        words = title.replace("&", "&amp;").split(" ")
        cut = min(range(1, len(words)), key=lambda i: abs(len(" ".join(words[:i])) - len(" ".join(words[i:]))),
                  default=len(words))
        lines = [" ".join(words[:cut]), " ".join(words[cut:])] if len(title) > 15 else [" ".join(words)]
        label = "".join(text(40, round(170 + 50 * (i - (len(lines) - 1) / 2)), line, 44, anchor="start")
                        for i, line in enumerate(lines))
        write(os.path.join(root, "discovery", wide + ".svg"), svg(600, 300,
              f'<rect width="600" height="300" rx="40" fill="url(#bg)"/><g transform="translate(330 20) scale(0.52)" '
              f'filter="url(#gl)">{motif(m, 512, rnd)}</g>' + label, defs))


def shop(root):
    for n, color in ((1, CYAN), (3, VIOLET), (10, PINK)):
        tickets = "".join(f'<g transform="translate({60 + k*18} {70 + k*16}) rotate({-12 + k*8})">'
                          f'<rect width="130" height="84" rx="16" fill="url(#g)" stroke="#FFFFFF" stroke-opacity="0.6" stroke-width="4"/>'
                          f'<path d="M40 42 L60 22 L60 34 L90 34 L90 50 L60 50 L60 62 Z" fill="#FFFFFF"/></g>'
                          for k in range(min(n, 3)))
        body = (f'<rect width="256" height="256" rx="40" fill="{PANEL}"/><g filter="url(#gl)">{tickets}</g>'
                + text(200, 236, f"x{n}", 44, GOLD))
        write(os.path.join(root, "shop", f"skipit_pack_{n}.svg"), svg(256, 256, body, grad("g", color, VIOLET) + glow("gl", 6)))


def adbreak(root):
    skin = CHARACTERS["Skin_Beat"]
    for k, (a, b, label) in enumerate(((VIOLET, PINK, "Break time"), (CYAN, VIOLET, "Stretch!"), (GOLD, PINK, "Back soon"))):
        fig, fdefs = figure_svg(CHARACTERS[list(CHARACTERS)[k]], 256, sad=False)
        body = (f'<rect width="512" height="512" rx="64" fill="url(#bg)"/>'
                f'<circle cx="256" cy="230" r="170" fill="#FFFFFF" opacity="0.12"/><g transform="translate(128 90)">{fig}</g>'
                + text(256, 440, label, 56))
        write(os.path.join(root, "adbreak", f"adbreak_{k+1}.svg"), svg(512, 512, body, grad("bg", a, b) + fdefs))
    del skin


def app_icon(root):
    fig, fdefs = figure_svg(CHARACTERS["Skin_Beat"], 360)
    body = (f'<rect width="512" height="512" rx="112" fill="url(#bg)"/><circle cx="256" cy="300" r="210" fill="url(#hl)"/>'
            f'<path d="M380 60 V170 A30 26 0 1 1 360 146 V90 L420 76 V150 A30 26 0 1 1 400 126 V60 Z" fill="{GOLD}" opacity="0.95"/>'
            f'<g transform="translate(66 130)">{fig}</g>')
    write(os.path.join(root, "resources", "Icons", "app_icon.svg"),
          svg(512, 512, body, grad("bg", VIOLET, INK, 0.2, 1) + radial("hl", PINK, 0.45) + fdefs))


def covers(repo):
    songs = os.path.join(repo, "content", "songs")
    for slug in sorted(os.listdir(songs)):
        score = os.path.join(songs, slug, "score.txt")
        if not os.path.exists(score):
            continue
        look, sid = {}, 0
        for line in open(score):
            if line.startswith("cover "):
                look = dict(p.split("=", 1) for p in line.split()[1:])
            if line.startswith("id "):
                sid = int(line.split()[1])
        write(os.path.join(songs, slug, "cover.svg"), cover(look, sid))


def main(repo):
    art = os.path.join(repo, "content", "art")
    res = os.path.join(repo, "content", "resources")
    covers(repo)
    themes.theme_pictures(art)
    skins(art, res)
    avatars(art)
    banners(art)
    player_banners(art)
    medals(art)
    tags(art)
    discovery(art, os.path.join(repo, "content", "tables", "DiscoveryConfig.tsv"))
    shop(art)
    adbreak(art)
    app_icon(art)


if __name__ == "__main__":
    main(os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "."))

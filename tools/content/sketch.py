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

INK, PANEL, RAISED, TEXT, DIM = "#0E0B26", "#1E1A47", "#2B2663", "#F5F3FF", "#A9A3D9"
CYAN, PINK, GOLD, GREEN, VIOLET = "#3FE0F0", "#FF5C9E", "#FFC94A", "#4BE3A4", "#8B6CFF"
FONT = "Quicksand"


def svg(w, h, body, defs=""):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
            f'<defs>{defs}</defs>\n{body}\n</svg>\n')


def grad(gid, a, b, x2=1, y2=1, x1=0, y1=0):
    return (f'<linearGradient id="{gid}" x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}">'
            f'<stop offset="0" stop-color="{a}"/><stop offset="1" stop-color="{b}"/></linearGradient>')


def radial(gid, color, opacity=0.8):
    return (f'<radialGradient id="{gid}"><stop offset="0" stop-color="{color}" stop-opacity="{opacity}"/>'
            f'<stop offset="1" stop-color="{color}" stop-opacity="0"/></radialGradient>')


def glow(gid, dev=6):
    return (f'<filter id="{gid}" x="-50%" y="-50%" width="200%" height="200%">'
            f'<feGaussianBlur stdDeviation="{dev}" result="b"/><feMerge><feMergeNode in="b"/>'
            f'<feMergeNode in="SourceGraphic"/></feMerge></filter>')


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(text)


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


# --- themes --------------------------------------------------------------------------------------------------
THEMES = {
    "Default_Vell": ("vell", VIOLET, PINK, CYAN),
    "Neon_Tide": ("tide", CYAN, VIOLET, GREEN),
    "Sunset_Drive": ("sunset", PINK, GOLD, VIOLET),
}


def theme_pictures(root: str) -> None:
    for theme, (short, main, accent, third) in THEMES.items():
        folder = os.path.join(root, "themes", theme)
        rnd = random.Random(short)
        for dual in (False, True):
            for stage in range(3):
                w, h = 720, 1280
                stars = "".join(f'<circle cx="{rnd.randint(0, w)}" cy="{rnd.randint(0, h*0.6)}" r="{rnd.choice([1.5, 2, 3])}" '
                                f'fill="{TEXT}" opacity="{rnd.uniform(0.3, 0.9):.2f}"/>' for _ in range(40 + stage * 25))
                sun_r = 170 + stage * 40
                hills = (f'<path d="M0 {h*0.78} L{w*0.2} {h*0.68} L{w*0.38} {h*0.76} L{w*0.55} {h*0.64} L{w*0.78} {h*0.75} '
                         f'L{w} {h*0.66} V{h} H0 Z" fill="{RAISED}" opacity="0.9"/>'
                         f'<path d="M0 {h*0.86} L{w*0.3} {h*0.8} L{w*0.6} {h*0.87} L{w} {h*0.79} V{h} H0 Z" fill="{PANEL}"/>')
                split = (f'<rect x="{w/2-3}" y="0" width="6" height="{h}" fill="{accent}" opacity="0.35"/>' if dual else "")
                defs = (grad("sky", INK, main if stage == 2 else PANEL, 0, 1) + radial("sun", accent, 0.55 + 0.15 * stage)
                        + radial("haze", third, 0.25 + 0.1 * stage))
                body = (f'<rect width="{w}" height="{h}" fill="url(#sky)"/>{stars}'
                        f'<circle cx="{w/2}" cy="{h*0.64}" r="{sun_r*2}" fill="url(#sun)"/>'
                        f'<circle cx="{w*0.15}" cy="{h*0.2}" r="260" fill="url(#haze)"/>{hills}{split}')
                name = f"{short}_{'background_dual' if dual else 'background'}_s{stage}.svg"
                write(os.path.join(folder, name), svg(w, h, body, defs))
        # one picture each for the other slots
        write(os.path.join(folder, f"{short}_topbackground.svg"), svg(720, 360,
              f'<rect width="720" height="360" fill="url(#g)"/>', grad("g", INK, INK + "00", 0, 1)))
        write(os.path.join(folder, f"{short}_scorebg.svg"), svg(480, 140,
              f'<rect x="10" y="10" width="460" height="120" rx="60" fill="{PANEL}" opacity="0.85" stroke="{main}" '
              f'stroke-opacity="0.5" stroke-width="4"/>'))
        write(os.path.join(folder, f"{short}_outer.svg"), svg(720, 1280,
              f'<rect width="720" height="1280" fill="url(#g)"/>', grad("g", INK + "00", INK, 0, 1)))
        write(os.path.join(folder, f"{short}_inner.svg"), svg(600, 1100,
              f'<rect x="0" y="0" width="600" height="1100" rx="48" fill="{PANEL}" opacity="0.45"/>'))
        write(os.path.join(folder, f"{short}_frame.svg"), svg(640, 1160,
              f'<rect x="20" y="20" width="600" height="1120" rx="52" fill="none" stroke="{main}" stroke-width="8" '
              f'filter="url(#gl)"/>', glow("gl", 8)))
        write(os.path.join(folder, f"{short}_pausebutton.svg"), svg(128, 128,
              f'<circle cx="64" cy="64" r="56" fill="{RAISED}"/><rect x="46" y="40" width="12" height="48" rx="5" fill="{TEXT}"/>'
              f'<rect x="70" y="40" width="12" height="48" rx="5" fill="{TEXT}"/>'))
        bars = "".join(f'<rect x="{8 if side == 0 else 604}" y="{200 + k*34}" width="28" height="{16}" rx="8" fill="{accent}" '
                       f'opacity="{0.35 + 0.6 * abs(math.sin(k * 0.45)):.2f}"/>' for side in (0, 1) for k in range(24))
        write(os.path.join(folder, f"{short}_framelight.svg"), svg(640, 1160, f'<g filter="url(#gl)">{bars}</g>', glow("gl", 5)))


# --- figures -------------------------------------------------------------------------------------------------
SKINS = {
    "Skin_Beat": {"body": CYAN, "shade": "#2BB8C8", "extra": PINK, "acc": "headphones"},
    "Skin_Comet": {"body": GOLD, "shade": "#E0A82E", "extra": VIOLET, "acc": "antenna"},
    "Skin_Fern": {"body": GREEN, "shade": "#34B886", "extra": "#2E8B57", "acc": "leaf"},
    "Skin_Robo": {"body": "#C9CCE8", "shade": "#9DA1C8", "extra": CYAN, "acc": "visor"},
    "Skin_Ghost": {"body": "#F5F3FF", "shade": "#CFCBEF", "extra": PINK, "acc": "ghost"},
}


def face(kind, color="#1E1A47"):
    if kind == "happy":
        eyes = f'<ellipse cx="30" cy="22" rx="9" ry="12" fill="{color}"/><ellipse cx="70" cy="22" rx="9" ry="12" fill="{color}"/>'
        eyes += '<circle cx="33" cy="18" r="3.5" fill="#FFFFFF"/><circle cx="73" cy="18" r="3.5" fill="#FFFFFF"/>'
        mouth = f'<path d="M38 42 Q50 54 62 42" stroke="{color}" stroke-width="5" fill="none" stroke-linecap="round"/>'
    elif kind == "blink":
        eyes = (f'<path d="M21 24 Q30 30 39 24" stroke="{color}" stroke-width="5" fill="none" stroke-linecap="round"/>'
                f'<path d="M61 24 Q70 30 79 24" stroke="{color}" stroke-width="5" fill="none" stroke-linecap="round"/>')
        mouth = f'<path d="M40 44 Q50 52 60 44" stroke="{color}" stroke-width="5" fill="none" stroke-linecap="round"/>'
    else:
        # sad: brows raised at the inner ends, eyes glancing down, a small frown and a tear
        eyes = (f'<ellipse cx="30" cy="26" rx="8" ry="10" fill="{color}"/><ellipse cx="70" cy="26" rx="8" ry="10" fill="{color}"/>'
                '<circle cx="28" cy="30" r="2.8" fill="#FFFFFF"/><circle cx="68" cy="30" r="2.8" fill="#FFFFFF"/>')
        eyes += (f'<path d="M19 12 Q29 11 39 4" stroke="{color}" stroke-width="4" fill="none" stroke-linecap="round"/>'
                 f'<path d="M81 12 Q71 11 61 4" stroke="{color}" stroke-width="4" fill="none" stroke-linecap="round"/>')
        eyes += '<path d="M20 37 Q14.5 45 20 49 Q25.5 45 20 37 Z" fill="#FFFFFF" stroke="#2F8FD0" stroke-width="1.6"/>'
        mouth = f'<path d="M41 51 Q50 44 59 51" stroke="{color}" stroke-width="4.5" fill="none" stroke-linecap="round"/>'
    cheeks = f'<ellipse cx="16" cy="40" rx="8" ry="5" fill="{PINK}" opacity="0.5"/><ellipse cx="84" cy="40" rx="8" ry="5" fill="{PINK}" opacity="0.5"/>'
    return svg(100, 60, eyes + mouth + cheeks)


def accessory(kind, c):
    if kind == "headphones":
        return svg(180, 120, f'<path d="M24 96 V70 A66 66 0 0 1 156 70 V96" stroke="{c["extra"]}" stroke-width="12" fill="none"/>'
                   f'<rect x="4" y="62" width="34" height="54" rx="16" fill="{c["extra"]}"/>'
                   f'<rect x="142" y="62" width="34" height="54" rx="16" fill="{c["extra"]}"/>')
    if kind == "antenna":
        return svg(180, 120, f'<path d="M90 110 L90 40" stroke="{c["shade"]}" stroke-width="8" stroke-linecap="round"/>'
                   f'<circle cx="90" cy="30" r="20" fill="{c["extra"]}" filter="url(#gl)"/>', glow("gl", 5))
    if kind == "leaf":
        return svg(180, 120, f'<path d="M90 112 C60 80 60 40 96 14 C120 50 116 86 90 112 Z" fill="{c["extra"]}"/>'
                   f'<path d="M90 110 Q94 70 98 24" stroke="{GREEN}" stroke-width="4" fill="none"/>')
    if kind == "visor":
        return svg(180, 120, f'<rect x="22" y="58" width="136" height="40" rx="20" fill="{INK}" opacity="0.85"/>'
                   f'<rect x="34" y="68" width="112" height="8" rx="4" fill="{c["extra"]}" filter="url(#gl)"/>'
                   f'<rect x="84" y="6" width="12" height="40" rx="6" fill="{c["shade"]}"/>', glow("gl", 3))
    return svg(180, 120, f'<path d="M30 100 Q40 60 60 80 Q75 40 90 76 Q105 40 120 80 Q140 60 150 100" fill="none" '
               f'stroke="{c["extra"]}" stroke-width="8" stroke-linecap="round" opacity="0.8"/>')


def skeleton(images: dict) -> dict:
    def bone(name, parent, x, y):
        return {"name": name, "parent": parent, "x": x, "y": y, "rotation": 0, "scaleX": 1, "scaleY": 1}

    bones = [bone("root", None, 0, 0), bone("body", "root", 0, 40), bone("head", "body", 0, 70),
             bone("face", "head", 0, -6), bone("accessory", "head", 0, 36), bone("hand_l", "body", -62, 10),
             bone("hand_r", "body", 62, 10)]
    slots = [{"name": n, "bone": b, "attachment": a, "color": "FFFFFFFF"} for n, b, a in (
        ("shadow", "root", "shadow"), ("hand_l", "hand_l", "hand"), ("hand_r", "hand_r", "hand"),
        ("body", "body", "body"), ("head", "head", "head"), ("face", "face", "face_happy"),
        ("accessory", "accessory", "accessory"))]

    def att(image, w, h, x=0, y=0):
        return {"image": image, "x": x, "y": y, "rotation": 0, "width": w, "height": h}

    skin = {"shadow": {"shadow": att("shadow.png", 120, 30)}, "hand_l": {"hand": att("hand.png", 34, 34)},
            "hand_r": {"hand": att("hand.png", 34, 34)}, "body": {"body": att("body.png", 110, 90, 0, 10)},
            "head": {"head": att("head.png", 150, 140)},
            "face": {k: att(f"{k}.png", 100, 60) for k in ("face_happy", "face_blink", "face_sad")},
            "accessory": {"accessory": att("accessory.png", 180, 120)}}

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
    return {"size": [200, 260], "bones": bones, "slots": slots, "skins": {"default": skin}, "animations": anims}


def figure_svg(c, size=256, sad=False):
    """The whole figure in one picture, for previews, avatars and the sprite skin."""
    s = size / 256
    f = ("happy" if not sad else "sad")
    face_svg = face(f).split("<defs></defs>")[1].replace("</svg>", "")
    acc = accessory(c["acc"], c)
    acc_defs = acc.split("<defs>")[1].split("</defs>")[0]
    acc_body = acc.split("</defs>")[1].replace("</svg>", "")
    body = (f'<g transform="scale({s})"><ellipse cx="128" cy="236" rx="60" ry="12" fill="{INK}" opacity="0.35"/>'
            f'<circle cx="62" cy="178" r="17" fill="{c["shade"]}"/><circle cx="194" cy="178" r="17" fill="{c["shade"]}"/>'
            f'<rect x="73" y="150" width="110" height="80" rx="36" fill="{c["shade"]}"/>'
            f'<circle cx="128" cy="112" r="72" fill="url(#fig)"/>'
            f'<g transform="translate(78 104)">{face_svg}</g><g transform="translate(38 22)">{acc_body}</g></g>')
    return body, grad("fig", c["body"], c["shade"], 0.3, 1) + acc_defs


def skins(root_art: str, root_res: str) -> None:
    for name, c in SKINS.items():
        folder = os.path.join(root_art, "resources", "PlayerAssets", name)
        write(os.path.join(folder, "shadow.svg"), svg(120, 30, f'<ellipse cx="60" cy="15" rx="58" ry="13" fill="{INK}" opacity="0.4"/>'))
        write(os.path.join(folder, "body.svg"), svg(110, 90, f'<rect x="2" y="2" width="106" height="86" rx="38" fill="url(#g)"/>',
                                                     grad("g", c["body"], c["shade"], 0, 1)))
        write(os.path.join(folder, "head.svg"), svg(150, 140, f'<ellipse cx="75" cy="70" rx="73" ry="68" fill="url(#g)"/>'
                                                     f'<ellipse cx="52" cy="36" rx="22" ry="12" fill="#FFFFFF" opacity="0.35"/>',
                                                     grad("g", c["body"], c["shade"], 0.3, 1)))
        for k in ("happy", "blink", "sad"):
            write(os.path.join(folder, f"face_{k}.svg"), face(k))
        write(os.path.join(folder, "hand.svg"), svg(34, 34, f'<circle cx="17" cy="17" r="16" fill="{c["shade"]}"/>'))
        write(os.path.join(folder, "accessory.svg"), accessory(c["acc"], c))
        body, defs = figure_svg(c)
        write(os.path.join(folder, "preview.svg"), svg(256, 256, body, defs))
        doc = skeleton({})
        path = os.path.join(root_res, "PlayerAssets", name, "skeleton.json")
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
    looks = {"avatar_beat": (VIOLET, PINK, SKINS["Skin_Beat"]), "avatar_moon": (INK, VIOLET, None),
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
        for prefix in ("", "disc_"):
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
        write(os.path.join(root, "discovery", wide + ".svg"), svg(600, 300,
              f'<rect width="600" height="300" rx="40" fill="url(#bg)"/><g transform="translate(330 20) scale(0.52)" '
              f'filter="url(#gl)">{motif(m, 512, rnd)}</g>' + text(40, 170, title.replace("&", "&amp;"), 44, anchor="start"), defs))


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
    skin = SKINS["Skin_Beat"]
    for k, (a, b, label) in enumerate(((VIOLET, PINK, "Break time"), (CYAN, VIOLET, "Stretch!"), (GOLD, PINK, "Back soon"))):
        fig, fdefs = figure_svg(SKINS[list(SKINS)[k]], 256, sad=False)
        body = (f'<rect width="512" height="512" rx="64" fill="url(#bg)"/>'
                f'<circle cx="256" cy="230" r="170" fill="#FFFFFF" opacity="0.12"/><g transform="translate(128 90)">{fig}</g>'
                + text(256, 440, label, 56))
        write(os.path.join(root, "adbreak", f"adbreak_{k+1}.svg"), svg(512, 512, body, grad("bg", a, b) + fdefs))
    del skin


def app_icon(root):
    fig, fdefs = figure_svg(SKINS["Skin_Beat"], 360)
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
    theme_pictures(art)
    skins(art, res)
    avatars(art)
    banners(art)
    medals(art)
    tags(art)
    discovery(art, os.path.join(repo, "content", "tables", "DiscoveryConfig.tsv"))
    shop(art)
    adbreak(art)
    app_icon(art)


if __name__ == "__main__":
    main(os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "."))

"""The three board themes, each its own place: its backdrop for the three stages (and the duet split), the
board's frame, inner panel and frame lights, the score plate and the pause button.

- Default_Vell, violet dusk: a soft pink sun over layered mountains, stars, a rounded glowing frame with pill
  lights.
- Neon_Tide, the sea at night: a moon over rolling waves, rising bubbles and light shafts, a deep round-cornered
  frame lined twice, lights as bubbles.
- Sunset_Drive, the evening road: a banded sun on the horizon, a perspective grid and palms, a frame with cut
  corners, lights as chevrons.

Each stage is a step brighter and busier than the one before. The frame and its lights are nine-sliced 150 pixels
all round, so their corners are drawn within 150 pixels of the picture's edges and the edges stay even.
"""
from __future__ import annotations

import math
import os
import random

from drawing import CYAN, GOLD, GREEN, INK, PANEL, PINK, RAISED, TEXT, VIOLET, glow, grad, radial, svg, write

W, H = 720, 1280            # backgrounds
FW, FH = 640, 1160          # frame and frame lights


def _vgrad(gid, *stops):
    """A top-to-bottom gradient through (offset, colour[, opacity]) stops."""
    parts = "".join(f'<stop offset="{s[0]}" stop-color="{s[1]}" stop-opacity="{s[2] if len(s) > 2 else 1}"/>'
                    for s in stops)
    return f'<linearGradient id="{gid}" x1="0" y1="0" x2="0" y2="1">{parts}</linearGradient>'


def _stars(rnd, count, top, bottom, color=TEXT):
    return "".join(f'<circle cx="{rnd.randint(0, W)}" cy="{rnd.randint(top, bottom)}" r="{rnd.choice([1.5, 2, 3])}" '
                   f'fill="{color}" opacity="{rnd.uniform(0.3, 0.9):.2f}"/>' for _ in range(count))


# --- Default_Vell ----------------------------------------------------------------------------------------------
def _vell_background(stage, dual, rnd):
    sky = _vgrad("sky", (0, INK), (0.55, "#231A55"), (1, ["#3A2470", "#4A2A7E", "#6A2E86"][stage]))
    sun_y, sun_r = H * (0.66 - 0.03 * stage), 150 + 30 * stage
    defs = sky + radial("sunglow", PINK, 0.45 + 0.15 * stage) + grad("sun", "#FF8CC0", PINK, 0, 1)
    body = f'<rect width="{W}" height="{H}" fill="url(#sky)"/>' + _stars(rnd, 50 + 30 * stage, 0, int(H * 0.55))
    if stage == 2:
        defs += _vgrad("aur", (0, CYAN, 0), (0.5, CYAN, 0.35), (1, VIOLET, 0))
        body += (f'<path d="M-40 {H * 0.2} Q{W * 0.3} {H * 0.1} {W * 0.55} {H * 0.22} T{W + 40} {H * 0.16} '
                 f'V{H * 0.34} Q{W * 0.6} {H * 0.4} {W * 0.3} {H * 0.3} T-40 {H * 0.36} Z" fill="url(#aur)"/>')
    body += (f'<circle cx="{W / 2}" cy="{sun_y}" r="{sun_r * 2.2}" fill="url(#sunglow)"/>'
             f'<circle cx="{W / 2}" cy="{sun_y}" r="{sun_r}" fill="url(#sun)" opacity="0.85"/>')
    # three ridges, the far one lightest, with snow on the near peaks
    ridges = [(0.70, "#3B2F7A", [(0, 0.74), (0.16, 0.64), (0.3, 0.7), (0.5, 0.58), (0.7, 0.69), (0.86, 0.62), (1, 0.7)]),
              (0.78, RAISED, [(0, 0.8), (0.2, 0.7), (0.38, 0.77), (0.55, 0.66), (0.78, 0.76), (1, 0.69)]),
              (0.86, PANEL, [(0, 0.88), (0.3, 0.81), (0.6, 0.88), (0.8, 0.83), (1, 0.87)])]
    for _, color, pts in ridges:
        d = "M" + " L".join(f"{x * W:.0f} {y * H:.0f}" for x, y in pts) + f" V{H} H0 Z"
        body += f'<path d="{d}" fill="{color}"/>'
    for x, y in ((0.2, 0.7), (0.55, 0.66)):
        px, py = x * W, y * H
        body += f'<path d="M{px - 34} {py + 26} L{px} {py} L{px + 36} {py + 26} L{px + 14} {py + 18} L{px} {py + 28} Z" fill="#C9BFFF" opacity="0.55"/>'
    if dual:
        body += "".join(f'<rect x="{W / 2 - 3}" y="{y}" width="6" height="26" rx="3" fill="{PINK}" opacity="0.45"/>'
                        for y in range(20, H, 52))
    return svg(W, H, body, defs)


def _outline(inset, rx, color, width, extra=""):
    """A rounded outline `inset` pixels inside the frame picture."""
    return (f'<rect x="{inset}" y="{inset}" width="{FW - 2 * inset}" height="{FH - 2 * inset}" rx="{rx}" fill="none" '
            f'stroke="{color}" stroke-width="{width}"{extra}/>')


def _pause_bars(color, rx):
    return "".join(f'<rect x="{x}" y="40" width="12" height="48" rx="{rx}" fill="{color}"/>' for x in (46, 70))


def _vell_board():
    frame = svg(FW, FH, _outline(20, 56, VIOLET, 8, ' filter="url(#gl)"') + _outline(30, 48, "#C9BFFF", 2, ' opacity="0.5"'),
                glow("gl", 8))
    bars = "".join(f'<rect x="{6 if side == 0 else FW - 34}" y="{160 + k * 36}" width="28" height="18" rx="9" fill="{PINK}" '
                   f'opacity="{0.35 + 0.6 * abs(math.sin(k * 0.45)):.2f}"/>' for side in (0, 1) for k in range(24))
    light = svg(FW, FH, f'<g filter="url(#gl)">{bars}</g>', glow("gl", 5))
    inner = svg(600, 1100, '<rect width="600" height="1100" rx="48" fill="url(#g)" opacity="0.5"/>',
                _vgrad("g", (0, PANEL), (1, "#2A1E5C")))
    score = svg(480, 140, f'<rect x="10" y="10" width="460" height="120" rx="60" fill="{PANEL}" opacity="0.85" '
                f'stroke="{VIOLET}" stroke-opacity="0.7" stroke-width="4"/>')
    pause = svg(128, 128, f'<circle cx="64" cy="64" r="56" fill="{RAISED}" stroke="{VIOLET}" stroke-width="4"/>'
                + _pause_bars(TEXT, 5))
    return frame, light, inner, score, pause


# --- Neon_Tide ---------------------------------------------------------------------------------------------------
def _wave(y, amp, length, phase):
    d = f"M-20 {y:.0f}"
    x = -20.0
    while x < W + 40:
        d += f" q{length / 4:.1f} {-amp:.1f} {length / 2:.1f} 0 t{length / 2:.1f} 0"
        x += length
    return d + f" V{H} H-20 Z"


def _jelly(x, y, r, color):
    """A glowing jellyfish: a bell and trailing strands."""
    strands = "".join(_strand(x + dx, y, r) for dx in (-r * 0.6, -r * 0.2, r * 0.2, r * 0.6))
    return (f'<g filter="url(#jg)" opacity="0.85"><path d="M{x - r} {y} A{r} {r * 0.8} 0 0 1 {x + r} {y} '
            f'Q{x} {y + r * 0.3} {x - r} {y} Z" fill="{color}"/>'
            f'<g stroke="{color}" stroke-width="3" fill="none" stroke-linecap="round">{strands}</g></g>')


def _strand(x, y, r):
    return f'<path d="M{x:.0f} {y:.0f} q{r * 0.25:.0f} {r * 0.6:.0f} 0 {r * 1.2:.0f} t0 {r * 1.2:.0f}"/>'


def _tide_background(stage, dual, rnd):
    sea = H * 0.5
    deep = ["#041C30", "#06324A", "#0A4A5E"][stage]
    defs = (_vgrad("sky", (0, "#020B1C"), (1, "#06223A")) + radial("moonglow", CYAN, 0.3 + 0.1 * stage)
            + _vgrad("water", (0, "#0B5A72"), (1, deep)) + _vgrad("ray", (0, "#CFFBFF", 0.16 + 0.06 * stage), (1, CYAN, 0))
            + glow("jg", 6))
    moon_x, moon_y, moon_r = W * 0.7, H * (0.22 - 0.03 * stage), 60 + 12 * stage
    body = (f'<rect width="{W}" height="{H}" fill="url(#sky)"/>' + _stars(rnd, 25 + 15 * stage, 0, int(sea) - 40, "#BFF6FF")
            + f'<circle cx="{moon_x}" cy="{moon_y}" r="{moon_r * 3.2}" fill="url(#moonglow)"/>'
            f'<circle cx="{moon_x}" cy="{moon_y}" r="{moon_r}" fill="#DFFBFF"/>'
            f'<circle cx="{moon_x - moon_r * 0.3}" cy="{moon_y - moon_r * 0.2}" r="{moon_r * 0.2}" fill="#B8EEF5"/>'
            f'<circle cx="{moon_x + moon_r * 0.35}" cy="{moon_y + moon_r * 0.3}" r="{moon_r * 0.13}" fill="#B8EEF5"/>')
    body += f'<rect y="{sea}" width="{W}" height="{H - sea}" fill="url(#water)"/>'
    waves = [("#0E5E78", sea + 60, 12, 200), ("#0B6F84", sea + 170, 18, 250), ("#08556A", sea + 300, 24, 300),
             ("#063F52", sea + 450, 30, 360)]
    for k, (color, y, amp, length) in enumerate(waves):
        body += f'<path d="{_wave(y, amp, length, k)}" fill="{color}" opacity="0.9"/>'
        body += (f'<path d="{_wave(y, amp, length, k).split(" V")[0]}" fill="none" stroke="{CYAN}" stroke-width="3" '
                 f'opacity="{0.25 + 0.15 * stage:.2f}"/>')
    # the moon's path on the water: short dashes that widen towards the viewer
    for k in range(9):
        y, half = sea + 10 + k * k * 5, 14 + k * 9
        body += (f'<rect x="{moon_x - half:.0f}" y="{y:.0f}" width="{2 * half:.0f}" height="{3 + k // 2}" rx="2" '
                 f'fill="#DFFBFF" opacity="{0.8 - k * 0.06:.2f}"/>')
    body += f'<path d="M0 {sea} H{W}" stroke="#BFF6FF" stroke-width="2" opacity="0.6"/>'
    # shafts of light slanting down through the water, more of them at each stage
    for k in range(2 + stage):
        x = W * (0.1 + 0.32 * k)
        body += f'<path d="M{x:.0f} {sea} L{x + 50:.0f} {sea} L{x + 190:.0f} {H} L{x + 20:.0f} {H} Z" fill="url(#ray)"/>'
    for _ in range(10 + 12 * stage):
        x, y, r = rnd.randint(20, W - 20), rnd.randint(int(sea) + 40, H - 20), rnd.choice([4, 6, 9, 12])
        body += (f'<circle cx="{x}" cy="{y}" r="{r}" fill="none" stroke="#BFF6FF" stroke-width="2" '
                 f'opacity="{rnd.uniform(0.3, 0.7):.2f}"/>')
    # the deep lights up: plankton from the second stage, jellyfish at the last
    for _ in range(12 * stage):
        x, y = rnd.randint(0, W), rnd.randint(int(sea) + 200, H)
        body += f'<circle cx="{x}" cy="{y}" r="{rnd.choice([2, 3, 4])}" fill="{GREEN}" opacity="0.85"/>'
    if stage == 2:
        body += _jelly(W * 0.22, H * 0.68, 34, VIOLET) + _jelly(W * 0.8, H * 0.8, 26, GREEN) + _jelly(W * 0.55, H * 0.9, 20, PINK)
    if dual:
        body += "".join(f'<circle cx="{W / 2}" cy="{y}" r="{5 + (y // 70) % 3 * 2}" fill="none" stroke="{CYAN}" '
                        f'stroke-width="2" opacity="0.5"/>' for y in range(30, H, 70))
    return svg(W, H, body, defs)


def _tide_board():
    m = 22
    frame = svg(FW, FH, _outline(m, 110, CYAN, 6, ' filter="url(#gl)"') + _outline(m + 16, 96, GREEN, 3, ' opacity="0.6"')
                + "".join(f'<circle cx="{x}" cy="{y}" r="7" fill="{CYAN}" filter="url(#gl)"/>'
                          for x, y in ((m + 34, m + 34), (FW - m - 34, m + 34), (m + 34, FH - m - 34),
                                       (FW - m - 34, FH - m - 34))), glow("gl", 7))
    bubbles = "".join(f'<circle cx="{20 if side == 0 else FW - 20}" cy="{170 + k * 35}" r="{6 + 5 * abs(math.sin(k * 0.7)):.1f}" '
                      f'fill="{CYAN if k % 3 else GREEN}" opacity="{0.4 + 0.55 * abs(math.sin(k * 0.5 + side)):.2f}"/>'
                      for side in (0, 1) for k in range(24))
    light = svg(FW, FH, f'<g filter="url(#gl)">{bubbles}</g>', glow("gl", 5))
    lines = "".join(f'<path d="M0 {y} q75 -14 150 0 t150 0 t150 0 t150 0" fill="none" stroke="{CYAN}" stroke-width="2" '
                    f'opacity="0.12"/>' for y in range(120, 1100, 160))
    inner = svg(600, 1100, f'<rect width="600" height="1100" rx="100" fill="url(#g)" opacity="0.55"/>{lines}',
                _vgrad("g", (0, "#03172A"), (1, "#064158")))
    score = svg(480, 140, f'<rect x="10" y="10" width="460" height="120" rx="44" fill="#04213A" opacity="0.9" '
                f'stroke="{CYAN}" stroke-opacity="0.8" stroke-width="4"/>'
                f'<path d="M40 112 q30 -10 60 0 t60 0 t60 0 t60 0 t60 0 t60 0 t60 0" fill="none" stroke="{GREEN}" '
                f'stroke-width="3" opacity="0.6"/>')
    pause = svg(128, 128, f'<circle cx="64" cy="64" r="56" fill="#04213A"/><circle cx="64" cy="64" r="50" fill="none" '
                f'stroke="{CYAN}" stroke-width="4"/><rect x="47" y="42" width="11" height="44" rx="5" fill="{CYAN}"/>'
                f'<rect x="70" y="42" width="11" height="44" rx="5" fill="{CYAN}"/>')
    return frame, light, inner, score, pause


# --- Sunset_Drive ------------------------------------------------------------------------------------------------
def _palm(x, base, height, flip, color):
    lean = -1 if flip else 1
    top_x, top_y = x + lean * 40, base - height
    trunk = (f'<path d="M{x - 9} {base} Q{x + lean * 10} {base - height * 0.5} {top_x - 4} {top_y} L{top_x + 4} {top_y} '
             f'Q{x + lean * 22} {base - height * 0.5} {x + 9} {base} Z" fill="{color}"/>')
    leaves = "".join(f'<path d="M{top_x} {top_y} Q{top_x + math.cos(math.radians(a)) * 70} {top_y + math.sin(math.radians(a)) * 70 - 30} '
                     f'{top_x + math.cos(math.radians(a)) * 120} {top_y + math.sin(math.radians(a)) * 120} '
                     f'Q{top_x + math.cos(math.radians(a)) * 60} {top_y + math.sin(math.radians(a)) * 60} {top_x} {top_y} Z" '
                     f'fill="{color}"/>' for a in (200, 235, 270, 305, 340, 20, 160))
    return trunk + leaves


def _sunset_background(stage, dual, rnd):
    horizon = H * 0.6
    low = ["#FF6A5A", "#FF8A4C", "#FFB347"][stage]
    defs = (_vgrad("sky", (0, "#1C0B33"), (0.35, "#4A1552"), (0.8, "#C2306E"), (1, low))
            + _vgrad("sun", (0, "#FFE27A"), (0.6, "#FF9A4A"), (1, PINK)) + radial("sunglow", GOLD, 0.35 + 0.12 * stage)
            + _vgrad("ground", (0, "#2A0B3C"), (1, "#12051F")))
    r = 150 + 25 * stage
    body = (f'<rect width="{W}" height="{H}" fill="url(#sky)"/>' + _stars(rnd, 15 + 10 * stage, 0, int(H * 0.3))
            + f'<circle cx="{W / 2}" cy="{horizon}" r="{r * 2.3}" fill="url(#sunglow)"/>')
    # the sun, cut by bands that widen towards the horizon
    body += f'<clipPath id="upper"><rect width="{W}" height="{horizon}"/></clipPath>'
    cuts = "".join(f'<rect x="0" y="{horizon - r * 0.55 + k * r * 0.14:.0f}" width="{W}" height="{4 + k * 3}" fill="#C2306E"/>'
                   for k in range(4))
    body += f'<g clip-path="url(#upper)"><circle cx="{W / 2}" cy="{horizon}" r="{r}" fill="url(#sun)"/>{cuts}</g>'
    # the ground: a road to the vanishing point and a grid in perspective
    body += f'<rect y="{horizon}" width="{W}" height="{H - horizon}" fill="url(#ground)"/>'
    grid = ""
    for k in range(-8, 9):
        grid += f'<path d="M{W / 2} {horizon} L{W / 2 + k * 150} {H}" stroke="{PINK}" stroke-width="2" opacity="0.55"/>'
    y, step = horizon + 8, 10
    while y < H:
        grid += f'<path d="M0 {y:.0f} H{W}" stroke="{PINK}" stroke-width="{1.5 + (y - horizon) / 300:.1f}" opacity="0.5"/>'
        step *= 1.35
        y += step
    body += grid
    body += (f'<path d="M{W / 2 - 8} {horizon} L{W / 2 + 8} {horizon} L{W / 2 + 190} {H} L{W / 2 - 190} {H} Z" '
             f'fill="#1A0828" opacity="0.9"/>')
    y, step = horizon + 14, 14
    while y < H:
        width = 3 + (y - horizon) / 40
        body += f'<rect x="{W / 2 - width / 2:.1f}" y="{y:.0f}" width="{width:.1f}" height="{step * 0.5:.0f}" fill="{GOLD}" opacity="0.85"/>'
        step *= 1.4
        y += step * 1.2
    body += f'<path d="M0 {horizon} H{W}" stroke="{GOLD}" stroke-width="3" opacity="0.8"/>'
    body += _palm(80, horizon + 40, 300, False, "#170622") + _palm(W - 70, horizon + 30, 260, True, "#170622")
    if stage >= 1:
        body += _palm(170, horizon + 10, 180, False, "#2A0B3C")
    if stage == 2:
        body += "".join(f'<rect x="{rnd.randint(0, W)}" y="{rnd.randint(int(H * 0.1), int(H * 0.5))}" width="{rnd.randint(60, 160)}" '
                        f'height="3" rx="1.5" fill="{GOLD}" opacity="0.5"/>' for _ in range(10))
    if dual:
        body += f'<rect x="{W / 2 - 3}" y="0" width="6" height="{horizon}" fill="{GOLD}" opacity="0.35"/>'
    return svg(W, H, body, defs)


def _chamfer(x, y, w, h, c):
    return (f"M{x + c} {y} H{x + w - c} L{x + w} {y + c} V{y + h - c} L{x + w - c} {y + h} H{x + c} L{x} {y + h - c} "
            f"V{y + c} Z")


def _sunset_board():
    m = 20
    frame = svg(FW, FH, f'<path d="{_chamfer(m, m, FW - 2 * m, FH - 2 * m, 70)}" fill="none" stroke="url(#fg)" '
                f'stroke-width="8" stroke-linejoin="round" filter="url(#gl)"/>'
                f'<path d="{_chamfer(m + 14, m + 14, FW - 2 * m - 28, FH - 2 * m - 28, 62)}" fill="none" stroke="{PINK}" '
                f'stroke-width="2" opacity="0.6"/>'
                + "".join(f'<path d="M{x} {y} l14 -14 l14 14 l-14 14 Z" fill="{GOLD}" filter="url(#gl)"/>'
                          for x, y in ((FW / 2 - 14, m), (FW / 2 - 14, FH - m))),
                grad("fg", GOLD, PINK, 0, 1) + glow("gl", 7))
    chevrons = "".join(f'<path d="M{8 if side == 0 else FW - 8} {170 + k * 36} l{18 if side == 0 else -18} 12 '
                       f'l{-18 if side == 0 else 18} 12" fill="none" stroke="{GOLD if k % 2 else PINK}" stroke-width="6" '
                       f'stroke-linecap="round" stroke-linejoin="round" opacity="{0.4 + 0.55 * abs(math.sin(k * 0.4)):.2f}"/>'
                       for side in (0, 1) for k in range(24))
    light = svg(FW, FH, f'<g filter="url(#gl)">{chevrons}</g>', glow("gl", 4))
    inner = svg(600, 1100, f'<path d="{_chamfer(0, 0, 600, 1100, 64)}" fill="url(#g)" opacity="0.55"/>',
                _vgrad("g", (0, "#1C0B33"), (1, "#3A0F3E")))
    score = svg(480, 140, f'<path d="{_chamfer(10, 10, 460, 120, 34)}" fill="#1C0B33" opacity="0.9" stroke="{GOLD}" '
                f'stroke-opacity="0.85" stroke-width="4"/>')
    pause = svg(128, 128, f'<path d="{_chamfer(10, 10, 108, 108, 30)}" fill="#2A0B3C" stroke="{GOLD}" stroke-width="4"/>'
                + _pause_bars(GOLD, 3))
    return frame, light, inner, score, pause


THEMES = {
    "Default_Vell": ("vell", _vell_background, _vell_board),
    "Neon_Tide": ("tide", _tide_background, _tide_board),
    "Sunset_Drive": ("sunset", _sunset_background, _sunset_board),
}


def theme_pictures(root: str) -> None:
    for theme, (short, background, board) in THEMES.items():
        folder = os.path.join(root, "themes", theme)
        rnd = random.Random(short)
        for dual in (False, True):
            for stage in range(3):
                name = f"{short}_{'background_dual' if dual else 'background'}_s{stage}.svg"
                write(os.path.join(folder, name), background(stage, dual, rnd))
        frame, light, inner, score, pause = board()
        write(os.path.join(folder, f"{short}_topbackground.svg"), svg(720, 360,
              '<rect width="720" height="360" fill="url(#g)"/>', grad("g", INK, INK + "00", 0, 1)))
        write(os.path.join(folder, f"{short}_outer.svg"), svg(720, 1280,
              '<rect width="720" height="1280" fill="url(#g)"/>', grad("g", INK + "00", INK, 0, 1)))
        for slot, text in (("frame", frame), ("framelight", light), ("inner", inner), ("scorebg", score),
                           ("pausebutton", pause)):
            write(os.path.join(folder, f"{short}_{slot}.svg"), text)

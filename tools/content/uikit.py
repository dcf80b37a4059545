#!/usr/bin/env python3
"""Writes the SVG sources of the interface sprite kit into content/art/ui/.

    uikit.py <repo>             rewrites every sprite of the kit

Each SVG's width and height are its size in canvas units (the screens are laid out on a 1080 x 1920 canvas);
the build renders it at twice that. `data-border="left bottom right top"` gives the nine-slice border in canvas
units (zeros for icons). Shapes meant to be tinted are plain white with anti-aliased alpha; icons are white
strokes on a 32-unit grid in the line style of the bottom bar. Edit the SVGs by hand freely, or change this
script and run it again (it overwrites them).
"""
from __future__ import annotations

import math
import os
import sys

WHITE = "#FFFFFF"
GOLD, GOLD_DARK, RAISED = "#FFC94A", "#C98A12", "#2B2663"
# top and bottom colours of the gradient buttons
PILLS = {"pink": ("#FF8DBD", "#F5408B"), "cyan": ("#7DF3F5", "#25BEEA"), "gold": ("#FFE08A", "#FFB62E"),
         "violet": ("#A58CFF", "#7454F0")}
LINE = 2.6   # icon stroke on the 32-unit grid (7.8 canvas units at 96)


def svg(w, h, body, defs="", border=(0, 0, 0, 0), view=None):
    view = view or f"0 0 {w} {h}"
    b = " ".join(str(v) for v in border)
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="{view}" '
            f'data-border="{b}">\n<defs>{defs}</defs>\n{body}\n</svg>\n')


def vgrad(gid, top, bottom, top_opacity=1.0, bottom_opacity=1.0):
    return (f'<linearGradient id="{gid}" x1="0" y1="0" x2="0" y2="1">'
            f'<stop offset="0" stop-color="{top}" stop-opacity="{top_opacity}"/>'
            f'<stop offset="1" stop-color="{bottom}" stop-opacity="{bottom_opacity}"/></linearGradient>')


def eased_stops(fade, steps=12, colour=WHITE):
    """Stops along 0..1 whose opacity follows fade(t), for smooth falls that show no bands."""
    return "".join(f'<stop offset="{i / steps:.3f}" stop-color="{colour}" stop-opacity="{fade(i / steps):.4f}"/>'
                   for i in range(steps + 1))


def stroke(d, width=LINE, extra=""):
    return (f'<path d="{d}" fill="none" stroke="{WHITE}" stroke-width="{width}" stroke-linecap="round" '
            f'stroke-linejoin="round"{extra}/>')


def solid(d, extra=""):
    # a filled shape with the same round stroke, so its corners match the line icons
    return (f'<path d="{d}" fill="{WHITE}" stroke="{WHITE}" stroke-width="{LINE}" stroke-linecap="round" '
            f'stroke-linejoin="round"{extra}/>')


def icon(body, defs=""):
    return svg(96, 96, body, defs, view="-16 -16 32 32")


def star_points(r_out, r_in, cx=0.0, cy=0.0):
    pts = []
    for i in range(10):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(-90 + 36 * i)
        pts.append(f"{cx + r * math.cos(a):.2f} {cy + r * math.sin(a):.2f}")
    return "M" + " L".join(pts) + " Z"


def gear_path(teeth=8, r_out=13.0, r_in=10.0):
    pts = []
    step = 2 * math.pi / teeth
    for i in range(teeth):
        a = i * step - math.pi / 2
        # a tooth: flat top over 36% of the step, sloped flanks, root between teeth
        for da, r in ((-0.27, r_in), (-0.16, r_out), (0.16, r_out), (0.27, r_in)):
            pts.append(f"{r * math.cos(a + da * step):.2f} {r * math.sin(a + da * step):.2f}")
    return "M" + " L".join(pts) + " Z"


# --- tintable shapes ---------------------------------------------------------------------------------------
def shapes() -> dict[str, str]:
    out = {}
    out["panel_r24"] = svg(96, 96, f'<rect width="96" height="96" rx="24" fill="{WHITE}"/>', border=(32, 32, 32, 32))
    out["panel_r40"] = svg(128, 128, f'<rect width="128" height="128" rx="40" fill="{WHITE}"/>',
                           border=(48, 48, 48, 48))
    out["pill"] = svg(160, 120, f'<rect width="160" height="120" rx="60" fill="{WHITE}"/>', border=(60, 0, 60, 0))
    out["circle"] = svg(128, 128, f'<circle cx="64" cy="64" r="64" fill="{WHITE}"/>')
    out["ring"] = svg(256, 256, f'<circle cx="128" cy="128" r="116" fill="none" stroke="{WHITE}" stroke-width="24"/>')
    out["outline_r24"] = svg(96, 96, f'<rect x="1.5" y="1.5" width="93" height="93" rx="22.5" fill="none" '
                                     f'stroke="{WHITE}" stroke-width="3"/>', border=(32, 32, 32, 32))
    out["outline_pill"] = svg(160, 120, f'<rect x="1.5" y="1.5" width="157" height="117" rx="58.5" fill="none" '
                                        f'stroke="{WHITE}" stroke-width="3"/>', border=(60, 0, 60, 0))
    # a Gaussian-like fall that reaches exactly zero at the rim
    tail = math.exp(-4.0)
    glow = eased_stops(lambda t: (math.exp(-4.0 * t * t) - tail) / (1 - tail), 16)
    out["glow"] = svg(256, 256, '<circle cx="128" cy="128" r="128" fill="url(#g)"/>',
                      f'<radialGradient id="g" cx="0.5" cy="0.5" r="0.5">{glow}</radialGradient>')
    # a card of 96 x 96 in the middle, blurred over 32 units on every side
    out["shadow_r24"] = svg(160, 160, f'<rect x="32" y="32" width="96" height="96" rx="24" fill="{WHITE}" '
                                      f'filter="url(#b)"/>',
                            '<filter id="b" x="-50%" y="-50%" width="200%" height="200%">'
                            '<feGaussianBlur stdDeviation="9"/></filter>', border=(60, 60, 60, 60))
    fade = eased_stops(lambda t: (1 - t) ** 2 * (1 + 2 * t), 16)
    out["gradient_v"] = svg(16, 256, '<rect width="16" height="256" fill="url(#g)"/>',
                            f'<linearGradient id="g" x1="0" y1="0" x2="0" y2="1">{fade}</linearGradient>')
    out["bar"] = svg(64, 24, f'<rect width="64" height="24" rx="12" fill="{WHITE}"/>', border=(12, 0, 12, 0))
    return out


# --- coloured pieces ---------------------------------------------------------------------------------------
def gradient_pill(w, h, top, bottom, highlight=0.34):
    r = h / 2
    band = h * 0.36
    defs = (vgrad("fill", top, bottom) + vgrad("hi", WHITE, WHITE, highlight, 0) +
            '<filter id="soft" x="-20%" y="-50%" width="140%" height="200%"><feGaussianBlur stdDeviation="1.4"/>'
            '</filter>')
    # a soft sheen across the upper part, kept inside the straight middle and the round ends
    body = (f'<rect width="{w}" height="{h}" rx="{r}" fill="url(#fill)"/>'
            f'<rect x="{r * 0.42:.1f}" y="{h * 0.08:.1f}" width="{w - r * 0.84:.1f}" height="{band:.1f}" '
            f'rx="{band / 2:.1f}" fill="url(#hi)" filter="url(#soft)"/>')
    return svg(w, h, body, defs, border=(int(r), 0, int(r), 0))


def coloured() -> dict[str, str]:
    out = {f"pill_{name}": gradient_pill(160, 120, top, bottom) for name, (top, bottom) in PILLS.items()}
    out["tab_selected"] = gradient_pill(160, 92, *PILLS["pink"], highlight=0.3)

    coin_defs = (vgrad("c", "#FFE08A", "#FFB62E") + vgrad("r", "#FFD46B", "#E39B1C") +
                 vgrad("s", WHITE, WHITE, 0.55, 0))
    out["coin"] = svg(96, 96,
                      '<circle cx="48" cy="48" r="44" fill="url(#c)"/>'
                      f'<circle cx="48" cy="48" r="42" fill="none" stroke="{GOLD_DARK}" stroke-width="4"/>'
                      '<circle cx="48" cy="48" r="27" fill="url(#r)"/>'
                      f'<circle cx="48" cy="48" r="27" fill="none" stroke="{GOLD_DARK}" stroke-width="7"/>'
                      '<path d="M22 40 A28 28 0 0 1 56 16" fill="none" stroke="url(#s)" stroke-width="6" '
                      'stroke-linecap="round"/>', coin_defs)

    glow = eased_stops(lambda t: 0.8 * (1 - t) ** 2.4, 12, GOLD)
    star = star_points(46, 22.5, 64, 68)
    out["star_gold"] = svg(128, 128,
                           '<circle cx="64" cy="64" r="64" fill="url(#glow)"/>'
                           f'<path d="{star}" fill="url(#f)" stroke="url(#f)" stroke-width="10" '
                           'stroke-linejoin="round"/>'

                           f'<radialGradient id="glow" cx="0.5" cy="0.5" r="0.5">{glow}</radialGradient>' +
                           vgrad("f", "#FFE08A", "#FFB62E"))
    out["star_slot"] = svg(128, 128, f'<path d="{star}" fill="{RAISED}" stroke="{RAISED}" stroke-width="10" '
                                     'stroke-linejoin="round"/>')
    return out


# --- icons -------------------------------------------------------------------------------------------------
def icons() -> dict[str, str]:
    heart = ("M0 11 C-6 6.6 -12.5 2 -12.5 -3.8 C-12.5 -8.4 -9.2 -11.4 -5.6 -11.4 C-3 -11.4 -1.1 -9.9 0 -7.8 "
             "C1.1 -9.9 3 -11.4 5.6 -11.4 C9.2 -11.4 12.5 -8.4 12.5 -3.8 C12.5 2 6 6.6 0 11 Z")
    star = star_points(12.6, 6.0, 0, 1.2)
    speaker = "M-12 -4 H-7 L0 -10.5 V10.5 L-7 4 H-12 Z"
    i = {}
    i["icon_home"] = icon(stroke("M-12.5 -0.5 L0 -12 L12.5 -0.5") + stroke("M-9 -3.5 V11.5 H9 V-3.5") +
                          stroke("M-3.2 11.5 V4.5 H3.2 V11.5"))
    i["icon_discovery"] = icon(stroke("M0 -12.5 A12.5 12.5 0 1 0 0.01 -12.5 Z") +
                               stroke("M6 -6 L2.4 2.4 L-6 6 L-2.4 -2.4 Z") +
                               '<circle cx="0" cy="0" r="1.6" fill="#FFFFFF"/>')
    i["icon_marathon"] = icon(stroke("M-8 -12 H8 V-3.5 A8 8 0 0 1 -8 -3.5 Z") +
                              stroke("M-8 -9.5 H-12 C-12 -5 -10.5 -3.4 -7.6 -2.6") +
                              stroke("M8 -9.5 H12 C12 -5 10.5 -3.4 7.6 -2.6") +
                              stroke("M0 4.5 V10.5 M-6.5 11.5 H6.5"))
    i["icon_collection"] = icon("".join(
        f'<rect x="{x}" y="{y}" width="9" height="9" rx="2.4" fill="none" stroke="{WHITE}" stroke-width="{LINE}" '
        'stroke-linejoin="round"/>' for x in (-11, 2) for y in (-11, 2)))
    i["icon_shop"] = icon(stroke("M-11.5 -4 H11.5 L9.8 12 H-9.8 Z") + stroke("M-5.5 -4 V-6 A5.5 5.5 0 0 1 5.5 -6 V-4"))
    i["icon_settings"] = icon(stroke(gear_path()) + stroke("M4.4 0 A4.4 4.4 0 1 1 4.4 -0.01 Z"))
    i["icon_search"] = icon(stroke("M6.5 -2.5 A9 9 0 1 1 6.5 -2.51 Z") + stroke("M4.2 4.2 L11.5 11.5"))
    i["icon_filter"] = icon(stroke("M-11.5 -7 H11.5 M-7.5 0 H7.5 M-3.5 7 H3.5"))
    i["icon_play"] = icon(solid("M-5.8 -10.5 L10.2 0 L-5.8 10.5 Z"))
    i["icon_pause"] = icon(f'<rect x="-9" y="-11" width="6.4" height="22" rx="2.2" fill="{WHITE}"/>'
                           f'<rect x="2.6" y="-11" width="6.4" height="22" rx="2.2" fill="{WHITE}"/>')
    i["icon_close"] = icon(stroke("M-9 -9 L9 9 M9 -9 L-9 9", 3.0))
    i["icon_back"] = icon(stroke("M4.5 -11 L-6.5 0 L4.5 11", 3.0))
    i["icon_chevron_right"] = icon(stroke("M-4.5 -11 L6.5 0 L-4.5 11", 3.0))
    i["icon_replay"] = icon(stroke("M11.5 3.5 A12 12 0 1 1 8.6 -8.5") + stroke("M10.5 -14.5 V-7 H3"))
    i["icon_heart"] = icon(solid(heart))
    i["icon_heart_empty"] = icon(stroke(heart))
    i["icon_star"] = icon(solid(star))
    i["icon_star_empty"] = icon(stroke(star))
    i["icon_lock"] = icon(f'<rect x="-9.5" y="-3" width="19" height="14.5" rx="3.2" fill="none" stroke="{WHITE}" '
                          f'stroke-width="{LINE}"/>' + stroke("M-5.5 -3 V-6.5 A5.5 5.5 0 0 1 5.5 -6.5 V-3") +
                          stroke("M0 2.6 V5.8", 3.2))
    # the play mark is cut out of the white box, so a tint colours the box and the button shows through
    i["icon_video"] = icon('<rect x="-13" y="-10" width="26" height="20" rx="5" fill="#FFFFFF" mask="url(#m)"/>',
                           '<mask id="m" maskUnits="userSpaceOnUse" x="-16" y="-16" width="32" height="32">'
                           '<rect x="-16" y="-16" width="32" height="32" fill="#FFFFFF"/>'
                           '<path d="M-3 -4.8 L5 0 L-3 4.8 Z" fill="#000000" stroke="#000000" stroke-width="2" '
                           'stroke-linejoin="round"/></mask>')
    i["icon_check"] = icon(stroke("M-10.5 0.5 L-3.5 7.5 L10.5 -7", 3.0))
    i["icon_edit"] = icon(stroke("M-10.5 10.5 L-9.5 4.5 L4.5 -9.5 A2.8 2.8 0 0 1 8.5 -9.5 L9.5 -8.5 "
                                 "A2.8 2.8 0 0 1 9.5 -4.5 L-4.5 9.5 Z") + stroke("M1.5 -6.5 L6.5 -1.5"))
    i["icon_music"] = icon(stroke("M-4 8 V-8.5 L10 -11.5 V5") + stroke("M-4 -3.5 L10 -6.5") +
                           f'<ellipse cx="-7.5" cy="8" rx="4" ry="3.4" fill="{WHITE}"/>'
                           f'<ellipse cx="6.5" cy="5" rx="4" ry="3.4" fill="{WHITE}"/>')
    i["icon_sound"] = icon(stroke(speaker) + stroke("M4.5 -4.5 A6.5 6.5 0 0 1 4.5 4.5") +
                           stroke("M8 -9 A12.5 12.5 0 0 1 8 9"))
    i["icon_sound_off"] = icon(stroke(speaker) + stroke("M5 -4.5 L13 4.5 M13 -4.5 L5 4.5"))
    i["icon_vibration"] = icon(f'<rect x="-5.5" y="-11.5" width="11" height="23" rx="2.8" fill="none" '
                               f'stroke="{WHITE}" stroke-width="{LINE}"/>' +
                               stroke("M-9.5 -5 V5 M9.5 -5 V5") + stroke("M-13.2 -2.5 V2.5 M13.2 -2.5 V2.5"))
    i["icon_crown"] = icon(stroke("M-12 -6.5 L-6.5 1 L0 -10 L6.5 1 L12 -6.5 L10 6.5 H-10 Z") +
                           stroke("M-10 11 H10"))
    i["icon_plus"] = icon(stroke("M0 -10.5 V10.5 M-10.5 0 H10.5", 3.0))
    i["icon_gift"] = icon(f'<rect x="-12" y="-5" width="24" height="6" rx="1.6" fill="none" stroke="{WHITE}" '
                          f'stroke-width="{LINE}" stroke-linejoin="round"/>' +
                          stroke("M-10 1 V11.5 H10 V1") + stroke("M0 -5 V11.5") +
                          stroke("M0 -5 C-2 -11 -9.5 -12.5 -8.5 -7.5 C-8 -5.5 -4 -5 0 -5") +
                          stroke("M0 -5 C2 -11 9.5 -12.5 8.5 -7.5 C8 -5.5 4 -5 0 -5"))
    i["icon_ticket"] = icon(stroke("M-13 -8 H13 V-3 A3 3 0 0 0 13 3 V8 H-13 V3 A3 3 0 0 0 -13 -3 Z") +
                            stroke("M4 -4.6 V4.6", 2.2, ' stroke-dasharray="0.01 3.05"') +
                            stroke("M-8 -2.5 L-4.5 0 L-8 2.5 M-3.5 -2.5 L0 0 L-3.5 2.5", 2.0))
    # a fist with the index finger raised, the thumb folded across the palm
    i["icon_hand"] = icon(stroke("M-4 3.5 V-10.5 A2.5 2.5 0 0 1 1 -10.5 V-2.5") +
                          stroke("M1 -2.5 H8 A3.5 3.5 0 0 1 11.5 1 V5.5 C11.5 10.5 8.5 13.5 4 13.5 H1.5 "
                                 "C-1.5 13.5 -3.5 12 -5 10 L-9.6 4 A2.4 2.4 0 0 1 -5.8 1.1 L-4 3.5") +
                          stroke("M4.8 -2.5 V1.5 M8.4 -2.2 V1.5", 2.0))
    i["icon_swipe_up"] = icon(stroke("M0 -12.5 V6.5") + stroke("M-7.5 -5 L0 -12.5 L7.5 -5") +
                              stroke("M-8 3 V10 M8 3 V10", LINE, ' opacity="0.6"') +
                              stroke("M0 11 V12.5", LINE, ' opacity="0.6"'))
    return i


def main(repo: str) -> None:
    folder = os.path.join(repo, "content", "art", "ui")
    os.makedirs(folder, exist_ok=True)
    for name, text in {**shapes(), **coloured(), **icons()}.items():
        with open(os.path.join(folder, name + ".svg"), "w") as f:
            f.write(text)


if __name__ == "__main__":
    main(os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "."))

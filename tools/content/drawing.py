"""Small SVG helpers and the palette shared by the pictures the sketch script draws."""
from __future__ import annotations

import os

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

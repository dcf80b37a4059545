"""The skeletal figures: five characters, each with its own head, body, hands, faces and silhouette.

Every character is drawn from parts the skeleton places on its bones (head, body, face, hands, accessory and,
for some, a piece behind the body or in front of the head). The whole-figure picture used for previews, avatars
and ad breaks is put together from the same parts at the skeleton's own positions, so the two never drift apart.
"""
from __future__ import annotations

import math

from drawing import CYAN, GOLD, GREEN, INK, PINK, VIOLET, glow, grad, svg

FACE_INK = "#1E1A47"

# Bone positions of the skeleton (design pixels, y up); attachments are centred on their bone plus an offset.
BONES = {"root": (0, 0), "body": (0, 40), "head": (0, 110), "face": (0, 104), "accessory": (0, 146),
         "hand_l": (-62, 50), "hand_r": (62, 50)}
SLOT_BONES = {"shadow": "root", "back": "head", "hand_l": "hand_l", "hand_r": "hand_r", "body": "body",
              "head": "head", "face": "face", "accessory": "accessory"}


class Part:
    """One picture of a figure: its size, SVG body and definitions (ids already unique to the part)."""

    def __init__(self, w: int, h: int, body: str, defs: str = ""):
        self.w, self.h, self.body, self.defs = w, h, body, defs

    def svg(self) -> str:
        return svg(self.w, self.h, self.body, self.defs)


def _grad(gid, a, b, x2=0.3, y2=1):
    return grad(gid, a, b, x2, y2)


def _stroke(d, color, width, extra=""):
    return (f'<path d="{d}" stroke="{color}" stroke-width="{width}" fill="none" stroke-linecap="round" '
            f'stroke-linejoin="round"{extra}/>')


def _star(cx, cy, outer, inner, points=5, turn=-90.0):
    pts = []
    for k in range(points * 2):
        r = outer if k % 2 == 0 else inner
        a = math.radians(turn + k * 180.0 / points)
        pts.append(f"{cx + r * math.cos(a):.1f} {cy + r * math.sin(a):.1f}")
    return "M" + " L".join(pts) + " Z"


def _sparkle(cx, cy, r):
    """A four-pointed twinkle."""
    q = r * 0.28
    return (f"M{cx} {cy - r} Q{cx + q} {cy - q} {cx + r} {cy} Q{cx + q} {cy + q} {cx} {cy + r} "
            f"Q{cx - q} {cy + q} {cx - r} {cy} Q{cx - q} {cy - q} {cx} {cy - r} Z")


def _shadow(rx=58, opacity=0.4):
    return Part(120, 30, f'<ellipse cx="60" cy="15" rx="{rx}" ry="{rx * 13 / 58:.1f}" fill="{INK}" opacity="{opacity}"/>')


def _cheeks(y=40, color=PINK):
    return (f'<ellipse cx="14" cy="{y}" rx="8" ry="5" fill="{color}" opacity="0.5"/>'
            f'<ellipse cx="86" cy="{y}" rx="8" ry="5" fill="{color}" opacity="0.5"/>')


# --- Beat: the round one with headphones -----------------------------------------------------------------------
def _beat():
    body, shade, extra = CYAN, "#2BB8C8", PINK
    c = FACE_INK
    faces = {
        "happy": (f'<ellipse cx="30" cy="22" rx="9" ry="12" fill="{c}"/><ellipse cx="70" cy="22" rx="9" ry="12" fill="{c}"/>'
                  '<circle cx="33" cy="18" r="3.5" fill="#FFFFFF"/><circle cx="73" cy="18" r="3.5" fill="#FFFFFF"/>'
                  + _stroke("M38 42 Q50 54 62 42", c, 5) + _cheeks()),
        "blink": (_stroke("M21 24 Q30 30 39 24", c, 5) + _stroke("M61 24 Q70 30 79 24", c, 5)
                  + _stroke("M40 44 Q50 52 60 44", c, 5) + _cheeks()),
        "sad": (f'<ellipse cx="30" cy="26" rx="8" ry="10" fill="{c}"/><ellipse cx="70" cy="26" rx="8" ry="10" fill="{c}"/>'
                '<circle cx="28" cy="30" r="2.8" fill="#FFFFFF"/><circle cx="68" cy="30" r="2.8" fill="#FFFFFF"/>'
                + _stroke("M19 12 Q29 11 39 4", c, 4) + _stroke("M81 12 Q71 11 61 4", c, 4)
                + '<path d="M20 37 Q14.5 45 20 49 Q25.5 45 20 37 Z" fill="#FFFFFF" stroke="#2F8FD0" stroke-width="1.6"/>'
                + _stroke("M41 51 Q50 44 59 51", c, 4.5) + _cheeks()),
    }
    return {
        "colors": (body, shade, extra),
        "parts": {
            "shadow": _shadow(),
            "body": Part(110, 90, '<rect x="2" y="2" width="106" height="86" rx="38" fill="url(#bt_b)"/>'
                         f'<rect x="30" y="6" width="50" height="10" rx="5" fill="{extra}" opacity="0.9"/>',
                         _grad("bt_b", body, shade, 0, 1)),
            "head": Part(150, 140, '<ellipse cx="75" cy="70" rx="73" ry="68" fill="url(#bt_h)"/>'
                         '<ellipse cx="52" cy="36" rx="22" ry="12" fill="#FFFFFF" opacity="0.35"/>',
                         _grad("bt_h", body, shade)),
            "hand": Part(34, 34, f'<circle cx="17" cy="17" r="16" fill="{shade}"/>'),
            "accessory": Part(180, 120, _stroke("M22 96 V80 A68 64 0 0 1 158 80 V96", extra, 12)
                              + f'<rect x="2" y="62" width="36" height="56" rx="17" fill="{extra}"/>'
                              f'<rect x="142" y="62" width="36" height="56" rx="17" fill="{extra}"/>'
                              '<rect x="10" y="74" width="10" height="32" rx="5" fill="#FFFFFF" opacity="0.35"/>'
                              '<path d="M78 26 L90 0 L102 26 Q90 31 78 26 Z" fill="#FFFFFF"/>'),
        },
        "faces": faces,
        "atts": {},
        "order": ["shadow", "hand_l", "hand_r", "body", "head", "face", "accessory"],
    }


# --- Comet: a five-pointed star trailing a tail ------------------------------------------------------------------
def _comet():
    body, shade, extra = GOLD, "#F08A24", VIOLET
    c = "#5A2A00"
    twinkle = '<path d="{}" fill="#FFFFFF"/>'
    faces = {
        "happy": (f'<circle cx="30" cy="22" r="11" fill="{c}"/><circle cx="70" cy="22" r="11" fill="{c}"/>'
                  + twinkle.format(_sparkle(33, 19, 6)) + twinkle.format(_sparkle(73, 19, 6))
                  + f'<path d="M34 38 Q50 41 66 38 Q64 56 50 56 Q36 56 34 38 Z" fill="{c}"/>'
                  f'<path d="M42 50 Q50 45 58 50 Q55 55 50 55 Q45 55 42 50 Z" fill="{PINK}"/>'),
        "blink": (_stroke("M20 26 L30 18 L40 26", c, 5) + _stroke("M60 26 L70 18 L80 26", c, 5)
                  + f'<path d="M34 38 Q50 41 66 38 Q64 56 50 56 Q36 56 34 38 Z" fill="{c}"/>'),
        "sad": (f'<circle cx="30" cy="26" r="9" fill="{c}"/><circle cx="70" cy="26" r="9" fill="{c}"/>'
                '<circle cx="32" cy="30" r="3" fill="#FFFFFF"/><circle cx="72" cy="30" r="3" fill="#FFFFFF"/>'
                + _stroke("M20 12 L38 8", c, 4) + _stroke("M80 12 L62 8", c, 4)
                + _stroke("M38 52 Q44 46 50 50 Q56 54 62 48", c, 4.5)),
    }
    tail = "".join(
        f'<path d="M{150 - k * 6} {78 + k * 12} Q{100 - k * 10} {44 + k * 24} 4 {14 + k * 34}" stroke="url(#cm_t{k})" '
        f'stroke-width="{22 - k * 6}" stroke-linecap="round" fill="none"/>' for k in range(3))
    tail_defs = "".join(
        f'<linearGradient id="cm_t{k}" x1="1" y1="0" x2="0" y2="0"><stop offset="0" stop-color="{col}" stop-opacity="0.95"/>'
        f'<stop offset="1" stop-color="{col}" stop-opacity="0"/></linearGradient>'
        for k, col in enumerate((PINK, extra, "#FFFFFF")))
    return {
        "colors": (body, shade, extra),
        "parts": {
            "shadow": _shadow(50, 0.35),
            "back": Part(200, 140, tail, tail_defs),
            # a small flame of a body, wide under the star and pointed at the bottom
            "body": Part(110, 90, '<path d="M8 6 Q55 -4 102 6 Q100 52 55 88 Q10 52 8 6 Z" fill="url(#cm_b)"/>'
                         f'<path d="M30 14 Q55 10 80 14 Q76 40 55 62 Q34 40 30 14 Z" fill="{PINK}" opacity="0.55"/>',
                         _grad("cm_b", shade, "#E0601C", 0, 1)),
            "head": Part(150, 140, f'<path d="{_star(75, 76, 70, 36)}" fill="url(#cm_h)" stroke="url(#cm_h)" '
                         'stroke-width="16" stroke-linejoin="round"/>'
                         f'<path d="{_star(75, 76, 40, 22)}" fill="#FFFFFF" opacity="0.18"/>',
                         _grad("cm_h", "#FFE27A", shade)),
            "hand": Part(34, 34, f'<path d="{_sparkle(17, 17, 16)}" fill="{shade}"/>'),
            "accessory": Part(180, 120, f'<g filter="url(#cm_g)"><path d="{_sparkle(26, 40, 14)}" fill="{extra}"/>'
                              f'<path d="{_sparkle(156, 22, 11)}" fill="#FFFFFF"/>'
                              f'<circle cx="150" cy="76" r="5" fill="{PINK}"/></g>', glow("cm_g", 3)),
        },
        "faces": faces,
        "atts": {"back": (-34, 30)},
        "order": ["shadow", "back", "hand_l", "hand_r", "body", "head", "face", "accessory"],
    }


# --- Fern: a leaf-drop sprout in a clay pot --------------------------------------------------------------------
def _fern():
    body, shade, extra = GREEN, "#2FA876", "#1F7A4D"
    clay, clay_dark = "#E98A5B", "#B5563A"
    c = "#14402B"
    lashes = _stroke("M19 16 L14 11", c, 3) + _stroke("M81 16 L86 11", c, 3)
    freckles = "".join(f'<circle cx="{x}" cy="{y}" r="2.2" fill="{extra}" opacity="0.7"/>'
                       for x, y in ((12, 38), (18, 42), (10, 44), (88, 38), (82, 42), (90, 44)))
    faces = {
        "happy": (f'<ellipse cx="30" cy="24" rx="7" ry="9" fill="{c}"/><ellipse cx="70" cy="24" rx="7" ry="9" fill="{c}"/>'
                  '<circle cx="32" cy="21" r="2.5" fill="#FFFFFF"/><circle cx="72" cy="21" r="2.5" fill="#FFFFFF"/>'
                  + lashes + _stroke("M42 42 Q46 47 50 42 Q54 47 58 42", c, 4) + freckles),
        "blink": (_stroke("M22 24 Q30 18 38 24", c, 4.5) + _stroke("M62 24 Q70 18 78 24", c, 4.5) + lashes
                  + _stroke("M42 42 Q46 47 50 42 Q54 47 58 42", c, 4) + freckles),
        "sad": (f'<ellipse cx="30" cy="28" rx="6" ry="7" fill="{c}"/><ellipse cx="70" cy="28" rx="6" ry="7" fill="{c}"/>'
                + _stroke("M20 18 Q30 12 38 16", c, 3.5) + _stroke("M80 18 Q70 12 62 16", c, 3.5)
                + _stroke("M42 50 Q50 43 58 50", c, 4) + freckles),
    }
    return {
        "colors": (body, shade, extra),
        "parts": {
            "shadow": _shadow(48, 0.4),
            # the pot stands in front of the plant
            "body": Part(110, 90, f'<path d="M14 22 H96 L86 86 Q55 92 24 86 Z" fill="url(#fn_b)"/>'
                         f'<rect x="4" y="4" width="102" height="24" rx="10" fill="{clay}"/>'
                         f'<rect x="10" y="8" width="40" height="6" rx="3" fill="#FFFFFF" opacity="0.3"/>'
                         f'<path d="M30 50 Q55 62 80 50" stroke="{clay_dark}" stroke-width="5" fill="none" opacity="0.6"/>',
                         _grad("fn_b", clay, clay_dark, 0, 1)),
            "head": Part(150, 140, '<path d="M75 2 C112 26 144 62 142 96 C140 124 110 138 75 138 C40 138 10 124 8 96 '
                         'C6 62 38 26 75 2 Z" fill="url(#fn_h)"/>'
                         f'<path d="M75 10 Q70 40 72 66" stroke="{extra}" stroke-width="4" fill="none" opacity="0.5" '
                         'stroke-linecap="round"/>'
                         '<ellipse cx="48" cy="52" rx="14" ry="22" fill="#FFFFFF" opacity="0.25" transform="rotate(25 48 52)"/>',
                         _grad("fn_h", "#7DF0BE", shade)),
            "hand": Part(34, 34, f'<path d="M3 31 Q4 6 31 3 Q30 28 3 31 Z" fill="{shade}"/>'
                         f'<path d="M5 29 L26 8" stroke="{extra}" stroke-width="2" opacity="0.6"/>'),
            "accessory": Part(180, 120, _stroke("M90 40 Q86 22 94 8", extra, 5)
                              + f'<path d="M92 20 Q70 2 54 14 Q70 32 92 20 Z" fill="{shade}"/>'
                              f'<path d="M94 12 Q112 -4 130 6 Q116 26 94 12 Z" fill="{body}"/>'),
        },
        "faces": faces,
        "atts": {"body": (0, -16), "face": (0, 8)},
        "order": ["shadow", "hand_l", "hand_r", "head", "face", "body", "accessory"],
    }


# --- Robo: a boxy robot with a screen for a face ----------------------------------------------------------------
def _robo():
    body, shade, extra = "#C9CCE8", "#8E93C2", CYAN
    led = f'fill="{extra}" filter="url(#rb_g)"'

    def screen(inner):
        return (f'<rect x="2" y="2" width="96" height="56" rx="14" fill="{INK}"/>'
                f'<rect x="2" y="2" width="96" height="56" rx="14" fill="none" stroke="{shade}" stroke-width="3"/>'
                + inner)
    dots = lambda ys: "".join(f'<rect x="{x - 3}" y="{y - 3}" width="6" height="6" rx="1.5" {led}/>'
                              for x, y in zip(range(34, 70, 8), ys))
    faces = {
        "happy": screen(f'<path d="M20 28 Q30 12 40 28" stroke="{extra}" stroke-width="6" fill="none" '
                        'stroke-linecap="round" filter="url(#rb_g)"/>'
                        f'<path d="M60 28 Q70 12 80 28" stroke="{extra}" stroke-width="6" fill="none" '
                        'stroke-linecap="round" filter="url(#rb_g)"/>' + dots((40, 45, 47, 45, 40))),
        "blink": screen(f'<rect x="20" y="22" width="20" height="5" rx="2.5" {led}/>'
                        f'<rect x="60" y="22" width="20" height="5" rx="2.5" {led}/>' + dots((42, 45, 46, 45, 42))),
        "sad": screen(f'<path d="M20 18 L40 26" stroke="{PINK}" stroke-width="6" stroke-linecap="round" filter="url(#rb_g)"/>'
                      f'<path d="M80 18 L60 26" stroke="{PINK}" stroke-width="6" stroke-linecap="round" filter="url(#rb_g)"/>'
                      + dots((48, 43, 41, 43, 48)).replace(extra, PINK)),
    }
    return {
        "colors": (body, shade, extra),
        "parts": {
            "shadow": _shadow(56, 0.45),
            "body": Part(110, 90, '<rect x="6" y="4" width="98" height="82" rx="14" fill="url(#rb_b)"/>'
                         f'<rect x="28" y="22" width="54" height="34" rx="8" fill="{INK}" opacity="0.7"/>'
                         f'<circle cx="42" cy="39" r="6" fill="{PINK}"/><circle cx="58" cy="39" r="6" fill="{GOLD}"/>'
                         f'<circle cx="72" cy="39" r="4" fill="{extra}"/>'
                         + "".join(f'<rect x="30" y="{64 + k * 7}" width="50" height="3" rx="1.5" fill="{shade}"/>'
                                   for k in range(2)),
                         _grad("rb_b", body, shade, 0, 1)),
            "head": Part(150, 140, f'<rect x="2" y="56" width="16" height="36" rx="6" fill="{shade}"/>'
                         f'<rect x="132" y="56" width="16" height="36" rx="6" fill="{shade}"/>'
                         '<rect x="12" y="10" width="126" height="122" rx="26" fill="url(#rb_h)"/>'
                         '<rect x="24" y="18" width="40" height="8" rx="4" fill="#FFFFFF" opacity="0.45"/>'
                         + "".join(f'<circle cx="{x}" cy="{y}" r="3" fill="{shade}"/>'
                                   for x, y in ((24, 120), (126, 120), (126, 22))),
                         _grad("rb_h", "#E4E6F7", shade)),
            "hand": Part(34, 34, f'<rect x="2" y="2" width="30" height="30" rx="8" fill="{shade}"/>'
                         f'<circle cx="17" cy="17" r="6" fill="{INK}" opacity="0.6"/>'),
            "accessory": Part(180, 120, f'<rect x="86" y="12" width="8" height="30" rx="4" fill="{shade}"/>'
                              f'<circle cx="90" cy="12" r="10" fill="{PINK}" filter="url(#rb_a)"/>', glow("rb_a", 4)),
        },
        "faces": faces,
        "face_defs": glow("rb_g", 1.6),
        "atts": {},
        "order": ["shadow", "hand_l", "hand_r", "body", "head", "face", "accessory"],
    }


# --- Boo: a ghost whose head and sheet are one shape -------------------------------------------------------------
def _ghost():
    body, shade, extra = "#F5F3FF", "#C4BEEB", PINK
    c = "#2A2160"
    faces = {
        "happy": (f'<ellipse cx="32" cy="22" rx="8" ry="13" fill="{c}"/><ellipse cx="68" cy="22" rx="8" ry="13" fill="{c}"/>'
                  '<ellipse cx="34" cy="16" rx="3" ry="4" fill="#FFFFFF"/><ellipse cx="70" cy="16" rx="3" ry="4" fill="#FFFFFF"/>'
                  f'<ellipse cx="50" cy="46" rx="7" ry="9" fill="{c}"/><ellipse cx="50" cy="50" rx="4" ry="4" fill="{extra}"/>'
                  + _cheeks(38)),
        "blink": (_stroke("M24 24 Q32 16 40 24", c, 5) + _stroke("M60 24 Q68 16 76 24", c, 5)
                  + f'<ellipse cx="50" cy="46" rx="5" ry="6" fill="{c}"/>' + _cheeks(38)),
        "sad": (f'<ellipse cx="32" cy="26" rx="7" ry="10" fill="{c}" transform="rotate(-12 32 26)"/>'
                f'<ellipse cx="68" cy="26" rx="7" ry="10" fill="{c}" transform="rotate(12 68 26)"/>'
                + _stroke("M38 50 Q44 44 50 48 Q56 52 62 46", c, 4)
                + '<path d="M22 40 Q17 48 22 52 Q27 48 22 40 Z" fill="#B9E6FF"/>'),
    }
    hem = "M4 0 H106 L108 70 Q99 88 90 72 Q81 88 72 72 Q63 88 55 72 Q47 88 38 72 Q29 88 20 72 Q11 88 2 70 Z"
    return {
        "colors": (body, shade, extra),
        "parts": {
            "shadow": _shadow(40, 0.25),
            "body": Part(110, 90, f'<path d="{hem}" fill="url(#gh_b)"/>',
                         f'<linearGradient id="gh_b" x1="0" y1="0" x2="0" y2="1"><stop offset="0.45" stop-color="{body}"/>'
                         f'<stop offset="1" stop-color="{shade}"/></linearGradient>'),
            "head": Part(150, 140, '<path d="M20 140 V76 A55 70 0 0 1 130 76 V140 Z" fill="url(#gh_h)"/>'
                         '<ellipse cx="52" cy="36" rx="18" ry="10" fill="#FFFFFF" opacity="0.7"/>',
                         f'<linearGradient id="gh_h" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#FFFFFF"/>'
                         f'<stop offset="1" stop-color="{body}"/></linearGradient>'),
            "hand": Part(34, 34, f'<ellipse cx="17" cy="19" rx="15" ry="11" fill="{body}" opacity="0.9"/>'),
            "accessory": Part(180, 120, f'<g transform="rotate(-18 130 50)"><path d="M130 50 L108 36 Q102 50 108 64 Z" '
                              f'fill="{extra}"/><path d="M130 50 L152 36 Q158 50 152 64 Z" fill="{extra}"/>'
                              f'<circle cx="130" cy="50" r="7" fill="#FF8DBA"/></g>'),
        },
        "faces": faces,
        "atts": {},
        "order": ["shadow", "hand_l", "hand_r", "body", "head", "face", "accessory"],
    }


CHARACTERS = {"Skin_Beat": _beat(), "Skin_Comet": _comet(), "Skin_Fern": _fern(), "Skin_Robo": _robo(),
              "Skin_Ghost": _ghost()}
FACES = ("happy", "blink", "sad")


def pictures(ch: dict) -> dict[str, str]:
    """Every image file of a character: name -> SVG text."""
    out = {f"{name}.svg": p.svg() for name, p in ch["parts"].items()}
    for kind, inner in ch["faces"].items():
        out[f"face_{kind}.svg"] = Part(100, 60, inner, ch.get("face_defs", "")).svg()
    return out


def attachments(ch: dict) -> dict:
    """The skeleton's default skin: slot -> attachment name -> placement."""
    def att(image, part_name, slot):
        p = ch["parts"][part_name] if part_name != "face" else Part(100, 60, "")
        x, y = ch["atts"].get(slot, (0, 10 if slot == "body" else 0))
        return {"image": image, "x": x, "y": y, "rotation": 0, "width": p.w, "height": p.h}

    skin = {}
    for slot in ch["order"]:
        if slot == "face":
            skin["face"] = {f"face_{k}": att(f"face_{k}.png", "face", "face") for k in FACES}
        elif slot in ("hand_l", "hand_r"):
            skin[slot] = {"hand": att("hand.png", "hand", slot)}
        else:
            skin[slot] = {slot: att(f"{slot}.png", slot, slot)}
    return skin


def slots(ch: dict) -> list[dict]:
    first = {"hand_l": "hand", "hand_r": "hand", "face": "face_happy"}
    return [{"name": s, "bone": SLOT_BONES[s], "attachment": first.get(s, s), "color": "FFFFFFFF"} for s in ch["order"]]


def figure_svg(ch: dict, size: int = 256, sad: bool = False, prefix: str = "") -> tuple[str, str]:
    """The whole figure standing, in a `size` square: (body, defs). Parts sit where the skeleton puts them, the
    root 20 units above the bottom. `prefix` keeps the ids apart when several figures share one picture."""
    s = size / 256
    face = "sad" if sad else "happy"
    body, defs = [], []
    skin = attachments(ch)
    for slot in ch["order"]:
        bx, by = BONES[SLOT_BONES[slot]]
        name = next(iter(skin[slot]))
        if slot == "face":
            name = f"face_{face}"
            part = Part(100, 60, ch["faces"][face], ch.get("face_defs", ""))
        else:
            part = ch["parts"]["hand" if slot in ("hand_l", "hand_r") else slot]
        a = skin[slot][name]
        left = 128 + bx + a["x"] - part.w / 2
        top = 236 - (by + a["y"]) - part.h / 2
        piece, piece_defs = part.body, part.defs
        if prefix:
            piece, piece_defs = (t.replace('id="', f'id="{prefix}').replace("url(#", f"url(#{prefix}")
                                 for t in (piece, piece_defs))
        body.append(f'<g transform="translate({left:g} {top:g})">{piece}</g>')
        if piece_defs not in defs:
            defs.append(piece_defs)
    return f'<g transform="scale({s:g})">{"".join(body)}</g>', "".join(defs)

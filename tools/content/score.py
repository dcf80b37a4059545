"""Reads a song score (content/songs/<slug>/score.txt) into a Score record.

A score is line based: `key value` settings, `inst`, `chords`, `phrase`, `pattern` and `section` lines.
Every musical token remembers the file and line it came from, so that a chart rule broken by a note can be
reported where the note was written. docs/content.md describes the notation.
"""
from __future__ import annotations

import re
from dataclasses import dataclass, field

from errors import ContentError

SCALES = {
    "major": [0, 2, 4, 5, 7, 9, 11],
    "minor": [0, 2, 3, 5, 7, 8, 10],
    "dorian": [0, 2, 3, 5, 7, 9, 10],
    "mixolydian": [0, 2, 4, 5, 7, 9, 10],
    "lydian": [0, 2, 4, 6, 7, 9, 11],
    "harmonic": [0, 2, 3, 5, 7, 8, 11],
}
NOTE_NAMES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
DURATIONS = {"w": 4.0, "h": 2.0, "q": 1.0, "e": 0.5, "s": 0.25, "t": 1.0 / 3.0}
CHORD_QUALITIES = {
    "": [0, 4, 7], "m": [0, 3, 7], "7": [0, 4, 7, 10], "m7": [0, 3, 7, 10], "maj7": [0, 4, 7, 11],
    "sus2": [0, 2, 7], "sus4": [0, 5, 7], "dim": [0, 3, 6], "add9": [0, 4, 7, 14], "m9": [0, 3, 7, 10, 14],
    "6": [0, 4, 7, 9], "m6": [0, 3, 7, 9], "9": [0, 4, 7, 10, 14], "5": [0, 7],
}
DRUMS = {
    "kick": 36, "snare": 38, "rim": 37, "clap": 39, "hat": 42, "phat": 44, "ohat": 46, "crash": 49,
    "ride": 51, "bell": 53, "tom1": 50, "tom2": 47, "tom3": 43, "shaker": 70, "tamb": 54, "cowbell": 56,
    "bongo": 60, "bongolo": 61, "conga": 63, "congalo": 64, "claves": 75, "wood": 76, "tri": 81, "splash": 55,
}
ROLES = ("lead", "counter", "keys", "pad", "bass", "drums")


@dataclass
class Where:
    path: str
    line: int

    def __str__(self) -> str:
        return f"{self.path}:{self.line}"


@dataclass
class Token:
    """One note or rest of a phrase, in beats relative to the phrase start."""
    beat: float
    length: float
    degree: int | None          # None: rest
    shift: int                  # semitone offset from accidentals and octave marks
    accent: bool = False
    swipe: bool = False
    ornament: bool = False      # heard but never charted
    where: Where | None = None


@dataclass
class Phrase:
    name: str
    tokens: list[Token]
    length: float
    where: Where


@dataclass
class Instrument:
    role: str
    program: int
    volume: int = 100
    pan: int = 64
    octave: int = 4
    bank: int = 0
    reverb: int = 40


@dataclass
class Section:
    name: str
    bars: int
    where: Where
    opts: dict[str, str] = field(default_factory=dict)
    stage: bool = False


@dataclass
class Score:
    path: str
    meta: dict[str, str] = field(default_factory=dict)
    meta_where: dict[str, Where] = field(default_factory=dict)
    instruments: dict[str, Instrument] = field(default_factory=dict)
    chords: dict[str, list[list[str]]] = field(default_factory=dict)
    phrases: dict[str, Phrase] = field(default_factory=dict)
    patterns: dict[str, dict[str, str]] = field(default_factory=dict)
    sections: list[Section] = field(default_factory=list)

    # Derived settings
    @property
    def tempo(self) -> float:
        return float(self.meta.get("tempo", "120"))

    @property
    def meter(self) -> int:
        return int(self.meta.get("meter", "4"))

    @property
    def tonic(self) -> int:
        name = self.meta.get("key", "C major").split()[0]
        pc = NOTE_NAMES[name[0].upper()]
        for ch in name[1:]:
            pc += 1 if ch == "#" else -1 if ch == "b" else 0
        return pc % 12

    @property
    def scale(self) -> list[int]:
        parts = self.meta.get("key", "C major").split()
        return SCALES[parts[1] if len(parts) > 1 else "major"]

    def where(self, key: str) -> Where:
        return self.meta_where.get(key, Where(self.path, 1))


TOKEN_RE = re.compile(r"^([!^_]*)(r|[1-7])([#b]?)([',]*)((?:[whqest]|\d+(?:\.\d+)?)\.?)?$")


def parse_duration(text: str, where: Where) -> float:
    dotted = text.endswith(".")
    core = text[:-1] if dotted else text
    if core in DURATIONS:
        value = DURATIONS[core]
    else:
        try:
            value = float(core)
        except ValueError:
            raise ContentError(where, f"unknown duration '{text}'")
    return value * (1.5 if dotted else 1.0)


def parse_phrase(name: str, body: str, where: Where) -> Phrase:
    tokens: list[Token] = []
    beat = 0.0
    length = 1.0
    for raw in body.replace("|", " ").split():
        m = TOKEN_RE.match(raw)
        if not m:
            raise ContentError(where, f"phrase '{name}': cannot read note '{raw}'")
        flags, deg, acc, octs, dur = m.groups()
        if dur:
            length = parse_duration(dur, where)
        shift = (1 if acc == "#" else -1 if acc == "b" else 0) + 12 * (octs.count("'") - octs.count(","))
        tokens.append(Token(beat, length, None if deg == "r" else int(deg), shift,
                            accent="!" in flags, swipe="^" in flags, ornament="_" in flags, where=where))
        beat += length
    return Phrase(name, tokens, beat, where)


def parse_chord(symbol: str, where: Where) -> tuple[int, list[int]]:
    m = re.match(r"^([A-G])([#b]?)(.*)$", symbol)
    if not m or m.group(3) not in CHORD_QUALITIES:
        raise ContentError(where, f"unknown chord '{symbol}'")
    root = NOTE_NAMES[m.group(1)] + (1 if m.group(2) == "#" else -1 if m.group(2) == "b" else 0)
    return root % 12, CHORD_QUALITIES[m.group(3)]


def parse_score(path: str, text: str) -> Score:
    score = Score(path)
    for number, raw in enumerate(text.splitlines(), start=1):
        # A '#' inside a note token is a sharp; a comment stands alone or follows " # ".
        if " # " in raw:
            line = raw.split(" # ", 1)[0].rstrip()
        elif raw.lstrip().startswith("#"):
            line = ""
        else:
            line = raw.rstrip()
        if not line.strip():
            continue
        where = Where(path, number)
        head, _, rest = line.strip().partition(" ")
        rest = rest.strip()
        if head == "inst":
            parts = rest.split()
            if len(parts) < 2 or parts[0] not in ROLES:
                raise ContentError(where, "inst needs a role (" + ", ".join(ROLES) + ") and a program")
            inst = Instrument(parts[0], int(parts[1]))
            for opt in parts[2:]:
                k, _, v = opt.partition("=")
                if k in ("volume", "vol"):
                    inst.volume = int(v)
                elif k == "pan":
                    inst.pan = int(v)
                elif k in ("oct", "octave"):
                    inst.octave = int(v)
                elif k == "bank":
                    inst.bank = int(v)
                elif k == "reverb":
                    inst.reverb = int(v)
                else:
                    raise ContentError(where, f"unknown instrument option '{k}'")
            score.instruments[inst.role] = inst
        elif head == "chords":
            name, _, body = rest.partition(":")
            bars = [bar.split(",") for bar in body.split()]
            for bar in bars:
                for sym in bar:
                    parse_chord(sym, where)
            score.chords[name.strip()] = bars
        elif head == "phrase":
            name, _, body = rest.partition(":")
            score.phrases[name.strip()] = parse_phrase(name.strip(), body, where)
        elif head == "pattern":
            name, _, body = rest.partition(":")
            lanes = {}
            for part in body.split():
                k, _, v = part.partition("=")
                if k not in DRUMS:
                    raise ContentError(where, f"unknown drum '{k}'")
                lanes[k] = v
            score.patterns[name.strip()] = lanes
        elif head == "section":
            parts = rest.split()
            if not parts:
                raise ContentError(where, "section needs a name")
            sec = Section(parts[0], 0, where)
            for opt in parts[1:]:
                if opt == "stage":
                    sec.stage = True
                    continue
                k, _, v = opt.partition("=")
                if k == "bars":
                    sec.bars = int(v)
                else:
                    sec.opts[k] = v
            if sec.bars <= 0:
                raise ContentError(where, "section needs bars=N")
            score.sections.append(sec)
        else:
            score.meta[head] = rest
            score.meta_where[head] = where
    check_references(score)
    return score


def check_references(score: Score) -> None:
    for key in ("id", "title", "author", "tempo", "key"):
        if key not in score.meta:
            raise ContentError(Where(score.path, 1), f"score has no '{key}'")
    for sec in score.sections:
        if "chords" in sec.opts and sec.opts["chords"] not in score.chords:
            raise ContentError(sec.where, f"no chords named '{sec.opts['chords']}'")
        for role in ("lead", "counter"):
            for name in filter(None, sec.opts.get(role, "").split(",")):
                if name.split("@")[0] not in score.phrases:
                    raise ContentError(sec.where, f"no phrase named '{name}'")
        for name in filter(None, (sec.opts.get("drums", "") + "," + sec.opts.get("fill", "")).split(",")):
            if name not in score.patterns:
                raise ContentError(sec.where, f"no drum pattern named '{name}'")
        for role in ("lead", "counter", "keys", "pad", "bass"):
            if sec.opts.get(role) and role not in score.instruments:
                raise ContentError(sec.where, f"section uses '{role}' but the score has no 'inst {role}'")

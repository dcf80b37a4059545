"""Turns a Score into timed notes for every part, and writes them as a Standard MIDI File.

All times are in beats from the start of the audio; `Arrangement.seconds` converts. The lead notes keep the
token they came from (accent, swipe, ornament, source line), which the chart maker reads.
"""
from __future__ import annotations

import struct
from dataclasses import dataclass, field

from errors import ContentError
from score import DRUMS, Score, Section, Token, Where, parse_chord

PPQ = 480
CHANNELS = {"lead": 0, "counter": 1, "keys": 2, "pad": 3, "bass": 4, "drums": 9}


@dataclass
class Note:
    beat: float
    length: float
    pitch: int
    velocity: int
    role: str
    token: Token | None = None
    section: int = 0


@dataclass
class Arrangement:
    score: Score
    notes: list[Note] = field(default_factory=list)
    section_starts: list[float] = field(default_factory=list)   # beat of each section start
    total_beats: float = 0.0

    def seconds(self, beat: float) -> float:
        return beat * 60.0 / self.score.tempo

    @property
    def duration(self) -> float:
        """Length of the audio in seconds: the written bars and a tail for the last chord to ring."""
        return self.seconds(self.total_beats) + 2.5

    def part(self, role: str) -> list[Note]:
        return sorted((n for n in self.notes if n.role == role), key=lambda n: (n.beat, n.pitch))


def swing_beat(beat: float, swing: float) -> float:
    """Moves off-beat eighths later: swing 0.5 is straight, 0.62 a soft shuffle."""
    whole = int(beat + 1e-9)
    frac = beat - whole
    if abs(frac - 0.5) < 1e-6:
        return whole + swing
    if abs(frac - 0.75) < 1e-6 and swing != 0.5:
        return whole + swing + (1.0 - swing) / 2.0
    if abs(frac - 0.25) < 1e-6 and swing != 0.5:
        return whole + swing / 2.0
    return beat


def voice(root: int, intervals: list[int], center: int, previous: list[int] | None) -> list[int]:
    """Chord tones placed near `center`, as close as possible to the previous voicing."""
    tones = sorted({(root + i) % 12 for i in intervals})
    best = None
    for inversion in range(len(tones)):
        order = tones[inversion:] + tones[:inversion]
        chord = []
        base = center - 7
        for pc in order:
            p = base + ((pc - base) % 12)
            while chord and p <= chord[-1]:
                p += 12
            chord.append(p)
        cost = abs(sum(chord) / len(chord) - center) * 0.5
        if previous:
            cost += sum(min(abs(p - q) for q in previous) for p in chord)
        if best is None or cost < best[0]:
            best = (cost, chord)
    return best[1]


class Arranger:
    def __init__(self, score: Score):
        self.s = score
        self.a = Arrangement(score)
        self.swing = float(score.meta.get("swing", "0.5"))
        self.prev_voicing: dict[str, list[int] | None] = {"keys": None, "pad": None}

    def add(self, role, beat, length, pitch, vel, token=None, section=0):
        vel = max(1, min(127, int(vel)))
        start = swing_beat(beat, self.swing)
        end = swing_beat(beat + length, self.swing)
        self.a.notes.append(Note(start, max(0.05, end - start), pitch, vel, role, token, section))

    def run(self) -> Arrangement:
        beat = 0.0
        meter = self.s.meter
        for index, sec in enumerate(self.s.sections):
            self.a.section_starts.append(beat)
            self.section(index, sec, beat)
            beat += sec.bars * meter
        self.a.total_beats = beat
        self.merge_drum_hits()
        return self.a

    def merge_drum_hits(self) -> None:
        """One hit of a drum at a time: a section's crash on a beat its pattern already crashes on would strike the
        same cymbal twice (twice as loud); the loudest and longest of the two stays."""
        kept: dict[tuple[float, int], Note] = {}
        others = []
        for n in self.a.notes:
            if n.role != "drums":
                others.append(n)
                continue
            key = (round(n.beat, 6), n.pitch)
            if key in kept:
                first = kept[key]
                first.velocity, first.length = max(first.velocity, n.velocity), max(first.length, n.length)
            else:
                kept[key] = n
        self.a.notes = others + list(kept.values())

    # --- one section ---------------------------------------------------------------------------------------
    def section(self, index: int, sec: Section, start: float) -> None:
        meter = self.s.meter
        dyn = float(sec.opts.get("dyn", "1.0"))
        chords = self.chord_timeline(sec, start)
        if sec.opts.get("lead"):
            self.melody("lead", sec, start, dyn, index)
        if sec.opts.get("counter"):
            self.melody("counter", sec, start, dyn, index)
        for role in ("bass", "keys", "pad"):
            style = sec.opts.get(role)
            if style:
                for (cb, cl, root, ivs) in chords:
                    getattr(self, "style_" + role)(style, sec, cb, cl, root, ivs, dyn, index)
        if sec.opts.get("drums"):
            names = sec.opts["drums"].split(",")
            fill = sec.opts.get("fill")
            for bar in range(sec.bars):
                name = names[bar % len(names)]
                if fill and bar == sec.bars - 1:
                    name = fill
                self.drum_bar(self.s.patterns[name], start + bar * meter, dyn, index)
        if sec.opts.get("crash", "") == "yes":
            self.add("drums", start, 1, DRUMS["crash"], 100 * dyn, section=index)
        if sec.opts.get("end", "") == "yes" and chords:
            # a last chord on the downbeat after the section, left to ring in the tail
            cb, cl, root, ivs = chords[0]
            end = start + sec.bars * meter
            for role in ("keys", "pad"):
                if role in self.s.instruments:
                    for p in voice(root, ivs, 60, None):
                        self.add(role, end, 4, p, 80 * dyn, section=index)
            if "bass" in self.s.instruments:
                self.add("bass", end, 4, self.bass_pitch(root), 95 * dyn, section=index)
            if "drums" in self.s.instruments:
                self.add("drums", end, 1, DRUMS["crash"], 100 * dyn, section=index)
                self.add("drums", end, 1, DRUMS["kick"], 100 * dyn, section=index)

    def chord_timeline(self, sec: Section, start: float):
        if "chords" not in sec.opts:
            return []
        bars = self.s.chords[sec.opts["chords"]]
        meter = self.s.meter
        out = []
        for bar in range(sec.bars):
            symbols = bars[bar % len(bars)]
            span = meter / len(symbols)
            for k, sym in enumerate(symbols):
                root, ivs = parse_chord(sym, sec.where)
                out.append((start + bar * meter + k * span, span, root, ivs))
        return out

    # --- melody ---------------------------------------------------------------------------------------------
    def pitch_of(self, degree: int, shift: int, octave: int) -> int:
        scale = self.s.scale
        d = degree - 1
        return 12 * (octave + 1) + self.s.tonic + scale[d % 7] + 12 * (d // 7) + shift

    def melody(self, role: str, sec: Section, start: float, dyn: float, index: int) -> None:
        inst = self.s.instruments[role]
        names = sec.opts[role].split(",")
        end = start + sec.bars * self.s.meter
        pos = start
        k = 0
        while pos < end - 1e-6:
            name, _, octs = names[k % len(names)].partition("@")
            phrase = self.s.phrases[name]
            if phrase.length <= 0:
                raise ContentError(phrase.where, f"phrase '{name}' is empty")
            octave = inst.octave + (int(octs) if octs else 0)
            for tok in phrase.tokens:
                b = pos + tok.beat
                if tok.degree is None or b >= end - 1e-6:
                    continue
                length = min(tok.length, end - b)
                vel = (100 if tok.accent or tok.swipe else 84 if tok.ornament else 92) * dyn
                if abs((b - start) % 1.0) < 1e-6:
                    vel += 6
                # a sustained sound needs room to fall away before the next note, or a new note is only a
                # change of pitch and its tile has no attack to meet: up to 60 ms, at most a quarter of the note
                gap = max(0.05 * length, min(0.25 * length, 0.06 * self.s.tempo / 60.0))
                self.add(role, b, length - gap, self.pitch_of(tok.degree, tok.shift, octave), vel,
                         tok if role == "lead" else None, index)
            pos += phrase.length
            k += 1

    # --- accompaniment --------------------------------------------------------------------------------------
    def bass_pitch(self, root: int) -> int:
        octave = self.s.instruments["bass"].octave
        return 12 * (octave + 1) + root

    def style_bass(self, style, sec, cb, cl, root, ivs, dyn, index):
        r = self.bass_pitch(root)
        fifth = r + 7
        third = r + ivs[1] if len(ivs) > 1 else r + 4
        v = 96 * dyn
        if style == "whole":
            self.add("bass", cb, cl * 0.95, r, v, section=index)
        elif style == "half":
            for k in range(int(cl / 2) or 1):
                self.add("bass", cb + 2 * k, min(2, cl) * 0.9, r, v, section=index)
        elif style == "quarter":
            for k in range(int(cl)):
                self.add("bass", cb + k, 0.85, r, v - (0 if k % 2 == 0 else 8), section=index)
        elif style == "eighth":
            for k in range(int(cl * 2)):
                self.add("bass", cb + k * 0.5, 0.45, r, v - (0 if k % 2 == 0 else 12), section=index)
        elif style == "octave":
            for k in range(int(cl * 2)):
                self.add("bass", cb + k * 0.5, 0.45, r + (12 if k % 2 else 0), v - (0 if k % 2 == 0 else 10),
                         section=index)
        elif style == "pump":
            for off, ln in ((0, 1.0), (1.5, 0.5), (2.0, 1.0), (3.5, 0.5)):
                if off < cl:
                    self.add("bass", cb + off, ln * 0.9, r, v if off in (0, 2.0) else v - 14, section=index)
        elif style == "walk":
            steps = [r, third, fifth, r + 12 - 1 if cl >= 4 else fifth]
            for k in range(int(cl)):
                self.add("bass", cb + k, 0.9, steps[k % 4], v - (0 if k == 0 else 10), section=index)
        elif style == "fifth":
            for k in range(int(cl)):
                self.add("bass", cb + k, 0.8, r if k % 2 == 0 else fifth, v - (0 if k % 2 == 0 else 10),
                         section=index)
        elif style == "reggae":
            self.add("bass", cb, 1.4, r, v, section=index)
            if cl >= 4:
                self.add("bass", cb + 1.5, 0.4, r, v - 15, section=index)
                self.add("bass", cb + 2.5, 0.9, fifth, v - 8, section=index)
                self.add("bass", cb + 3.5, 0.4, third, v - 15, section=index)
        elif style == "waltz":
            for k in range(max(1, int(cl // 3))):
                self.add("bass", cb + 3 * k, 0.9, r if k % 2 == 0 else fifth, v, section=index)
        elif style == "dnb":
            for off, ln, p in ((0, 1.2, r), (1.5, 0.4, r), (2.5, 1.0, fifth - 12 if fifth - 12 > 24 else r)):
                if off < cl:
                    self.add("bass", cb + off, ln, p, v if off == 0 else v - 10, section=index)
        else:
            raise ContentError(sec.where, f"unknown bass style '{style}'")

    def chord_notes(self, role, root, ivs, center=60):
        notes = voice(root, ivs, center, self.prev_voicing.get(role))
        self.prev_voicing[role] = notes
        return notes

    def style_keys(self, style, sec, cb, cl, root, ivs, dyn, index):
        v = 72 * dyn
        chord = self.chord_notes("keys", root, ivs)
        if style == "block":
            for p in chord:
                self.add("keys", cb, cl * 0.95, p, v, section=index)
        elif style == "halves":
            for k in range(max(1, int(cl / 2))):
                for p in chord:
                    self.add("keys", cb + 2 * k, 1.9, p, v - k * 4, section=index)
        elif style == "stab":
            for k in range(int(cl)):
                for p in chord:
                    self.add("keys", cb + k + 0.5, 0.3, p, v, section=index)
        elif style == "pulse":
            for k in range(int(cl * 2)):
                for p in chord:
                    self.add("keys", cb + k * 0.5, 0.35, p, v - (0 if k % 2 == 0 else 10), section=index)
        elif style in ("arp", "arp16"):
            step = 0.5 if style == "arp" else 0.25
            seq = chord + [chord[0] + 12] + chord[1:][::-1]
            for k in range(int(cl / step)):
                self.add("keys", cb + k * step, step * 0.9, seq[k % len(seq)], v - (k % 2) * 8, section=index)
        elif style == "broken":
            seq = [chord[0] - 12, chord[-1], chord[1], chord[-1]]
            for k in range(int(cl * 2)):
                self.add("keys", cb + k * 0.5, 0.9, seq[k % 4], v - (k % 2) * 8, section=index)
        elif style == "comp":
            for off, ln in ((0, 1.2), (1.5, 0.4), (2.5, 1.0)):
                if off < cl:
                    for p in chord:
                        self.add("keys", cb + off, ln, p, v - (8 if off else 0), section=index)
        elif style == "waltz":
            for k in range(1, int(cl)):
                for p in chord:
                    self.add("keys", cb + k, 0.6, p, v - 6, section=index)
        elif style == "skank":
            for k in range(int(cl)):
                for p in chord:
                    self.add("keys", cb + k + 0.5, 0.22, p + 12, v, section=index)
        else:
            raise ContentError(sec.where, f"unknown keys style '{style}'")

    def style_pad(self, style, sec, cb, cl, root, ivs, dyn, index):
        v = 64 * dyn
        chord = self.chord_notes("pad", root, ivs, 64)
        if style == "whole":
            for p in chord:
                self.add("pad", cb, cl * 0.98, p, v, section=index)
        elif style == "swell":
            for p in chord:
                self.add("pad", cb, cl * 0.98, p, v + 8, section=index)
            self.add("pad", cb, cl * 0.98, chord[0] - 12, v, section=index)
        else:
            raise ContentError(sec.where, f"unknown pad style '{style}'")

    def drum_bar(self, pattern: dict[str, str], start: float, dyn: float, index: int) -> None:
        for drum, steps in pattern.items():
            n = len(steps)
            if n == 0:
                continue
            step = self.s.meter / n
            for k, ch in enumerate(steps):
                if ch == ".":
                    continue
                vel = {"x": 96, "X": 118, "o": 58}.get(ch, 90) * dyn
                self.add("drums", start + k * step, min(step, 0.25), DRUMS[drum], vel, section=index)


def arrange(score: Score) -> Arrangement:
    return Arranger(score).run()


# --- MIDI ----------------------------------------------------------------------------------------------------
def _varlen(value: int) -> bytes:
    out = [value & 0x7F]
    value >>= 7
    while value:
        out.append(0x80 | (value & 0x7F))
        value >>= 7
    return bytes(reversed(out))


def midi_bytes(arr: Arrangement, early: dict | None = None, lead_in: float = 0.0) -> bytes:
    """A format-0 MIDI file of the arrangement: one tempo, one program per part.

    `early` gives, by (role, pitch, velocity), how many seconds a sound takes from its note-on to the attack one
    hears; such notes are played that much sooner, so that what one hears falls on the beat. `lead_in` beats of
    silence come first (the renderer cuts them off), so that a note on the first beat can be played sooner too."""
    s = arr.score
    early = early or {}
    ticks_a_second = s.tempo / 60.0 * PPQ
    first = int(round(lead_in * PPQ))
    events: list[tuple[int, int, bytes]] = []   # (tick, order, data)
    tempo_us = int(round(60_000_000 / s.tempo))
    events.append((0, 0, b"\xff\x51\x03" + tempo_us.to_bytes(3, "big")))
    for role, inst in s.instruments.items():
        ch = CHANNELS[role]
        if role != "drums":
            events.append((0, 1, bytes([0xB0 | ch, 0, inst.bank])))
        else:
            events.append((0, 1, bytes([0xB0 | ch, 0, 128 if inst.bank == 0 else inst.bank])))
        events.append((0, 1, bytes([0xB0 | ch, 7, max(0, min(127, inst.volume))])))
        events.append((0, 1, bytes([0xB0 | ch, 10, inst.pan])))
        events.append((0, 1, bytes([0xB0 | ch, 91, inst.reverb])))
        events.append((0, 1, bytes([0xB0 | ch, 93, 12])))
        events.append((0, 2, bytes([0xC0 | ch, inst.program])))
    for n in arr.notes:
        if n.role not in s.instruments:
            continue
        ch = CHANNELS[n.role]
        sooner = int(round(early.get((n.role, n.pitch, n.velocity), 0.0) * ticks_a_second))
        on = max(0, first + int(round(n.beat * PPQ)) - sooner)
        off = first + int(round((n.beat + n.length) * PPQ)) - sooner
        events.append((on, 4, bytes([0x90 | ch, n.pitch, n.velocity])))
        events.append((max(on + 1, off), 3, bytes([0x80 | ch, n.pitch, 0])))
    # Every note is released before the end of the track, or a sustaining sound would ring for ever.
    end = first + int(round((arr.total_beats + arr.score.tempo / 60.0 * 2.5) * PPQ))
    events = [(min(tick, end - PPQ // 4) if order == 3 else tick, order, data) for tick, order, data in events]
    events.append((end, 9, b"\xff\x2f\x00"))
    events.sort(key=lambda e: (e[0], e[1]))
    track = bytearray()
    last = 0
    for tick, _, data in events:
        track += _varlen(tick - last) + data
        last = tick
    header = b"MThd" + struct.pack(">IHHH", 6, 0, 1, PPQ)
    return header + b"MTrk" + struct.pack(">I", len(track)) + bytes(track)


def probe(arr: Arrangement, sounds: list[tuple[str, int, int]], spacing: float) -> tuple[Arrangement, list[float]]:
    """The arrangement's instruments playing each (role, pitch, velocity) once on its own, `spacing` seconds
    apart; returns it with the time (s) of each note-on."""
    step = max(1, round(spacing * arr.score.tempo / 60.0 * PPQ)) / PPQ
    out = Arrangement(arr.score)
    for k, (role, pitch, velocity) in enumerate(sounds):
        out.notes.append(Note((k + 1) * step, step / 2, pitch, velocity, role))
    out.total_beats = (len(sounds) + 2) * step
    return out, [out.seconds((k + 1) * step) for k in range(len(sounds))]

"""Sound effects, synthesised from the text recipes in content/sounds/sounds.txt.

A recipe line is `<table field> <file name> key=value ...`; the keys are listed in docs/content.md. The
result is a 44.1 kHz mono 16-bit WAV, peak-normalised to the recipe's volume.
"""
from __future__ import annotations

import hashlib
import json
import math
import os
import random
import struct
import wave
from dataclasses import dataclass

from errors import ContentError

RATE = 44100
GENERAL = ["_popupOpen", "_popupClose", "_otherClickButton", "_loadingScreen", "_homeTabsClick", "_homePlayButton",
           "_starI", "_starII", "_starIII", "_resultScoreCount", "_resultBestScore", "_goldVoice", "_platinumVoice",
           "_diamondVoice", "_diamondPerfectVoice", "_levelUp", "_revive", "_tuneBoxFall", "_tuneBoxFly",
           "_tuneBoxOpen", "_tuneBoxTick"]
IN_GAME = ["_streak1", "_streak2", "_streak3", "_streak4", "_streakLoss", "_stageClear", "_swipeSmooth", "_allClear",
           "_perfectClear"]


@dataclass
class Sound:
    field: str
    name: str
    opts: dict
    where: str


def collect(path: str) -> list[Sound]:
    rel = os.path.join("content", "sounds", os.path.basename(path))
    sounds = []
    with open(path) as f:
        for number, line in enumerate(f, start=1):
            line = line.strip()
            if not line or line.startswith("#"):
                continue
            parts = line.split()
            opts = {}
            for p in parts[2:]:
                k, _, v = p.partition("=")
                opts[k] = v
            sounds.append(Sound(parts[0], parts[1], opts, f"{rel}:{number}"))
    fields = [s.field for s in sounds]
    for needed in GENERAL + IN_GAME:
        if needed not in fields:
            raise ContentError(rel, f"no sound for {needed}")
    return sounds


def table_json(sounds: list[Sound], path: str) -> bytes:
    by_field = {s.field: "Sounds/" + s.name + ".wav" for s in sounds}
    doc = {"SoundFXGeneral": {f: by_field[f] for f in GENERAL}, "SoundFXInGameConfig": {f: by_field[f] for f in IN_GAME}}
    return (json.dumps(doc, indent=2) + "\n").encode()


def _osc(wave_kind: str, phase: float, rnd) -> float:
    x = phase % 1.0
    if wave_kind == "sine":
        return math.sin(2 * math.pi * x)
    if wave_kind == "tri":
        return 4 * abs(x - 0.5) - 1
    if wave_kind == "square":
        return 0.6 if x < 0.5 else -0.6
    if wave_kind == "saw":
        return 2 * x - 1
    if wave_kind == "noise":
        return rnd.uniform(-1, 1)
    raise ValueError(wave_kind)


def synth(opts: dict) -> list[float]:
    rnd = random.Random(1)
    notes = [float(n) for n in opts.get("notes", "72").split(",")]
    step = float(opts.get("step", "0.08"))
    length = float(opts.get("len", "0.25"))
    kind = opts.get("wave", "sine")
    decay = float(opts.get("decay", "8"))
    attack = float(opts.get("attack", "0.004"))
    sweep = float(opts.get("sweep", "0"))
    chord = opts.get("chord") == "yes"
    shimmer = float(opts.get("shimmer", "0"))
    lowpass = float(opts.get("lowpass", "0"))
    total = (0 if chord else step * (len(notes) - 1)) + length
    echo = opts.get("echo")
    if echo:
        total += float(echo.split(":")[0]) * 3
    out = [0.0] * int(total * RATE + 1)
    for k, n in enumerate(notes):
        start = int((0 if chord else k * step) * RATE)
        phase = phase2 = 0.0
        count = int(length * RATE)
        for i in range(count):
            t = i / RATE
            pitch = n + sweep * t / length
            f = 440.0 * 2 ** ((pitch - 69) / 12)
            phase += f / RATE
            env = min(1.0, t / attack) * math.exp(-decay * t)
            if t > length - 0.01:
                env *= max(0.0, (length - t) / 0.01)
            if kind == "bell":
                phase2 += f * 3.5 / RATE
                v = math.sin(2 * math.pi * phase + 1.6 * math.exp(-6 * t) * math.sin(2 * math.pi * phase2))
            elif kind == "pluck":
                v = 0.6 * math.sin(2 * math.pi * phase) + 0.3 * math.sin(4 * math.pi * phase) * math.exp(-12 * t) \
                    + 0.15 * math.sin(6 * math.pi * phase) * math.exp(-20 * t)
            else:
                v = _osc(kind, phase, rnd)
            if shimmer:
                v += shimmer * math.sin(2 * math.pi * phase * 2.003)
            if start + i < len(out):
                out[start + i] += v * env
    if lowpass:
        a = math.exp(-2 * math.pi * lowpass / RATE)
        y = 0.0
        for i, v in enumerate(out):
            y = (1 - a) * v + a * y
            out[i] = y
    if echo:
        delay, fb = echo.split(":")
        d, g = int(float(delay) * RATE), float(fb)
        for i in range(d, len(out)):
            out[i] += out[i - d] * g
    peak = max(1e-9, max(abs(v) for v in out))
    vol = float(opts.get("vol", "0.7"))
    return [v / peak * vol for v in out]


def render(sound: Sound, cache: str) -> str:
    key = hashlib.sha256((json.dumps(sound.opts, sort_keys=True) + open(__file__).read()).encode()).hexdigest()[:24]
    out = os.path.join(cache, "sounds", f"{sound.name}-{key}.wav")
    if os.path.exists(out):
        return out
    os.makedirs(os.path.dirname(out), exist_ok=True)
    samples = synth(sound.opts)
    tmp = out + f".{os.getpid()}.tmp"
    with wave.open(tmp, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(max(-1, min(1, v)) * 32000)) for v in samples))
    os.replace(tmp, out)
    return out

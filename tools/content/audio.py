"""Renders an arrangement to MP3 at an even loudness, cuts a preview, and measures the result.

FluidSynth plays the MIDI file through the General MIDI sound font; sox trims; a look-ahead limiter sets the gain
and holds the peaks; LAME encodes. Every figure in the report is measured on the MP3 decoded again, which is what
the game plays.
"""
from __future__ import annotations

import array
import math
import operator
import os
import re
import subprocess
import wave
from itertools import chain, repeat

SOUND_FONT = "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3"
RATE = 44100
TARGET_RMS = -17.0      # dBFS, whole-song RMS of every song
PEAK_CEILING = -2.0     # dBFS before encoding; the MP3 then stays below -1 dBFS
LAME_SONG = ["-V", "4", "-q", "2", "--noreplaygain"]
LAME_PREVIEW = ["-V", "6", "-q", "2", "--noreplaygain"]


def run(cmd: list[str], timeout: float = 120) -> str:
    done = subprocess.run(cmd, capture_output=True, text=True, timeout=timeout)
    if done.returncode != 0:
        raise RuntimeError(f"{cmd[0]} failed: {done.stderr.strip()[-400:]}")
    return done.stderr + done.stdout


def stats(path: str) -> dict[str, float]:
    out = run(["sox", path, "-n", "stats"])
    values = {}
    for key, name in (("Pk lev dB", "peak"), ("RMS lev dB", "rms"), ("Length s", "length")):
        m = re.search(re.escape(key) + r"\s+(-?[\d.]+|-inf)", out)
        values[name] = float(m.group(1)) if m and m.group(1) != "-inf" else -120.0
    return values


class Limiter:
    """A look-ahead peak limiter over a whole 16-bit file.

    The file is at hand, so the gain starts to fall `attack` seconds before a peak instead of the sound being
    delayed: nothing moves in time. It recovers over `release` seconds (time constant). The gain is held
    over blocks of 16 frames (0.36 ms), far finer than any ear, so that only the block loop runs in Python and
    the work per sample stays in the built-in iterators.

    A scaled sample is rounded down and held to the 16-bit range, and a block's energy is its whole-number
    RMS squared times its sample count: the figures the limiter was tuned with."""

    BLOCK = 16

    def __init__(self, source: str, attack: float = 0.002, release: float = 0.12):
        with wave.open(source) as w:
            self.channels, self.rate = w.getnchannels(), w.getframerate()
            if w.getsampwidth() != 2:
                raise RuntimeError(f"{source}: expected 16-bit samples")
            self.frames = w.getnframes()
            self.samples = samples_of(w.readframes(self.frames))
        step = self.BLOCK * self.channels
        n = len(self.samples)
        self.step = step
        self.starts = range(0, n, step)
        blocks = list(map(self.samples.__getitem__, map(slice, self.starts, range(step, n + step, step))))
        self.highs = list(map(max, blocks))
        self.lows = list(map(min, blocks))
        self.peaks = [max(h, -lo) for h, lo in zip(self.highs, self.lows)]
        self.energy = []
        for block in blocks:
            count = len(block)
            rms = int(math.sqrt(sum(map(operator.mul, block, block)) / count))
            self.energy.append(rms * rms * count)
        self.attack_blocks = max(1, int(attack * self.rate / self.BLOCK))
        self.release_coef = 1.0 - math.exp(-self.BLOCK / (release * self.rate))

    def gains(self, gain_db: float, ceiling_db: float) -> list[float]:
        scale = 10 ** (gain_db / 20)
        ceiling = 32767 * 10 ** (ceiling_db / 20)
        need = [ceiling / (p * scale) if p * scale > ceiling else 1.0 for p in self.peaks]
        # look-ahead: a straight ramp down to each reduction, reaching it as the peak arrives
        ramp, nxt = 1.0 / self.attack_blocks, 1.0
        for i in range(len(need) - 1, -1, -1):
            nxt = min(need[i], nxt + ramp)
            need[i] = nxt
        # release: recover towards unity, never above what the coming peaks allow
        g = 1.0
        for i, n in enumerate(need):
            g = min(n, g + (1.0 - g) * self.release_coef)
            need[i] = g * scale
        return need

    def rms_db(self, gain_db: float, ceiling_db: float) -> float:
        total = sum(g * g * e for g, e in zip(self.gains(gain_db, ceiling_db), self.energy))
        return db(math.sqrt(total / max(1, self.frames * self.channels)) / 32768)

    def scaled(self, gains: list[float]) -> array.array:
        """The samples times each block's gain, rounded down, held to the 16-bit range."""
        lo, hi = -32768.0, 32767.0
        over = [b for b, k in enumerate(gains) if self.highs[b] * k > hi or self.lows[b] * k < lo]
        fast = list(gains)
        for b in over:
            fast[b] = 0.0       # done below, sample by sample
        per_sample = chain.from_iterable(map(repeat, fast, repeat(self.step)))
        out = array.array("h", map(math.floor, map(operator.mul, self.samples, per_sample)))
        for b in over:
            i, k = self.starts[b], gains[b]
            block = self.samples[i:i + self.step]
            out[i:i + len(block)] = array.array("h", (math.floor(min(max(v * k, lo), hi)) for v in block))
        return out

    def write(self, target: str, gain_db: float, ceiling_db: float) -> None:
        out = self.scaled(self.gains(gain_db, ceiling_db))
        with wave.open(target, "wb") as w:
            w.setnchannels(self.channels)
            w.setsampwidth(2)
            w.setframerate(self.rate)
            w.writeframes(out.tobytes() if _LITTLE else _swapped(out))


def render_midi(midi_path: str, out_wav: str) -> None:
    """FluidSynth renders a MIDI file with the General MIDI sound font, events to the 64-frame block."""
    run(["fluidsynth", "-ni", "-q", "-F", out_wav, "-r", str(RATE), "-g", "0.45", "-o", "synth.polyphony=256",
         SOUND_FONT, midi_path])


def render_song(midi_path: str, duration: float, work: str, out_mp3: str, skip: float = 0.0) -> dict[str, float]:
    """MIDI to a normalised MP3 of exactly `duration` seconds from `skip` seconds in (with a fade over the last
    two)."""
    raw = os.path.join(work, "raw.wav")
    render_midi(midi_path, raw)
    cut = os.path.join(work, "cut.wav")
    run(["sox", "-R", raw, cut, "trim", f"{round(skip * RATE)}s", f"{round(duration * RATE)}s", "fade", "t", "0",
         f"{duration:.3f}", "2.0"])
    final = os.path.join(work, "final.wav")
    limiter = Limiter(cut)
    gain = TARGET_RMS - limiter.rms_db(0.0, 0.0)
    ceiling = PEAK_CEILING
    for _ in range(4):
        # limiting takes a little off the RMS: bring it back by raising the gain before limiting again
        for _ in range(8):
            missing = TARGET_RMS - limiter.rms_db(gain, ceiling)
            if abs(missing) < 0.02:
                break
            gain += missing
        limiter.write(final, gain, ceiling)
        run(["lame", "--quiet", *LAME_SONG, final, out_mp3])
        result = measure(out_mp3, work)
        # the encoder can overshoot a sharp transient; measured on the decoded file, take it back under -1 dBFS
        if result["peak"] <= -1.2:
            break
        ceiling -= result["peak"] + 1.3
    return result


def render_preview(song_mp3_wav: str, start: float, length: float, work: str, out_mp3: str) -> None:
    clip = os.path.join(work, "preview.wav")
    run(["sox", "-R", song_mp3_wav, clip, "trim", f"{start:.3f}", f"{length:.3f}", "fade", "t", "0.4", f"{length:.3f}",
         "2.5"])
    run(["lame", "--quiet", *LAME_PREVIEW, clip, out_mp3])


def decode(mp3: str, wav: str) -> None:
    # LAME's decoder reads the encoder delay from the file's header and drops it, as the game's decoder does.
    run(["lame", "--quiet", "--decode", mp3, wav])


def measure(mp3: str, work: str) -> dict[str, float]:
    wav = os.path.join(work, "decoded.wav")
    decode(mp3, wav)
    level = stats(wav)
    return {"length": level["length"], "rms": level["rms"], "peak": level["peak"]}


def read_mono(wav_path: str) -> tuple[array.array, int]:
    """The mean of the channels, as 16-bit samples."""
    with wave.open(wav_path) as w:
        channels, rate, frames = w.getnchannels(), w.getframerate(), w.getnframes()
        if w.getsampwidth() != 2:
            raise RuntimeError(f"{wav_path}: expected 16-bit samples")
        data = w.readframes(frames)
    samples = samples_of(data)
    if channels == 2:
        # the mean of the two, rounded down
        pairs = map(operator.add, samples[0::2], samples[1::2])
        samples = array.array("h", map(operator.rshift, pairs, repeat(1)))
    return samples, rate


_LITTLE = array.array("h", [1]).tobytes() == b"\x01\x00"


def _swapped(samples: array.array) -> bytes:
    copy = array.array("h", samples)
    copy.byteswap()
    return copy.tobytes()


def samples_of(data: bytes) -> array.array:
    """16-bit little-endian WAV frames as samples."""
    samples = array.array("h", data)
    if not _LITTLE:
        samples.byteswap()
    return samples


def onset_offsets(samples, rate: int, times: list[float], search: float = 0.025) -> list[float]:
    """For each time, the distance (s) to the sharpest rise of high-passed energy within +-search seconds.

    Energy is taken over 2 ms frames of the first difference (which favours attacks over sustained sound),
    every 0.5 ms; a rise is a frame's energy against the mean of the 12 ms before it. `samples` are 16-bit
    (the mean of the channels).
    """
    hop = rate // 2000
    frame = rate // 500
    back = 24
    floor = 250.0 * back     # keeps near-silence from counting as a rise
    offsets = []
    n = len(samples)
    for t in times:
        centre = int(t * rate)
        lo = centre - int(search * rate) - back * hop - frame
        hi = min(n, centre + int(search * rate) + frame)
        # before the file starts there is silence
        seg = [0] * max(0, 1 - lo) + list(samples[max(0, lo - 1):hi])
        running, sums = 0, [0]
        for i in range(1, len(seg)):
            d = seg[i] - seg[i - 1]
            running += d * d
            sums.append(running)
        energies = [sums[s + frame] - sums[s] for s in range(0, len(sums) - 1 - frame, hop)]
        best, best_k = -1.0, 0
        for k in range(back, len(energies)):
            ratio = energies[k] * back / (sum(energies[k - back:k]) + floor)
            if ratio > best:
                best, best_k = ratio, k
        # the frame that rises most begins where the attack is
        offsets.append((lo + best_k * hop) / rate - t)
    return offsets


def attack_times(samples, rate: int, times: list[float], reach: float = 0.06, under_db: float = 20.0) -> list[float]:
    """For each note-on time of a sound played on its own, how long (s) until it is heard in a song: the onset
    that `onset_offsets` finds once a steady hiss covers it, as the rest of a song would, `under_db` below the
    sound's loudest 2 ms frame of first difference. A faint breath, click or silence at the head of a sample
    drowns in it."""
    frame = rate // 500
    out = []
    for t in times:
        on = int(t * rate)
        head = int(0.03 * rate)
        seg = [float(v) for v in samples[max(0, on - head):on + int(reach * rate) + frame]]
        start = on - max(0, on - head)
        diff = [seg[i] - seg[i - 1] for i in range(1, len(seg))]
        peak = max((sum(v * v for v in diff[i:i + frame]) for i in range(start, len(diff) - frame, frame // 4)),
                   default=0.0) / frame
        # a fixed white noise (its first difference has twice its power), so that a sound is always timed alike
        amplitude, seed = math.sqrt(3 * peak / 2 * 10 ** (-under_db / 10)), 12345
        for i in range(len(seg)):
            seed = (seed * 1103515245 + 12345) & 0x7FFFFFFF
            seg[i] += amplitude * (seed / 0x3FFFFFFF - 1.0)
        centre = (start + reach * rate / 2) / rate
        found, = onset_offsets(seg, rate, [centre], search=reach / 2)
        out.append(max(0.0, centre + found - start / rate))
    return out


def db(value: float) -> float:
    return 20 * math.log10(max(value, 1e-9))

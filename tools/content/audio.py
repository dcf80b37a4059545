"""Renders an arrangement to MP3 at an even loudness, cuts a preview, and measures the result.

FluidSynth plays the MIDI file through the General MIDI sound font; sox trims, limits and sets the gain; LAME
encodes. Every figure in the report is measured on the MP3 decoded again, which is what the game plays.
"""
from __future__ import annotations

import array
import math
import os
import re
import subprocess
import wave

SOUND_FONT = "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3"
RATE = 44100
TARGET_RMS = -17.0      # dBFS, whole-song RMS of every song
PEAK_CEILING = -2.2     # dBFS before encoding; the MP3 then stays below -1 dBFS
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


def render_song(midi_path: str, duration: float, work: str, out_mp3: str) -> dict[str, float]:
    """MIDI to a normalised MP3 of exactly `duration` seconds (with a fade over the last two)."""
    raw = os.path.join(work, "raw.wav")
    run(["fluidsynth", "-ni", "-q", "-F", raw, "-r", str(RATE), "-g", "0.45", "-o", "synth.polyphony=256",
         SOUND_FONT, midi_path])
    cut = os.path.join(work, "cut.wav")
    run(["sox", raw, cut, "trim", "0", f"{duration:.3f}", "fade", "t", "0", f"{duration:.3f}", "2.0"])
    level = stats(cut)
    source = cut
    # A soft limiter (no look-ahead, so nothing moves in time) when the gain needed would push the peaks up.
    for threshold in (0, 4, 7, 10, 13, 16):
        if threshold:
            # flat above the threshold: a limiter, with the gain that brings the peaks back to 0 dB
            limited = os.path.join(work, f"lim{threshold}.wav")
            run(["sox", cut, limited, "compand", "0.0005,0.15", f"3:-{threshold},-{threshold},0,-{threshold - 1}",
                 f"{threshold - 1}", "-90", "0"])
            source = limited
            level = stats(limited)
        gain = TARGET_RMS - level["rms"]
        if level["peak"] + gain <= PEAK_CEILING:
            break
    gain = min(TARGET_RMS - level["rms"], PEAK_CEILING - level["peak"])
    final = os.path.join(work, "final.wav")
    for _ in range(4):
        run(["sox", source, final, "gain", f"{gain:.2f}"])
        run(["lame", "--quiet", *LAME_SONG, final, out_mp3])
        result = measure(out_mp3, work)
        # the encoder can overshoot a sharp transient; measured on the decoded file, take it back under -1 dBFS
        if result["peak"] <= -1.2:
            break
        gain -= result["peak"] + 1.4
    return result


def render_preview(song_mp3_wav: str, start: float, length: float, work: str, out_mp3: str) -> None:
    clip = os.path.join(work, "preview.wav")
    run(["sox", song_mp3_wav, clip, "trim", f"{start:.3f}", f"{length:.3f}", "fade", "t", "0.4", f"{length:.3f}",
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
    with wave.open(wav_path) as w:
        channels, rate, frames = w.getnchannels(), w.getframerate(), w.getnframes()
        data = array.array("h", w.readframes(frames))
    if channels == 2:
        mono = array.array("f", (data[i] + data[i + 1] for i in range(0, len(data), 2)))
    else:
        mono = array.array("f", data)
    return mono, rate


def onset_offsets(samples, rate: int, times: list[float], search: float = 0.025) -> list[float]:
    """For each time, the distance (s) to the sharpest rise of high-passed energy within +-search seconds.

    Energy is taken over 2 ms frames of the first difference (which favours attacks over sustained sound),
    every 0.5 ms; a rise is a frame's energy against the mean of the 12 ms before it.
    """
    hop = rate // 2000
    frame = rate // 500
    back = 24
    offsets = []
    n = len(samples)
    for t in times:
        centre = int(t * rate)
        lo = centre - int(search * rate) - back * hop - frame
        hi = centre + int(search * rate) + frame
        if lo < 1 or hi >= n:
            offsets.append(0.0)
            continue
        seg = samples[lo - 1:hi]
        diff = [seg[i] - seg[i - 1] for i in range(1, len(seg))]
        energies = []
        for start in range(0, len(diff) - frame, hop):
            e = 0.0
            for v in diff[start:start + frame]:
                e += v * v
            energies.append(e)
        best, best_k = -1.0, 0
        for k in range(back, len(energies)):
            before = sum(energies[k - back:k]) / back + 1e3
            ratio = energies[k] / before
            if ratio > best:
                best, best_k = ratio, k
        # the frame that rises most begins where the attack is
        at = (lo + best_k * hop) / rate
        offsets.append(at - t)
    return offsets


def db(value: float) -> float:
    return 20 * math.log10(max(value, 1e-9))

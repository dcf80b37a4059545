"""Songs: the catalogue entries, and the job that turns one song into its audio, preview and charts.

A song folder holds either a score (score.txt), from which audio and charts are made, or an imported song
(song.txt with the catalogue settings, audio.mp3, single.json and optionally duet.json), which is checked and
shipped as it is.
"""
from __future__ import annotations

import hashlib
import json
import os
import shutil
import tempfile
import traceback
from dataclasses import dataclass, field

import audio
from arrange import arrange, midi_bytes, probe
from chart import check_chart, chart_text, make_chart, note_lines
from errors import ContentError
from score import Score, Where, parse_score

HERE = os.path.dirname(os.path.abspath(__file__))
PIPELINE_VERSION = "3"
DIFFICULTIES = ("normal", "hard", "extreme", "tutorial")
NUDGED_ROLES = ("lead", "counter", "keys", "bass", "drums")
PROBE_SPACING = 0.5     # s between the sounds played alone to time their attacks
MAX_EARLY = 0.05        # s, the most a note is played ahead of its beat
LEAD_IN = 0.25          # beats rendered before the first and cut off (at least MAX_EARLY at any tempo to 300)


@dataclass
class Entry:
    slug: str
    folder: str
    kind: str                   # "score" or "import"
    meta: dict
    where_of: dict = field(default_factory=dict)
    score: Score | None = None

    @property
    def id(self) -> int:
        return int(self.meta["id"])

    @property
    def where(self) -> str:
        return str(self.where_of.get("id", os.path.join(self.folder, "score.txt")))

    def at(self, key: str) -> str:
        return str(self.where_of.get(key, self.where))

    def speeds(self, mode: str) -> list[float]:
        key = "speeds" if mode == "single" else "duetSpeeds"
        try:
            return [float(v) for v in self.meta[key].split(";")]
        except (KeyError, ValueError):
            raise ContentError(self.at(key), f"'{key}' must be decimals separated by ';'")

    @property
    def has_duet(self) -> bool:
        return "duet" in self.meta


def _read_meta(path: str, rel: str) -> tuple[dict, dict]:
    meta, where = {}, {}
    with open(path, encoding="utf-8") as f:
        for number, raw in enumerate(f, start=1):
            line = raw.strip()
            if not line or line.startswith("#"):
                continue
            key, _, value = line.partition(" ")
            meta[key] = value.strip()
            where[key] = Where(rel, number)
    return meta, where


def load_catalogue(root: str) -> list[Entry]:
    entries = []
    for slug in sorted(os.listdir(root)):
        folder = os.path.join(root, slug)
        if not os.path.isdir(folder):
            continue
        score_path = os.path.join(folder, "score.txt")
        import_path = os.path.join(folder, "song.txt")
        if os.path.exists(score_path):
            with open(score_path, encoding="utf-8") as f:
                score = parse_score(os.path.relpath(score_path, os.path.dirname(os.path.dirname(root))), f.read())
            entry = Entry(slug, folder, "score", score.meta, score.meta_where, score)
        elif os.path.exists(import_path):
            rel = os.path.relpath(import_path, os.path.dirname(os.path.dirname(root)))
            meta, where = _read_meta(import_path, rel)
            entry = Entry(slug, folder, "import", meta, where)
            for name in ("audio.mp3", "single.json") + (("duet.json",) if "duet" in meta else ()):
                if not os.path.exists(os.path.join(folder, name)):
                    raise ContentError(rel, f"the song folder has no {name}")
        else:
            raise ContentError(folder, "a song folder needs score.txt or song.txt")
        check_entry(entry)
        entries.append(entry)
    seen = {}
    for e in entries:
        if e.id in seen:
            raise ContentError(e.where, f"song id {e.id} is also used by {seen[e.id]}")
        seen[e.id] = e.where
    return entries


def check_entry(e: Entry) -> None:
    for key in ("id", "title", "author", "genre", "difficulty", "speeds", "unlockLevel", "unlock", "tempo"):
        if key not in e.meta:
            raise ContentError(e.where, f"song has no '{key}'")
    if not e.meta["id"].isdigit() or int(e.meta["id"]) <= 0:
        raise ContentError(e.at("id"), "a song id is a positive integer")
    for key in ("difficulty", "duet"):
        if key in e.meta and e.meta[key] not in DIFFICULTIES:
            raise ContentError(e.at(key), f"difficulty must be one of {', '.join(DIFFICULTIES)}")
    if e.has_duet and "duetSpeeds" not in e.meta:
        raise ContentError(e.at("duet"), "a duet song needs 'duetSpeeds'")
    e.speeds("single")
    if e.has_duet:
        e.speeds("duet")


def needed_notes(profiles: dict, difficulty: str) -> int:
    return profiles["streak_sum"][0 if difficulty == "tutorial" else DIFFICULTIES.index(difficulty)]


@dataclass
class SongJob:
    entry: Entry
    cache: str
    profiles: dict


def _hash_job(job: SongJob) -> str:
    h = hashlib.sha256(PIPELINE_VERSION.encode())
    for name in ("score.py", "arrange.py", "chart.py", "audio.py", "songs.py"):
        with open(os.path.join(HERE, name), "rb") as f:
            h.update(f.read())
    for name in sorted(os.listdir(job.entry.folder)):
        with open(os.path.join(job.entry.folder, name), "rb") as f:
            h.update(name.encode() + f.read())
    h.update(json.dumps(job.profiles, sort_keys=True).encode())
    return h.hexdigest()[:24]


def run_job(job: SongJob) -> dict:
    """Runs in a worker process; errors come back as data so that the parent reports file and line."""
    try:
        return _run(job)
    except ContentError as e:
        return {"error": e.message, "where": str(e.where)}
    except Exception as e:  # a tool failed: report it against the song
        return {"error": f"{type(e).__name__}: {e}\n{traceback.format_exc()}", "where": job.entry.where}


def _run(job: SongJob) -> dict:
    e = job.entry
    key = _hash_job(job)
    folder = os.path.join(job.cache, "songs", f"{e.slug}-{key}")
    done = os.path.join(folder, "facts.json")
    files = {"mp3": os.path.join(folder, "song.mp3"), "preview": os.path.join(folder, "preview.mp3"),
             "single": os.path.join(folder, "single.json")}
    if e.has_duet:
        files["duet"] = os.path.join(folder, "duet.json")
    if os.path.exists(done):
        with open(done) as f:
            return dict(files, facts=json.load(f))
    os.makedirs(folder, exist_ok=True)
    work = tempfile.mkdtemp(prefix="song-", dir=folder)
    try:
        facts = _make(job, files, work)
    finally:
        shutil.rmtree(work, ignore_errors=True)
    with open(done, "w") as f:
        json.dump(facts, f, indent=1)
    return dict(files, facts=facts)


def chart_modes(e: Entry) -> list[tuple[str, str]]:
    return [("single", e.meta["difficulty"])] + ([("duet", e.meta["duet"])] if e.has_duet else [])


def chart_where(e: Entry, mode: str, note_where, chart_file: str | None = None):
    """What `check_chart` names: a note through `note_where(i)` (None where it cannot tell), a song setting by
    the line of the setting that chart uses, and the chart as a whole by its file (the score's for a made one)."""
    settings = {"tempo": "tempo", "speeds": "speeds" if mode == "single" else "duetSpeeds",
                "difficulty": "difficulty" if mode == "single" else "duet"}

    def where(i):
        if i == "tempo" and chart_file:
            return chart_file       # an imported chart gives its own "BPM"
        if isinstance(i, str):
            return e.at(settings[i])
        found = note_where(i) if i is not None else None
        return found or chart_file or (e.score.path if e.score else e.where)
    return where


def made_charts(e: Entry, arr, profiles: dict) -> dict:
    """The charts of a score, each checked against the rules."""
    charts = {}
    for mode, diff in chart_modes(e):
        chart, wheres = make_chart(arr, mode, diff, e.speeds(mode))
        check_chart(chart, mode, diff, e.speeds(mode), arr.duration, needed_notes(profiles, diff),
                    chart_where(e, mode, wheres.__getitem__))
        charts[mode] = chart
    return charts


def _make(job: SongJob, files: dict, work: str) -> dict:
    e = job.entry
    modes = chart_modes(e)
    charts = {}
    if e.kind == "score":
        arr = arrange(e.score)
        charts = made_charts(e, arr, job.profiles)
        for mode, chart in charts.items():
            with open(files[mode], "w") as f:
                f.write(chart_text(chart))
        midi = os.path.join(work, "song.mid")
        with open(midi, "wb") as f:
            f.write(midi_bytes(arr, _attack_times(arr, work), LEAD_IN))
        levels = audio.render_song(midi, arr.duration, work, files["mp3"], skip=arr.seconds(LEAD_IN))
        preview_from = arr.seconds(arr.section_starts[_preview_section(e.score)])
    else:
        shutil.copyfile(os.path.join(e.folder, "audio.mp3"), files["mp3"])
        levels = audio.measure(files["mp3"], work)
        for mode, diff in modes:
            path = os.path.join(e.folder, f"{mode}.json")
            with open(path, encoding="utf-8") as f:
                text = f.read()
            lines = note_lines(text)
            rel = os.path.relpath(path, os.path.dirname(os.path.dirname(os.path.dirname(os.path.dirname(path)))))
            try:
                chart = json.loads(text.lstrip("\ufeff"))
            except json.JSONDecodeError as err:
                raise ContentError(f"{rel}:{err.lineno}", f"not JSON: {err.msg}")
            check_chart(chart, mode, diff, e.speeds(mode), levels["length"], needed_notes(job.profiles, diff),
                        chart_where(e, mode, lambda i, ls=lines, r=rel: f"{r}:{ls[i]}" if i < len(ls) else None, rel))
            charts[mode] = chart
            shutil.copyfile(path, files[mode])
        preview_from = float(e.meta.get("previewStart", "20"))
    decoded = os.path.join(work, "decoded.wav")
    audio.decode(files["mp3"], decoded)
    length = min(20.0, max(8.0, levels["length"] - preview_from - 1.0))
    audio.render_preview(decoded, preview_from, length, work, files["preview"])

    samples, rate = audio.read_mono(decoded)
    facts = {"id": e.id, "title": e.meta["title"], "author": e.meta["author"], "tempo": float(e.meta["tempo"]),
             "length": round(levels["length"], 2), "rms": round(levels["rms"], 2), "peak": round(levels["peak"], 2),
             "charts": {}}
    for mode, diff in modes:
        chart = charts[mode]
        play = [n for n in chart["notes"] if n["block"] <= 5]
        times = [n["timeAppear"] for n in play]
        offsets = audio.onset_offsets(samples, rate, times)
        span = max(times[-1] - times[0], 1.0)
        kinds = {"single": 0, "long": 0, "curve": 0, "swipe": 0, "strong": 0, "stage": 0}
        for n in play:
            kids = n.get("notes") or []
            kinds["curve" if any(k["block"] != n["block"] for k in kids) else "long" if kids else "single"] += 1
            p = n.get("param", "")
            kinds["swipe"] += p == "u"
            kinds["strong"] += p in ("b", "sb")
            kinds["stage"] += p in ("s", "sb")
        worst = max(range(len(offsets)), key=lambda i: abs(offsets[i])) if offsets else 0
        facts["charts"][mode] = {
            "difficulty": diff, "notes": len(play), "effects": len(chart["notes"]) - len(play),
            "nps": round(len(play) / span, 2), "kinds": kinds,
            "worstOnsetMs": round(abs(offsets[worst]) * 1000, 1) if offsets else 0.0,
            "worstOnsetAt": times[worst] if offsets else 0.0,
            "meanOnsetMs": round(sum(abs(o) for o in offsets) / max(1, len(offsets)) * 1000, 2),
        }
    return facts


def _attack_times(arr, work: str) -> dict:
    """How long each sound of the song takes from its note-on to the attack one hears (s, by role, pitch and
    velocity): each is played once on its own and timed by the onset measure of the report, under a steady hiss
    that stands for the rest of the song. Some samples of the sound font have 20 to 35 ms of near silence or a
    slow swell at their head (the fingered bass, the overdriven guitar, the accordion); the pad swells by design
    and is left alone."""
    sounds = sorted({(n.role, n.pitch, n.velocity) for n in arr.notes if n.role in NUDGED_ROLES})
    alone, times = probe(arr, sounds, PROBE_SPACING)
    midi, wav = os.path.join(work, "probe.mid"), os.path.join(work, "probe.wav")
    with open(midi, "wb") as f:
        f.write(midi_bytes(alone))
    audio.render_midi(midi, wav)
    samples, rate = audio.read_mono(wav)
    late = audio.attack_times(samples, rate, times)
    return {sound: min(MAX_EARLY, max(0.0, t)) for sound, t in zip(sounds, late)}


def _preview_section(score: Score) -> int:
    for i, sec in enumerate(score.sections):
        if sec.stage:
            return i
    return min(1, len(score.sections) - 1)

"""Charts: made from a song's arrangement, and checked against the rules every chart must keep.

A chart is the JSON object the game reads: "BPM" and "notes", each note with "timeAppear" (s), "block" (lane),
an optional "param" ("u" swipe, "b" strong, "s" stage, "sb" stage and strong) and, for a long note, child
"notes" ending where the hold ends. Lanes 0-4 are the single-mode lanes, 0-2 and 3-5 the two duet figures,
6-12 the board's light effects.
"""
from __future__ import annotations

import json
from dataclasses import dataclass, field

from arrange import Arrangement, Note
from errors import ContentError
from score import DRUMS, Where

# How dense a difficulty may be: the least gap between two notes of one figure, how far a figure is asked to
# move at once, and the band of notes per second the whole chart must fall into.
DIFFICULTY = {
    "tutorial": {"gap": 0.55, "move": 1, "nps": (0.4, 1.3), "hold": 1.5},
    "normal": {"gap": 0.26, "move": 1, "nps": (1.4, 2.6), "hold": 1.5},
    "hard": {"gap": 0.19, "move": 2, "nps": (2.3, 4.0), "hold": 1.5},
    "extreme": {"gap": 0.105, "move": 3, "nps": (3.4, 6.0), "hold": 1.5},
}
END_GAP = 0.1          # s between the end of one note and the start of the next, for one figure
MIN_TRACK = 0.6        # track units of a hold and of the first and last legs of a curve
MAX_SPEED = 15.0
# what the game reads from a note's "param": swipe, strong, stage, stage and strong; anything else would play as
# a plain tile without a word
PARAMS = (None, "", "u", "b", "s", "sb")
KINDS = ("single", "long", "curve", "swipe", "strong")
EFFECT_DRUMS = {DRUMS["crash"]: 6, DRUMS["tom1"]: 8, DRUMS["tom2"]: 8, DRUMS["tom3"]: 8, DRUMS["snare"]: 9,
                DRUMS["clap"]: 9, DRUMS["kick"]: 10}


@dataclass
class Tile:
    t: float
    lane: int
    pitch: int
    natural_end: float
    accent: bool
    swipe: bool
    where: Where | None
    section: int
    figure: int = 0
    kinds: tuple = KINDS
    end: float | None = None            # hold end, None for a single note
    path: list = field(default_factory=list)    # child points (t, lane)
    param: str = ""


def speed_at(t: float, stage_times: list[float], speeds: list[float]) -> float:
    starts = [0.0] + stage_times
    value = speeds[0]
    for k, start in enumerate(starts[:len(speeds)]):
        if t >= start - 1e-9:
            value = speeds[k]
    return value


def _candidates(arr: Arrangement, role: str, beats_filter=None) -> list[Tile]:
    s = arr.score
    out = []
    for n in arr.part(role):
        if n.beat >= arr.total_beats - 1e-6:
            continue            # the closing chord rings in the tail and is not played
        sec = s.sections[n.section]
        if sec.opts.get("chart", "on") == "off":
            continue
        if n.token is not None and n.token.ornament:
            continue
        if beats_filter and not beats_filter(n, arr.section_starts[n.section]):
            continue
        kinds = tuple(sec.opts["kinds"].split(",")) if "kinds" in sec.opts else KINDS
        written = n.token.length if n.token is not None else n.length
        t = arr.seconds(n.beat)
        out.append(Tile(t, 0, n.pitch, arr.seconds(n.beat + written), bool(n.token and n.token.accent),
                        bool(n.token and n.token.swipe), n.token.where if n.token else sec.where, n.section,
                        kinds=kinds))
    # one tile per onset: of notes struck together the highest is the melody
    merged: list[Tile] = []
    for tile in out:
        if merged and abs(merged[-1].t - tile.t) < 1e-6:
            if tile.pitch > merged[-1].pitch:
                merged[-1] = tile
            continue
        merged.append(tile)
    return merged


def _thin(tiles: list[Tile], diff: dict, beat: float, speed) -> list[Tile]:
    """Keeps the notes one figure can play: a least gap, and room after every hold."""
    kept: list[Tile] = []
    for tile in tiles:
        if kept:
            prev = kept[-1]
            if tile.t - prev.t < diff["gap"] - 1e-9:
                # an accent wins over the plain note before it
                if tile.accent and not prev.accent and (len(kept) < 2 or tile.t - kept[-2].t >= diff["gap"]):
                    kept.pop()
                else:
                    continue
        kept.append(tile)
    # holds: a note written at least `hold` beats long keeps its length, up to the next note of its figure
    for i, tile in enumerate(kept):
        nxt = kept[i + 1].t if i + 1 < len(kept) else None
        length = tile.natural_end - tile.t
        if "long" not in tile.kinds or length < diff["hold"] * beat - 1e-6 or length < 0.6:
            continue
        end = tile.natural_end - 0.04
        if nxt is not None:
            end = min(end, nxt - END_GAP - 0.03)
        if (end - tile.t) * speed(tile.t) >= MIN_TRACK + 0.1 and end - tile.t >= 0.3:
            tile.end = round(end, 4)
    return kept


def _lanes(tiles: list[Tile], first: int, count: int, diff: dict) -> None:
    mid = first + count // 2
    centre = tiles[0].pitch if tiles else 60
    per_lane = 2.5 if count >= 5 else 3.0
    prev = None
    for tile in tiles:
        target = round((count // 2) + (tile.pitch - centre) / per_lane)
        lane = first + max(0, min(count - 1, target))
        if prev is not None:
            if tile.pitch == prev.pitch:
                lane = prev.lane
            elif tile.pitch > prev.pitch and lane <= prev.lane:
                lane = min(prev.lane + 1, first + count - 1)
            elif tile.pitch < prev.pitch and lane >= prev.lane:
                lane = max(prev.lane - 1, first)
            gap = tile.t - (prev.end if prev.end is not None else prev.t)
            limit = diff["move"] if gap < 0.45 else diff["move"] + 1
            lane = max(prev.lane - limit, min(prev.lane + limit, lane))
        tile.lane = lane
        centre += 0.25 * (tile.pitch - centre)
        prev = tile
    if not tiles:
        return
    del mid


def _curves(tiles: list[Tile], first: int, count: int, beat: float, speed) -> None:
    """A hold of two beats or more that leads to a note on another lane glides there."""
    for i, tile in enumerate(tiles):
        if tile.end is None:
            continue
        d = tile.end - tile.t
        tile.path = [(tile.end, tile.lane)]
        if "curve" not in tile.kinds or d < 1.6 * beat or d < 0.75:
            continue
        target = tiles[i + 1].lane if i + 1 < len(tiles) else None
        if target is None or target == tile.lane:
            # a long hold with nowhere to go sways one lane inward and back
            if d < 3 * beat - 0.05:
                continue
            step = 1 if tile.lane < first + count // 2 else -1
            sway = tile.lane + step
            a, b, c = tile.t + 0.3 * d, tile.t + 0.5 * d, tile.t + 0.7 * d
            pts = [(a, tile.lane), (b, sway), (c, tile.lane), (tile.end, tile.lane)]
        else:
            a, b = tile.t + 0.3 * d, tile.t + 0.72 * d
            pts = [(a, tile.lane), (b, target), (tile.end, target)]
        legs_ok = ((pts[0][0] - tile.t) * speed(tile.t) >= MIN_TRACK + 0.05
                   and (pts[-1][0] - pts[-2][0]) * speed(pts[-2][0]) >= MIN_TRACK + 0.05)
        if legs_ok:
            tile.path = [(round(t, 4), lane) for t, lane in pts]


def _effects(arr: Arrangement, duet: bool, last: float) -> list[tuple[dict, Where]]:
    """The light notes, each with the section whose drums strike it."""
    out = {}
    meter = arr.score.meter
    hats = 0
    for n in arr.part("drums"):
        t = arr.seconds(n.beat)
        if t > last - 1e-6:
            continue
        lane = EFFECT_DRUMS.get(n.pitch)
        if lane == 10 and abs((n.beat - arr.section_starts[n.section]) % meter) > 1e-6:
            lane = None          # the flash marks the downbeats only
        if lane == 6 and duet:
            lane = 7
        if n.pitch == DRUMS["ohat"]:
            lane = 11 + hats % 2
            hats += 1
        if lane is not None and n.velocity >= 60:
            note = {"timeAppear": round(t, 4), "block": lane}
            out[(round(t, 4), lane)] = (note, arr.score.sections[n.section].where)
    return list(out.values())


def make_chart(arr: Arrangement, mode: str, difficulty: str, speeds: list[float]) -> tuple[dict, list]:
    """Returns the chart and, for each of its notes, where in the score it was written (for a light note, its
    section)."""
    diff = DIFFICULTY[difficulty]
    beat = 60.0 / arr.score.tempo
    stage_secs = [i for i, sec in enumerate(arr.score.sections) if sec.stage]

    # The stage times are not known before the notes are chosen; speeds rise, so the first speed is the
    # slowest and a safe bound for the hold lengths.
    def slow(t):
        return speeds[0]

    figures = []
    if mode == "single":
        lead = _thin(_candidates(arr, "lead"), diff, beat, slow)
        _lanes(lead, 0, 5, diff)
        _curves(lead, 0, 5, beat, slow)
        figures.append(lead)
    else:
        meter = arr.score.meter

        def strong_beats(n: Note, start: float) -> bool:
            pos = (n.beat - start) % meter
            return abs(pos) < 1e-6 or (meter == 4 and abs(pos - 2) < 1e-6)

        left = _thin(_candidates(arr, "bass", strong_beats), diff, beat, slow)
        for tile in left:
            tile.figure = 0
        _lanes(left, 0, 3, diff)
        _curves(left, 0, 3, beat, slow)
        right = _thin(_candidates(arr, "lead"), diff, beat, slow)
        for tile in right:
            tile.figure = 1
        _lanes(right, 3, 3, diff)
        _curves(right, 3, 3, beat, slow)
        figures += [left, right]

    tiles = sorted((t for fig in figures for t in fig), key=lambda x: (x.t, x.lane))
    if not tiles:
        raise ContentError(arr.score.where("difficulty" if mode == "single" else "duet"), f"{mode} chart has no notes")
    # the last note stands alone at its time, so that it is the last of the chart
    last = tiles[-1]
    tiles = [t for t in tiles if t is last or abs(t.t - last.t) > 0.05 or t.figure == last.figure]
    last_end = max((t.path[-1][0] if t.path else t.t) for t in tiles)

    for tile in tiles:
        if tile.swipe and "swipe" in tile.kinds:
            tile.param = "u"
        elif tile.accent and "strong" in tile.kinds:
            tile.param = "b"
    stages = []
    for index in stage_secs:
        in_sec = [t for t in tiles if t.section == index]
        if in_sec:
            stages.append(in_sec[0])
    stages.append(tiles[-1])
    for tile in stages:
        tile.param = "sb" if tile.accent else "s"

    notes, wheres = [], []
    for tile in tiles:
        note = {"timeAppear": round(tile.t, 4), "block": tile.lane}
        if tile.param:
            note["param"] = tile.param
        if tile.path:
            note["notes"] = [{"timeAppear": t, "block": lane} for t, lane in tile.path]
        notes.append(note)
        wheres.append(tile.where)
    effects = _effects(arr, mode == "duet", tiles[-1].t)
    merged = sorted([(n["timeAppear"], 0, i) for i, n in enumerate(notes[:-1])]
                    + [(e["timeAppear"], 1, i) for i, (e, _) in enumerate(effects)])
    out_notes, out_wheres = [], []
    for _, kind, i in merged:
        out_notes.append(notes[i] if kind == 0 else effects[i][0])
        out_wheres.append(wheres[i] if kind == 0 else effects[i][1])
    out_notes.append(notes[-1])
    out_wheres.append(wheres[-1])
    del last_end
    return {"BPM": int(round(arr.score.tempo)), "notes": out_notes}, out_wheres


def chart_text(chart: dict) -> str:
    """One note a line, so that an error can name the line of a note."""
    lines = ['{"BPM": %d, "notes": [' % chart["BPM"]]
    for i, note in enumerate(chart["notes"]):
        lines.append("  " + json.dumps(note, separators=(", ", ": ")) + ("," if i + 1 < len(chart["notes"]) else ""))
    lines.append("]}")
    return "\n".join(lines) + "\n"


def note_lines(text: str) -> list[int]:
    """The line on which each note object of a chart's "notes" array begins (objects under other keys are not
    notes)."""
    lines, depth, line, in_str, esc = [], 0, 1, False, False
    text_start, key, in_notes = 0, None, False
    for pos, ch in enumerate(text):
        if ch == "\n":
            line += 1
        if in_str:
            if esc:
                esc = False
            elif ch == "\\":
                esc = True
            elif ch == '"':
                in_str = False
                if depth == 1:
                    key = text[text_start:pos]
            continue
        if ch == '"':
            in_str, text_start = True, pos + 1
        elif ch in "{[":
            depth += 1
            if depth == 2:
                in_notes = ch == "[" and key == "notes"
            elif ch == "{" and depth == 3 and in_notes:
                lines.append(line)
        elif ch in "}]":
            depth -= 1
    return lines


@dataclass
class ChartFacts:
    play_notes: int
    effect_notes: int
    first: float
    last: float
    nps: float
    figure_nps: list


def play_lanes(mode: str) -> range:
    return range(0, 5) if mode == "single" else range(0, 6)


def figure_of(mode: str, lane: int) -> int:
    return 0 if mode == "single" or lane < 3 else 1


def check_chart(chart, mode: str, difficulty: str, speeds: list[float], audio_length: float | None,
                needed_notes: int, where_of, plain: bool = False) -> ChartFacts:
    """Raises ContentError at the first broken rule. `where_of(i)` names the source of note i; `where_of(name)`
    that of the song setting a rule rests on ("tempo", "speeds", "difficulty"), and `where_of(None)` the chart.

    `plain` is for the calibration charts: single notes only, no stages, no effects.
    """
    def fail(i, message):
        raise ContentError(where_of(i), message)

    if not isinstance(chart, dict) or not isinstance(chart.get("notes"), list):
        raise ContentError(where_of(None), "a chart is an object with a \"notes\" array")
    if not isinstance(chart.get("BPM"), int) or chart["BPM"] <= 0:
        raise ContentError(where_of("tempo"), "\"BPM\" must be a positive integer")
    if not plain:
        if not speeds or any(not (0 < v <= MAX_SPEED) for v in speeds):
            raise ContentError(where_of("speeds"), f"speeds must lie in (0, {MAX_SPEED:g}]: {speeds}")
    notes = chart["notes"]
    lanes = play_lanes(mode)
    play = []
    prev_t = -1.0
    for i, note in enumerate(notes):
        t = note.get("timeAppear")
        block = note.get("block")
        if not isinstance(t, (int, float)) or not isinstance(block, int):
            fail(i, "a note needs a numeric \"timeAppear\" and an integer \"block\"")
        if t < prev_t - 1e-9:
            fail(i, f"notes out of time order ({t} after {prev_t})")
        if note.get("param") not in PARAMS:
            fail(i, f"\"param\" is one of {', '.join(p for p in PARAMS if p)}, not {note.get('param')!r}")
        prev_t = t
        if block in lanes:
            play.append(i)
        elif 6 <= block <= 12:
            if plain:
                fail(i, "a calibration chart has no effect notes")
            if note.get("notes") or note.get("param"):
                fail(i, "an effect note is a plain note")
        else:
            fail(i, f"lane {block} is neither a {mode} lane nor an effect lane")
    if not play:
        raise ContentError(where_of(None), "the chart has no play notes")

    stage_idx = [i for i in play if notes[i].get("param") in ("s", "sb")]
    if plain:
        for i in play:
            if notes[i].get("param") or notes[i].get("notes"):
                fail(i, "a calibration chart holds plain single notes only")
    else:
        if len(stage_idx) != 3:
            fail(stage_idx[3] if len(stage_idx) > 3 else play[-1],
                 f"a chart has exactly three stage notes, this one {len(stage_idx)}")
        if stage_idx[-1] != len(notes) - 1:
            fail(len(notes) - 1, "the third stage note must be the chart's last note")
    stage_times = [notes[i]["timeAppear"] for i in stage_idx]

    def speed(t):
        return speed_at(t, stage_times, speeds) if speeds else 1.0

    last_end = {0: -1.0, 1: -1.0}
    figure_counts = {0: 0, 1: 0}
    song_end = 0.0
    for i in play:
        note = notes[i]
        t = note["timeAppear"]
        fig = figure_of(mode, note["block"])
        figure_counts[fig] += 1
        if t < last_end[fig] + END_GAP - 1e-6:
            fail(i, f"note at {t:.3f} s starts within {END_GAP} s of the end of the figure's previous note "
                    f"({last_end[fig]:.3f} s) or during its hold")
        kids = note.get("notes") or []
        end = t
        if kids:
            pts = [(t, note["block"])]
            for kid in kids:
                kt, kb = kid.get("timeAppear"), kid.get("block")
                if not isinstance(kt, (int, float)) or kb not in lanes:
                    fail(i, "a child point needs a time and a play lane")
                if kt <= pts[-1][0]:
                    fail(i, "child points must rise in time")
                if figure_of(mode, kb) != fig:
                    fail(i, "a curve stays in its figure's half")
                pts.append((kt, kb))
            end = pts[-1][0]
            curved = any(b != note["block"] for _, b in pts)
            if curved:
                first_leg = (pts[1][0] - pts[0][0]) * speed(pts[0][0])
                last_leg = (pts[-1][0] - pts[-2][0]) * speed(pts[-2][0])
                if first_leg < MIN_TRACK - 1e-6 or last_leg < MIN_TRACK - 1e-6:
                    fail(i, f"a curve's first and last legs need {MIN_TRACK} track units "
                            f"(has {first_leg:.2f} and {last_leg:.2f})")
            elif (end - t) * speed(t) < MIN_TRACK - 1e-6:
                fail(i, f"a hold needs {MIN_TRACK} track units (has {(end - t) * speed(t):.2f})")
        last_end[fig] = end
        song_end = max(song_end, end)

    if len(play) < needed_notes:
        raise ContentError(where_of("difficulty"), f"{len(play)} play notes, fewer than the {needed_notes} "
                                                   f"the scoring profile's streaks add up to")
    if audio_length is not None and audio_length <= song_end + 0.5:
        raise ContentError(where_of(len(notes) - 1),
                           f"the audio ({audio_length:.2f} s) must outlast the last note ({song_end:.2f} s)")
    first = notes[play[0]]["timeAppear"]
    last = notes[play[-1]]["timeAppear"]
    span = max(last - first, 1.0)
    nps = len(play) / span
    figure_nps = [figure_counts[f] / span for f in ((0,) if mode == "single" else (0, 1))]
    if not plain and difficulty in DIFFICULTY:
        lo, hi = DIFFICULTY[difficulty]["nps"]
        busiest = max(figure_nps)
        if busiest > hi + 1e-6:
            raise ContentError(where_of("difficulty"), f"{busiest:.2f} notes a second for one figure is too "
                                                       f"dense for {difficulty} (at most {hi})")
        if mode == "single" and nps < lo - 1e-6:
            raise ContentError(where_of("difficulty"), f"{nps:.2f} notes a second is too sparse for "
                                                       f"{difficulty} (at least {lo})")
    return ChartFacts(len(play), len(notes) - len(play), first, last, nps, figure_nps)

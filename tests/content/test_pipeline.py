"""The content checks: each broken rule is caught and named with its file and line, and the built charts
keep every rule (run over the build tree given in CADENZO_BUILD_DIR)."""
import json
import os
import re
import struct
import sys
import tempfile
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tools", "content"))

import array  # noqa: E402
import math  # noqa: E402
import wave  # noqa: E402

import art  # noqa: E402
import audio  # noqa: E402
import build  # noqa: E402
import tables  # noqa: E402
import songs  # noqa: E402
from chart import check_chart, make_chart, note_lines  # noqa: E402
from arrange import arrange  # noqa: E402
from errors import ContentError  # noqa: E402
from score import parse_score  # noqa: E402

SCORE = """id 900
title Fixture
author Test Band
genre Pop
tempo 120
key C major
difficulty normal
speeds 6;6;6;6
unlockLevel 0
unlock free
inst lead 0 oct=4
inst bass 33 oct=2
chords c: C G Am F
phrase p: 1e 2e 3e 4e 5q 3q | 2e 3e 4e 5e 6h | 5e 4e 3e 2e 1q 3q | 2w
section a bars=8 chords=c lead=p bass=eighth
section b bars=8 chords=c lead=p bass=eighth stage
section c bars=8 chords=c lead=p bass=eighth stage
"""


def where(i):
    return f"chart.json:{i + 2}" if isinstance(i, int) else f"song.txt ({i})"


class ChartRules(unittest.TestCase):
    def chart(self):
        arr = arrange(parse_score("score.txt", SCORE))
        chart, _ = make_chart(arr, "single", "normal", [6, 6, 6, 6])
        return chart, arr.duration

    def test_made_chart_passes(self):
        chart, length = self.chart()
        facts = check_chart(chart, "single", "normal", [6] * 4, length, 30, where)
        self.assertGreaterEqual(facts.play_notes, 30)
        self.assertEqual(sum(n.get("param") in ("s", "sb") for n in chart["notes"]), 3)

    def test_broken_rules_are_named(self):
        cases = {
            "out of time order": lambda c: c["notes"].__setitem__(1, dict(c["notes"][1], timeAppear=-1.0)),
            "exactly three stage": lambda c: c["notes"][0].__setitem__("param", "s"),
            "neither": lambda c: c["notes"][0].__setitem__("block", 13),
            "within 0.1 s": lambda c: c["notes"].insert(1, dict(c["notes"][0], timeAppear=c["notes"][0]["timeAppear"] + 0.05)),
            "track units": lambda c: c["notes"][0].__setitem__("notes", [{"timeAppear": c["notes"][0]["timeAppear"] + 0.05, "block": c["notes"][0]["block"]}]),
            # the game would play an unknown kind as a plain tile
            "\"param\" is one of": lambda c: c["notes"][0].__setitem__("param", "swipe"),
        }
        for expected, damage in cases.items():
            with self.subTest(expected):
                chart, length = self.chart()
                chart["notes"] = [n for n in chart["notes"] if n["block"] <= 5]
                damage(chart)
                with self.assertRaises(ContentError) as ctx:
                    check_chart(chart, "single", "normal", [6] * 4, length, 30, where)
                self.assertIn(expected, str(ctx.exception))
                self.assertRegex(str(ctx.exception), r"chart\.json:\d+")

    def test_too_few_notes_for_the_streaks(self):
        chart, length = self.chart()
        with self.assertRaises(ContentError):
            check_chart(chart, "single", "normal", [6] * 4, length, 10_000, where)

    def test_duet_curve_stays_in_its_half(self):
        chart = {"BPM": 120, "notes": [
            {"timeAppear": 0.5, "block": 0, "param": "s"}, {"timeAppear": 0.8, "block": 3, "param": "s"},
            {"timeAppear": 1.0, "block": 1, "notes": [{"timeAppear": 1.3, "block": 1}, {"timeAppear": 1.6, "block": 4},
                                                   {"timeAppear": 2.0, "block": 4}]},
            {"timeAppear": 3.0, "block": 4, "param": "s"}]}
        with self.assertRaises(ContentError) as ctx:
            check_chart(chart, "duet", "normal", [6] * 4, 10, 0, where)
        self.assertIn("half", str(ctx.exception))

    def test_chart_errors_name_the_line_that_decides(self):
        # a rule over the whole chart names the setting it rests on, not the song's first line
        stage = "section b bars=8 chords=c lead=p bass=eighth stage"
        cases = {"too sparse": (SCORE.replace("difficulty normal", "difficulty extreme"), 30, "score.txt:7"),
                 "too few notes": (SCORE, 300, "score.txt:7"),
                 "speed out of range": (SCORE.replace("speeds 6;6;6;6", "speeds 6;6;16;6"), 30, "score.txt:8"),
                 "a fourth stage": (SCORE.replace(stage, stage + "\n" + stage.replace(" b ", " b2 ")), 30,
                                    "score.txt:14")}
        for name, (text, streaks, expected) in cases.items():
            with self.subTest(name):
                score = parse_score("score.txt", text)
                entry = songs.Entry("fixture", "fixture", "score", score.meta, score.meta_where, score)
                with self.assertRaises(ContentError) as ctx:
                    songs.made_charts(entry, arrange(score), {"streak_sum": [streaks, 48, 70]})
                self.assertEqual(str(ctx.exception.where), expected)

    def test_imported_chart_lines_count_only_the_notes_array(self):
        text = ('{"BPM": 120,\n "meta": [{"by": "}"}],\n "notes": [\n'
                '  {"timeAppear": 1.0, "block": 2, "notes": [{"timeAppear": 2.0, "block": 2}]},\n'
                '  {"timeAppear": 0.5, "block": 3}]}\n')
        self.assertEqual(note_lines(text), [4, 5])

    def test_score_errors_name_the_line(self):
        with self.assertRaises(ContentError) as ctx:
            parse_score("score.txt", SCORE.replace("5q 3q |", "5q 3x |"))
        self.assertIn("score.txt:14", str(ctx.exception))


class Arrangement(unittest.TestCase):
    def test_a_section_crash_on_a_pattern_crash_strikes_once(self):
        score = SCORE.replace("section a bars=8 chords=c lead=p bass=eighth",
                              "section a bars=8 chords=c lead=p bass=eighth drums=beat crash=yes")
        score = score.replace("inst bass 33 oct=2", "inst bass 33 oct=2\ninst drums 0\n"
                              "pattern beat: crash=X....... kick=x...x...")
        arr = arrange(parse_score("score.txt", score))
        first = [n for n in arr.notes if n.role == "drums" and n.beat == 0]
        self.assertEqual(sorted(n.pitch for n in first), [36, 49])
        self.assertEqual(max(n.velocity for n in first if n.pitch == 49), 118)


class Segments(unittest.TestCase):
    def test_duplicate_last_segment_is_refused(self):
        out = build.Output()
        out.add_www("cadenzo/Songs/1/cover.png", "content/songs/a/score.txt:1")
        out.add_www("cadenzo/Songs/2/cover.png", "content/songs/b/score.txt:1")
        with self.assertRaises(ContentError) as ctx:
            out.check_unique_segments()
        self.assertIn("content/songs/b/score.txt:1", str(ctx.exception))

    def test_names_that_normalise_alike_collide(self):
        out = build.Output()
        out.add_www("a/x.png", "one")
        out.add_www("b/x_png", "two")
        with self.assertRaises(ContentError):
            out.check_unique_segments()

    def test_copy_name_and_ticks(self):
        self.assertEqual(build.copy_name("CZ_SongList.tsv"), "CZ_SongList_tsv")
        self.assertEqual(build.copy_name("cover 01.png?alt=media"), "cover 01_png_alt_media")
        import datetime as dt
        self.assertEqual(build.ticks(dt.datetime(2015, 10, 21, 7, 28, tzinfo=dt.timezone.utc)), 635810092800000000)


class References(unittest.TestCase):
    def ctx(self, name, text):
        out = build.Output()
        out.add_www("cadenzo/Transfers/SHOP/skipit_pack_1.png", "x")
        return {"songs": {}, "out": out, "profiles": {"max_score": [50000, 75000, 100000]},
                "tables": {name: tables.Table(name, f"content/tables/{name}", text)}}

    def test_missing_file_is_named_with_its_line(self):
        text = ("Offer Id\tOffer Icon\tPrice Type\tPrice Amount\tReward Type\tReward Amount\n"
                "skipit_pack_1\t/cadenzo/Transfers/SHOP/skipit_pack_1.png\tCOIN\t100\tSKIPIT\t1\n"
                "skipit_pack_2\t/cadenzo/Transfers/SHOP/missing.png\tCOIN\t200\tSKIPIT\t2\n")
        with self.assertRaises(ContentError) as ctx:
            tables.check_offers(self.ctx("CZ_ShopOffer.tsv", text))
        self.assertIn("CZ_ShopOffer.tsv:3", str(ctx.exception))

    def test_missing_song_is_named(self):
        text = "Song Start\tSong Play Id\tSong Difficulty\tScore Tier\tTrial Song\n2\t\tNormal\t10000;50000\t101;777\n"
        with self.assertRaises(ContentError) as ctx:
            tables.check_trials(self.ctx("TrialRewardConfig.tsv", text))
        self.assertIn("TrialRewardConfig.tsv:2", str(ctx.exception))

    def test_level_rules(self):
        base = "Level ID\tStar\tFeature\tReward Type\tReward Value\n0\t0\tEmpty\t\t\n"
        good = base + ("1\t2\tCoin\tCOIN\t5\n2\t4\tSkipit\t\t\n3\t6\tDualMode\t\t\n"
                       "4\t8\t\tSKIN;AVATAR\ts;a\n5\t9\t\tCOIN\t9\n")
        tables.check_levels(self.ctx("LevelRewardConfig.tsv", good), {"s"}, {"a"})
        bad = {"gaps": base + "2\t5\tCoin\tCOIN\t5\n",
               "level 0": "Level ID\tStar\tFeature\tReward Type\tReward Value\n0\t0\tEmpty\tCOIN\t5\n",
               "no avatar": good.replace("SKIN;AVATAR\ts;a", "SKIN\ts")}
        for name, text in bad.items():
            with self.subTest(name), self.assertRaises(ContentError):
                tables.check_levels(self.ctx("LevelRewardConfig.tsv", text), {"s"}, {"a"})


    def test_a_preview_look_names_only_what_its_skeleton_has(self):
        skeleton = {"bones": [{"name": "root", "parent": None}], "slots": [{"name": "body", "bone": "root"}],
                    "skins": {"default": {"body": {"body": {"image": "body.png"}}}, "hat": {}},
                    "animations": {a: {} for a in tables.ANIMATIONS}}

        def check(preview):
            ctx = self.ctx("skin_data.tsv", "itemID\n")
            ctx["out"].add_res("PlayerAssets/S/skeleton.json", data=json.dumps(skeleton).encode())
            ctx["out"].add_res("PlayerAssets/S/body.png", data=b"x")
            ctx["out"].add_res("PlayerAssets/S/preview.json", data=json.dumps(preview, indent=1).encode())
            tables.check_preview(ctx, ctx["tables"]["skin_data.tsv"], 2, "S")

        look = {"Skins": ["default", "hat"], "animation": "idle1"}
        check({"defaultBuilder": look})
        bad = {"unknown skin": ({"defaultBuilder": {**look, "Skins": ["default", "cape"]}}, "no skin 'cape'"),
               "no animation": ({"defaultBuilder": {"Skins": ["default"]}}, "needs an animation"),
               "outside its folder": ({"skeletonDataAsset": "../T/skeleton.json", "defaultBuilder": look}, "beside it")}
        for name, (preview, message) in bad.items():
            with self.subTest(name), self.assertRaises(ContentError) as err:
                check(preview)
            self.assertIn("PlayerAssets/S/preview.json:", str(err.exception))
            self.assertIn(message, str(err.exception))

    def test_discovery_item_id_ending_in_id_is_refused(self):
        # the game takes any line of a section whose first cell ends in "id" for a header
        text = ("Album\t\nLatest_Song\t\nTrending_Song\t\nPlaylist\t\nGenre\t\nArtist\t\n"
                "Recently_Played\t\n//Albums\nid\ttitle\tsongids\nalbum_one\tOne\t\nalbum_vivid\tVivid\t\n")
        tables.check_discovery(self.ctx("DiscoveryConfig.tsv", text.replace("album_vivid", "album_bright")))
        with self.assertRaises(ContentError) as ctx:
            tables.check_discovery(self.ctx("DiscoveryConfig.tsv", text))
        self.assertIn("DiscoveryConfig.tsv:11", str(ctx.exception))

    def test_discovery_pictures_are_named_within_their_folder(self):
        text = "//Albums\nid\ttitle\ticon\nalbum_a\tA\t{}\n"
        ctx = self.ctx("DiscoveryConfig.tsv", text.format("/cadenzo/Transfers/DISCOVERY/a.png"))
        ctx["out"].add_www("cadenzo/Transfers/DISCOVERY/a.png", "x")
        with self.assertRaises(ContentError) as err:
            tables.check_discovery(ctx)
        self.assertIn("DiscoveryConfig.tsv:3", str(err.exception))
        ctx["tables"]["DiscoveryConfig.tsv"] = tables.Table("", "DiscoveryConfig.tsv", text.format("a.png"))
        with self.assertRaises(ContentError) as err:
            tables.check_discovery(ctx)
        self.assertIn("seven categories", str(err.exception))

    def test_discovery_artist_must_match_a_song_author(self):
        # the game splits "A & B" into two artists, so a band named so would list no songs
        ctx = self.ctx("DiscoveryConfig.tsv", "//Artists\nid\ttitle\tsongids\nartist_a\tBrass & Bicycle\t\n")
        ctx["songs"] = {1: songs.Entry("a", "a", "score", {"author": "Brass & Bicycle", "genre": "Pop"}, {})}
        with self.assertRaises(ContentError) as err:
            tables.check_discovery(ctx)
        self.assertIn("DiscoveryConfig.tsv:3", str(err.exception))
        ctx["songs"][1].meta["author"] = "Brass and Bicycle"
        ctx["tables"]["DiscoveryConfig.tsv"] = tables.Table(
            "", "DiscoveryConfig.tsv", "//Artists\nid\ttitle\tsongids\nartist_a\tBrass and Bicycle\t\n")
        with self.assertRaises(ContentError) as err:
            tables.check_discovery(ctx)
        self.assertIn("seven categories", str(err.exception))


class JsonSources(unittest.TestCase):
    """The hand-written JSON resources stop the build at the line of the broken setting."""

    def scoring(self, text):
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "ScoreModeConfig.json")
            with open(path, "w") as f:
                f.write(text)
            with self.assertRaises(ContentError) as ctx:
                tables.load_scoring(path)
        return str(ctx.exception.where)

    def test_scoring_errors_name_the_line(self):
        with open(os.path.join(ROOT, "content", "resources", "ScoreModeConfig.json")) as f:
            good = f.read()
        hard = good.index('"Hard"')
        bonus = good.index('"longBonus": 0.2', hard)
        broken = good[:bonus] + '"longBonus": 0.3' + good[bonus + len('"longBonus": 0.2'):]
        line = good.count("\n", 0, bonus) + 1
        self.assertEqual(self.scoring(broken), f"content/resources/ScoreModeConfig.json:{line}")
        self.assertEqual(self.scoring('{\n  "scoreProfiles": [,]\n}'), "content/resources/ScoreModeConfig.json:2")

    def test_remote_config_errors_name_the_line(self):
        with open(os.path.join(ROOT, "content", "resources", "RemoteConfigMock.json")) as f:
            good = f.read()
        lines = good.split("\n")
        for key, old, new in (("SkipitPopupCap", '"SkipitPopupCap": 2', '"SkipitPopupCap": 3'),
                              ("dailyFSTop", '"dailyFSTop": ', '"dailyFSTop": 99, "x": ')):
            with self.subTest(key):
                out = build.Output()
                for url in re.findall(r'"(/cadenzo/[^"]+)"', good):
                    out.add_www(url.lstrip("/"), "x")
                out.add_res("RemoteConfigMock.json", data=good.replace(old, new).encode())
                with self.assertRaises(ContentError) as ctx:
                    tables.check_resources("", out, [])
                line = next(n for n, text in enumerate(lines, 1) if f'"{key}"' in text)
                self.assertEqual(str(ctx.exception.where), f"content/resources/RemoteConfigMock.json:{line}")


class Levels(unittest.TestCase):
    """The limiter and the two onset measures, on small made-up signals (44.1 kHz, 16-bit mono)."""

    RATE = 44100

    def samples(self, parts):
        """`parts`: (start s, length s, amplitude, Hz or None for noise)."""
        out = array.array("h", bytes(2 * self.RATE))
        seed = 1
        for start, length, amp, hz in parts:
            for i in range(int(start * self.RATE), int((start + length) * self.RATE)):
                if hz:
                    v = math.sin(2 * math.pi * hz * i / self.RATE)
                else:
                    seed = seed * 1103515245 + 12345 & 0x7FFFFFFF
                    v = seed / 0x3FFFFFFF - 1
                out[i] = max(-32767, min(32767, out[i] + int(amp * v)))
        return out

    def test_limiter_holds_the_ceiling_without_moving_the_peak(self):
        # a quiet tone with one loud click: the gain asked for would push the click far over the ceiling
        data = self.samples([(0.0, 1.0, 2000, 440)])
        data[30000] = 30000
        with tempfile.TemporaryDirectory() as folder:
            source, target = os.path.join(folder, "in.wav"), os.path.join(folder, "out.wav")
            with wave.open(source, "wb") as w:
                w.setnchannels(1), w.setsampwidth(2), w.setframerate(self.RATE)
                w.writeframes(data.tobytes())
            limiter = audio.Limiter(source)
            limiter.write(target, 12.0, -2.0)
            with wave.open(target) as w:
                out = array.array("h", w.readframes(w.getnframes()))
        ceiling = 32767 * 10 ** (-2.0 / 20)
        self.assertLessEqual(max(abs(v) for v in out), ceiling + 1)
        self.assertEqual(max(range(len(out)), key=lambda i: abs(out[i])), 30000)
        # far from the click the tone has the full gain
        self.assertAlmostEqual(out[10000] / data[10000], 10 ** (12 / 20), delta=0.02)
        written = audio.db(math.sqrt(sum(v * v for v in out) / len(out)) / 32768)
        self.assertLess(abs(limiter.rms_db(12.0, -2.0) - written), 0.1)

    def test_scaled_samples_round_down_and_stay_in_range(self):
        # the rounding the limiter was tuned with: towards minus infinity, held to 16 bits, in every block
        cases = [(3, 0.5, 1), (-3, 0.5, -2), (-4, 0.5, -2), (30000, 1.5, 32767), (-30000, 1.5, -32768),
                 (-32768, 1.0, -32768), (7, 1.0, 7)]
        with tempfile.TemporaryDirectory() as folder:
            source = os.path.join(folder, "in.wav")
            blocks = array.array("h", [v for v, _, _ in cases for _ in range(audio.Limiter.BLOCK)])
            with wave.open(source, "wb") as w:
                w.setnchannels(1), w.setsampwidth(2), w.setframerate(self.RATE)
                w.writeframes(blocks.tobytes())
            limiter = audio.Limiter(source)
            out = limiter.scaled([k for _, k, _ in cases])
            self.assertEqual(list(out[::audio.Limiter.BLOCK]), [want for _, _, want in cases])
            self.assertEqual(limiter.peaks[4:6], [30000, 32768])
            # a stereo file is read as the mean of its channels, rounded down
            with wave.open(source, "wb") as w:
                w.setnchannels(2), w.setsampwidth(2), w.setframerate(self.RATE)
                w.writeframes(array.array("h", [-3, 0, 5, 6, -32768, -32767, 32767, 32767]).tobytes())
            mono, _ = audio.read_mono(source)
            self.assertEqual(list(mono), [-2, 5, -32768, 32767])

    def test_attack_is_timed_by_the_note_not_the_hiss_before_it(self):
        # the breath is more than 20 dB under the note, in energy and in brightness
        cases = {"struck": ([(0.2, 0.3, 12000, 1320)], 0.0),
                 "breath then note": ([(0.2, 0.02, 150, None), (0.22, 0.3, 12000, 1320)], 0.02),
                 "silence at the head": ([(0.235, 0.3, 12000, 1320)], 0.035)}
        for name, (parts, expected) in cases.items():
            with self.subTest(name):
                got, = audio.attack_times(self.samples(parts), self.RATE, [0.2])
                self.assertAlmostEqual(got, expected, delta=0.002)

    def test_onsets_in_a_mix_and_at_the_file_start(self):
        # a steady tone, a note struck on it at 0.5 s, and a note from the first sample
        mix = self.samples([(0.0, 1.0, 3000, 220), (0.5, 0.3, 9000, 523), (0.0, 0.2, 9000, 659)])
        offsets = audio.onset_offsets(mix, self.RATE, [0.495, 0.0])
        self.assertAlmostEqual(offsets[0], 0.005, delta=0.0015)
        # from silence the frames before the rise already hold a little of it: up to 2 ms early
        self.assertAlmostEqual(offsets[1], 0.0, delta=0.002)


class UiSprites(unittest.TestCase):
    def entry(self, root):
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "panel.svg")
            with open(path, "w") as f:
                f.write(root + '<rect width="10" height="10"/></svg>')
            return art.sprite_entry(art.Picture(path, "UI/panel.png", False, "content/art/ui/panel.svg", 2))

    def test_size_and_border_come_from_the_root(self):
        name, entry = self.entry('<svg xmlns="http://www.w3.org/2000/svg" width="96" height="120" '
                                 'viewBox="0 0 96 120" data-border="32 0 32 0">')
        self.assertEqual((name, entry), ("panel", {"size": [96, 120], "border": [32, 0, 32, 0]}))

    def test_broken_roots(self):
        cases = {"no border": '<svg width="96" height="96">',
                 "three lengths": '<svg width="96" height="96" data-border="1 2 3">',
                 "negative": '<svg width="96" height="96" data-border="-1 0 0 0">',
                 "no middle": '<svg width="96" height="96" data-border="48 0 48 0">',
                 "size in percent": '<svg width="100%" height="96" data-border="0 0 0 0">'}
        for name, root in cases.items():
            with self.subTest(name), self.assertRaises(ContentError) as caught:
                self.entry(root)
            self.assertEqual(caught.exception.where, "content/art/ui/panel.svg")


@unittest.skipUnless(os.environ.get("CADENZO_BUILD_DIR"), "needs a built content tree")
class BuiltContent(unittest.TestCase):
    """Runs over what the build made: every chart keeps the rules, every tile sits on a heard onset."""

    def setUp(self):
        self.build = os.environ["CADENZO_BUILD_DIR"]
        with open(os.path.join(self.build, "content-report.json")) as f:
            self.report = json.load(f)

    def test_every_built_chart(self):
        www = os.path.join(self.build, "www", "cadenzo", "Songs")
        scoring = tables.load_scoring(os.path.join(ROOT, "content", "resources", "ScoreModeConfig.json"))
        rows = {}
        with open(os.path.join(self.build, "www", "cadenzo", "Configs", "CZ_SongList.tsv")) as f:
            header = f.readline().rstrip("\n").split("\t")
            for line in f:
                row = dict(zip(header, line.rstrip("\n").split("\t")))
                rows[row["songId"]] = row
        self.assertEqual(len(rows), 16)
        for sid, row in rows.items():
            for mode, key, diff, speeds in (("single", "midiUrl", "difficulty", "speedNote"),
                                            ("duet", "duetMidi", "duetDifficulty", "duetSpeed")):
                if not row[key]:
                    continue
                with self.subTest(song=sid, mode=mode):
                    path = os.path.join(self.build, "www", row[key].lstrip("/"))
                    with open(path) as f:
                        chart = json.load(f)
                    d = row[diff]
                    need = scoring["streak_sum"][{"normal": 0, "hard": 1, "extreme": 2, "tutorial": 0}[d]]
                    check_chart(chart, mode, d, [float(v) for v in row[speeds].split(";")], None, need,
                                lambda i: f"{path}:{i}")
        self.assertTrue(os.path.isdir(www))

    def test_levels_and_onsets(self):
        for song in self.report["songs"]:
            with self.subTest(song=song["title"]):
                self.assertLessEqual(song["peak"], -1.2)
                self.assertLess(abs(song["rms"] + 17), 0.1)
                self.assertTrue(60 <= song["length"] <= 100)
                for chart in song["charts"].values():
                    self.assertLess(chart["meanOnsetMs"], 6.0)
                    self.assertLessEqual(chart["worstOnsetMs"], 10.0, chart["worstOnsetAt"])

    def test_every_ui_sprite_is_rendered_at_twice_its_size(self):
        folder = os.path.join(self.build, "share", "cadenzo", "resources", "UI")
        with open(os.path.join(folder, "sprites.json")) as f:
            index = json.load(f)
        sources = {n[:-4] for n in os.listdir(os.path.join(ROOT, "content", "art", "ui")) if n.endswith(".svg")}
        self.assertEqual(set(index), sources)
        for name, entry in index.items():
            with self.subTest(name), open(os.path.join(folder, name + ".png"), "rb") as f:
                width, height, depth, colour = struct.unpack(">IIBB", f.read(26)[16:26])
            self.assertEqual([width, height], [2 * v for v in entry["size"]])
            self.assertEqual((depth, colour), (8, 6))

    def test_shipped_copies_match_the_index(self):
        assets = os.path.join(self.build, "share", "cadenzo")
        with open(os.path.join(assets, "resources", "RResource2", "EmbedInfor.txt")) as f:
            lines = [l.strip() for l in f if l.strip()]
        for rel in lines:
            self.assertTrue(os.path.exists(os.path.join(assets, "streaming", "RResource2", rel)), rel)
        self.assertEqual(len({l.rsplit("_", 1)[1] for l in lines}), 1)


if __name__ == "__main__":
    unittest.main()

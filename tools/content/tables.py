"""The remote tables: the song list made from the scores, the others as written, and the checks that keep
every rule of the meta-game reachable (levels without gaps, references that exist, tiers that reach the
maximum score...). Errors name the table file and line.
"""
from __future__ import annotations

import json
import os
import re

from errors import ContentError

SONG_COLUMNS = ["songId", "songName", "author", "difficulty", "midiUrl", "mp3Url", "songCover", "previewUrl",
                "speedNote", "unlockLevel", "unlockType", "unlockValue", "mp3Preview", "theme", "skin", "genre",
                "duetMidi", "duetMp3", "duetSpeed", "duetDifficulty", "duetUnlockType", "duetUnlockValue"]
TABLES = ["skin_data.tsv", "CZ_Avatar.tsv", "CZ_HomeFilter.tsv", "DailyFreeSong.tsv", "DiscoveryConfig.tsv",
          "LevelRewardConfig.tsv", "TrialRewardConfig.tsv", "CZ_ShopOffer.tsv", "ThemeConfig.tsv",
          "AdBreakConfig.tsv"]
CATEGORIES = ["Album", "Latest_Song", "Trending_Song", "Playlist", "Genre", "Artist", "Recently_Played"]
FEATURES = {"empty": 1, "dualmode": 2, "skipit": 4, "coin": 8}
ITEM_TYPES = ["COIN", "IAP", "THEME", "SKIN", "SKIPIT", "AVATAR", "BANNER"]
THEME_SLOTS = ["BackGround", "TopBackground", "ScoreBG", "Outer", "Inner", "Frame", "PauseButton",
               "BackGround_Dual", "FrameLight"]
DIFF_INDEX = {"normal": 0, "hard": 1, "extreme": 2, "tutorial": 0}


def parse_json(text: str, rel: str):
    """A hand-written JSON file, or a stop naming the line where it breaks."""
    try:
        return json.loads(text.lstrip("\ufeff"))
    except json.JSONDecodeError as err:
        raise ContentError(f"{rel}:{err.lineno}", f"not JSON: {err.msg}") from None


def json_line(text: str, key: str, nth: int = 0, after: str | None = None) -> int:
    """The line of the `nth` "key": in a JSON text, looking from the first "after": on; the line of "after"
    (or 1) when there is no such key, as for a setting that is missing."""
    start = 0
    if after is not None:
        found = re.search(r'"%s"\s*:' % re.escape(after), text)
        start = found.start() if found else 0
    for k, found in enumerate(re.finditer(r'"%s"\s*:' % re.escape(key), text[start:])):
        if k == nth:
            return text.count("\n", 0, start + found.start()) + 1
    return text.count("\n", 0, start) + 1


def json_value_line(text: str, key: str, value: str, after: str | None = None) -> int:
    """The line of `"key": "value"` (a bone or slot by its name), else as json_line for `after`."""
    start = 0
    if after is not None:
        found = re.search(r'"%s"\s*:' % re.escape(after), text)
        start = found.start() if found else 0
    found = re.search(r'"%s"\s*:\s*"%s"' % (re.escape(key), re.escape(value)), text[start:])
    return text.count("\n", 0, start + (found.start() if found else 0)) + 1


def load_scoring(path: str) -> dict:
    """The scoring profiles, checked: a flawless run must reach MaxScore exactly."""
    with open(path) as f:
        text = f.read()
    rel = os.path.join("content", "resources", os.path.basename(path))
    cfg = parse_json(text, rel)

    def at(key, nth=0):
        return f"{rel}:{json_line(text, key, nth)}"
    rules = [r["streakToNextMultipler"] for r in cfg["streakMultiplerRules"]]
    sums = []
    if [p["perfectLevel"] for p in cfg["perfectProfiles"]] != ["PerfectPlus", "Perfect", "Great"]:
        raise ContentError(at("perfectProfiles"), "perfectProfiles must be PerfectPlus, Perfect, Great")
    if cfg["perfectProfiles"][0]["multilplier"] != 1:
        raise ContentError(at("multilplier"), "the PerfectPlus factor must be 1, or a flawless run misses MaxScore")
    for k, (p, name, top) in enumerate(zip(cfg["scoreProfiles"], ("Normal", "Hard", "Extreme"),
                                           (50000, 75000, 100000))):
        m = p["maxMutilpler"]
        if p["profileLevel"] != name or p["MaxScore"] != top:
            raise ContentError(at("profileLevel", k), f"profile {k} must be {name} with MaxScore {top}")
        if len(rules) < m:
            raise ContentError(at("streakMultiplerRules"),
                               f"streakMultiplerRules needs an entry for every multiplier up to {m}")
        constant = sum((m - i - 1) * rules[i] for i in range(m - 1))
        if p["pointConstant"] != constant:
            raise ContentError(at("pointConstant", k), f"{name}: pointConstant must be {constant} for these streaks")
        if p["longBonus"] != 0.2:
            raise ContentError(at("longBonus", k), f"{name}: longBonus must be 0.2")
        stars = p["scoreThresholdEarnStar"]
        if len(stars) != 6 or stars != sorted(set(stars)) or stars[-1] >= top:
            raise ContentError(at("scoreThresholdEarnStar", k), f"{name}: six rising star thresholds below MaxScore")
        sums.append(sum(rules[:m - 1]))
    return {"streak_sum": sums, "max_score": [p["MaxScore"] for p in cfg["scoreProfiles"]]}


class Table:
    """A tab-separated table read with its header; cells trimmed, rows keep their line numbers."""

    def __init__(self, path: str, rel: str, text: str):
        self.rel = rel
        self.text = text
        self.rows: list[tuple[int, list[str]]] = []
        for number, line in enumerate(text.replace("\r\n", "\n").replace("\r", "\n").split("\n"), start=1):
            if line.strip():
                self.rows.append((number, [c.strip() for c in line.split("\t")]))

    def keyed(self, normalise) -> list[tuple[int, dict]]:
        if not self.rows:
            return []
        header = {normalise(c): i for i, c in enumerate(self.rows[0][1]) if normalise(c)}
        out = []
        for number, cells in self.rows[1:]:
            out.append((number, {k: (cells[i] if i < len(cells) else "") for k, i in header.items()}))
        return out

    def at(self, line: int) -> str:
        return f"{self.rel}:{line}"


def alnum_key(cell: str) -> str:
    return re.sub(r"[^0-9a-zA-Z]", "", cell).lower()


def blank_key(cell: str) -> str:
    return cell.strip().replace(" ", "").lower()


def split_list(text: str, seps: str = ";,|") -> list[str]:
    return [p.strip() for p in re.split("[" + re.escape(seps) + "]", text) if p.strip()]


def song_table(catalogue, results) -> bytes:
    rows = []
    for entry, result in sorted(zip(catalogue, results), key=lambda er: (int(er[0].meta["unlockLevel"]), er[0].id)):
        m, sid = entry.meta, entry.id
        base = f"/cadenzo/Songs/{sid}/"
        kind, _, price = m["unlock"].partition(":")
        dkind, _, dprice = m.get("duetUnlock", "free").partition(":")
        row = {
            "songId": str(sid), "songName": m["title"], "author": m["author"], "difficulty": m["difficulty"],
            "midiUrl": base + f"song_{sid}_single.json", "mp3Url": base + f"song_{sid}.mp3",
            "songCover": base + f"cover_{sid}.png", "previewUrl": base + f"preview_{sid}.mp3",
            "speedNote": m["speeds"], "unlockLevel": m["unlockLevel"], "unlockType": kind,
            "unlockValue": price or "0", "mp3Preview": base + f"preview_{sid}.mp3", "theme": m.get("theme", ""),
            "skin": m.get("skin", ""), "genre": m["genre"],
            "duetMidi": base + f"song_{sid}_duet.json" if entry.has_duet else "",
            "duetMp3": base + f"song_{sid}.mp3" if entry.has_duet else "",
            "duetSpeed": m.get("duetSpeeds", ""), "duetDifficulty": m.get("duet", ""),
            "duetUnlockType": dkind if entry.has_duet else "", "duetUnlockValue": (dprice or "0") if entry.has_duet else "",
        }
        rows.append("\t".join(row[c] for c in SONG_COLUMNS))
    return ("\t".join(SONG_COLUMNS) + "\n" + "\n".join(rows) + "\n").encode()


def check_catalogue(catalogue) -> None:
    """Everything the song list must offer a player: free songs, a free tutorial, each lock at each difficulty."""
    by_level = sorted(catalogue, key=lambda e: (int(e.meta["unlockLevel"]), e.id))
    tutorials = [e for e in catalogue if e.meta["difficulty"] == "tutorial"]
    if len(tutorials) != 1 or tutorials[0].meta["unlock"] != "free" or tutorials[0].meta["unlockLevel"] != "0":
        raise ContentError((tutorials or by_level)[0].where, "the catalogue needs one free tutorial at level 0")
    free = [e for e in catalogue if e.meta["unlock"] == "free" and e.meta["difficulty"] != "tutorial"]
    if len(free) < 4:
        raise ContentError(by_level[0].where, f"at least four free songs are needed, there are {len(free)}")
    for diff in ("normal", "hard", "extreme"):
        locks = {e.meta["unlock"].partition(":")[0] for e in catalogue if e.meta["difficulty"] == diff}
        for lock in ("ad", "gold"):
            if lock not in locks:
                raise ContentError(by_level[0].where, f"no {diff} song is locked by '{lock}'")
    for e in catalogue:
        for key in ("unlock", "duetUnlock"):
            value = e.meta.get(key, "free")
            kind, _, price = value.partition(":")
            if kind not in ("free", "ad", "gold") or (kind == "gold") != bool(price) or (price and not price.isdigit()):
                raise ContentError(e.at(key), f"'{key}' is free, ad or gold:<coins>, not '{value}'")


def build_tables(content: str, catalogue, results, out, profiles) -> dict[str, bytes]:
    check_catalogue(catalogue)
    data = {"CZ_SongList.tsv": song_table(catalogue, results)}
    tables = {}
    for name in TABLES:
        path = os.path.join(content, "tables", name)
        if not os.path.exists(path):
            raise ContentError(os.path.join("content", "tables"), f"table {name} is missing")
        with open(path, encoding="utf-8") as f:
            text = f.read()
        tables[name] = Table(path, os.path.join("content", "tables", name), text)
        data[name] = text.encode()
    songs = {e.id: e for e in catalogue}
    ctx = {"songs": songs, "tables": tables, "out": out, "profiles": profiles}
    skins = check_skins(ctx)
    avatars = check_avatars(ctx)
    themes = check_themes(ctx)
    for e in catalogue:
        if e.meta.get("theme") and e.meta["theme"].lower() not in themes:
            raise ContentError(e.at("theme"), f"no theme '{e.meta['theme']}' in ThemeConfig.tsv")
        if e.meta.get("skin") and e.meta["skin"].lower() not in skins:
            raise ContentError(e.at("skin"), f"no skin '{e.meta['skin']}' in skin_data.tsv")
    check_levels(ctx, skins, avatars)
    check_trials(ctx)
    check_discovery(ctx)
    check_home_filter(ctx)
    check_daily(ctx)
    check_offers(ctx)
    check_ad_breaks(ctx)
    return data


def _need_song(ctx, table: Table, line: int, sid: str) -> None:
    if not sid.isdigit() or int(sid) not in ctx["songs"]:
        raise ContentError(table.at(line), f"no song with id '{sid}'")


DISCOVERY_FOLDER = "/cadenzo/Transfers/DISCOVERY/"


def _need_url(ctx, table: Table, line: int, url: str, folder: str = "") -> None:
    """`folder` is put before the cell as the game does (discovery pictures are named within their folder, so
    a path there would point inside it)."""
    url = folder + url
    rel = url.lstrip("/")
    if rel not in ctx["out"].www:
        raise ContentError(table.at(line), f"'{url}' names no file the build makes")


def _need_res(ctx, table: Table, line: int, rel: str) -> None:
    if rel not in ctx["out"].res and rel + ".png" not in ctx["out"].res:
        raise ContentError(table.at(line), f"resource '{rel}' does not exist")


def check_skins(ctx) -> set[str]:
    t = ctx["tables"]["skin_data.tsv"]
    ids, defaults, sprites = set(), 0, 0
    for line, row in t.keyed(lambda c: c.strip()):
        sid = row.get("itemID", "")
        if not sid:
            continue
        ids.add(sid.lower())
        asset = row.get("skinAsset", "")
        spine = row.get("isSpine", "").lower() == "true"
        if spine:
            _need_res(ctx, t, line, f"PlayerAssets/{asset}/preview.json")
            check_preview(ctx, t, line, asset)
        else:
            sprites += 1
            _need_res(ctx, t, line, f"PlayerAssets/{asset}/sprite.png")
        _need_res(ctx, t, line, f"PlayerAssets/{asset}/preview.png")
        defaults += row.get("skinType") in ("NC_DEFAULT", "0")
    if not defaults or not sprites or len(ids) < 6:
        raise ContentError(t.at(1), "six skins, one of them a default and one a plain sprite")
    return ids


ANIMATIONS = ["idle1", "idle2", "idle3", "idle4", "Block_is_near", "Wait_For_Block", "Increase_Streak",
              "Hit_Long_Note", "Hit_Long_Note2", "Miss_Block", "Fail"]


def _res_text(ctx, path: str) -> str:
    src, data = ctx["out"].res[path]
    if src:
        with open(src, encoding="utf-8") as f:
            return f.read()
    return data.decode("utf-8") if isinstance(data, bytes) else data


def check_preview(ctx, t: Table, line: int, asset: str) -> None:
    """The preview asset names a skeleton file of its folder, and its default look only skins and an animation
    that skeleton has."""
    where = f"content/resources/PlayerAssets/{asset}/preview.json"
    text = _res_text(ctx, f"PlayerAssets/{asset}/preview.json")
    doc = parse_json(text, where)
    file = doc.get("skeletonDataAsset", "skeleton.json")
    if not file or any(c in file for c in "/\\:") or file in (".", ".."):
        raise ContentError(f"{where}:{json_line(text, 'skeletonDataAsset')}", "skeletonDataAsset must name a file beside it")
    _need_res(ctx, t, line, f"PlayerAssets/{asset}/{file}")
    skeleton = check_skeleton(ctx, t, line, asset, file)
    look = doc.get("defaultBuilder", {})
    for skin in look.get("Skins") or []:
        if skin not in skeleton["skins"]:
            raise ContentError(f"{where}:{json_line(text, 'Skins')}", f"the default look names no skin '{skin}'")
    if look.get("animation") not in skeleton["animations"]:
        raise ContentError(f"{where}:{json_line(text, 'defaultBuilder')}", "the default look needs an animation the skeleton has")


def check_skeleton(ctx, t: Table, line: int, asset: str, file: str) -> dict:
    data = _res_text(ctx, f"PlayerAssets/{asset}/{file}")
    where = f"content/resources/PlayerAssets/{asset}/{file}"
    doc = parse_json(data, where)
    bones = {}
    for bone in doc["bones"]:
        if bone["parent"] is not None and bone["parent"] not in bones:
            at = json_value_line(data, "name", bone["name"], after="bones")
            raise ContentError(f"{where}:{at}", f"bone '{bone['name']}' comes before its parent")
        bones[bone["name"]] = bone
    slots = {s["name"]: s for s in doc["slots"]}
    for s in doc["slots"]:
        if s["bone"] not in bones:
            at = json_value_line(data, "name", s["name"], after="slots")
            raise ContentError(f"{where}:{at}", f"slot '{s['name']}' names no bone")
    for skin in doc["skins"].values():
        for slot, atts in skin.items():
            if slot not in slots:
                raise ContentError(f"{where}:{json_line(data, slot, after='skins')}", f"skin names no slot '{slot}'")
            for att in atts.values():
                _need_res(ctx, t, line, f"PlayerAssets/{asset}/{att['image']}")
    missing = [a for a in ANIMATIONS if a not in doc["animations"]]
    if missing:
        raise ContentError(f"{where}:{json_line(data, 'animations')}", "animations missing: " + ", ".join(missing))
    return doc


def check_avatars(ctx) -> set[str]:
    t = ctx["tables"]["CZ_Avatar.tsv"]
    ids = set()
    for line, row in t.keyed(lambda c: c.strip()):
        if row.get("itemID"):
            ids.add(row["itemID"].lower())
            _need_res(ctx, t, line, "Avatars/" + row.get("assetPath", ""))
    if len(ids) < 6:
        raise ContentError(t.at(1), "six avatars are needed")
    return ids


def check_themes(ctx) -> set[str]:
    t = ctx["tables"]["ThemeConfig.tsv"]
    themes, current = {}, None
    for line, cells in t.rows:
        first = cells[0]
        if first.startswith("//"):
            current = first[2:].strip()
            themes[current.lower()] = set()
            continue
        if current is None or first in ("", "Theme Slot Config"):
            continue
        slot = "BackGround" if first == "Background" else next((s for s in THEME_SLOTS if s.lower() == first.lower()), None)
        if slot is None:
            raise ContentError(t.at(line), f"unknown theme slot '{first}'")
        urls = [c for c in cells[1:4] if c]
        if len(urls) != 3:
            raise ContentError(t.at(line), "a slot gives a picture for each of the three stages")
        for url in urls:
            _need_url(ctx, t, line, url)
        themes[current.lower()].add(slot)
    if "default_vell" not in themes or len(themes) < 3:
        raise ContentError(t.at(1), "at least three themes, Default_Vell among them")
    for name, slots in themes.items():
        if slots != set(THEME_SLOTS):
            raise ContentError(t.at(1), f"theme {name} lacks slots {sorted(set(THEME_SLOTS) - slots)}")
    return set(themes)


def check_levels(ctx, skins, avatars) -> None:
    t = ctx["tables"]["LevelRewardConfig.tsv"]
    rows = [(line, r) for line, r in t.keyed(alnum_key) if r.get("levelid", "").lstrip("-").isdigit()]
    levels = sorted(int(r["levelid"]) for _, r in rows)
    if levels != list(range(len(levels))) or len(levels) < 6:
        raise ContentError(t.at(1), f"levels run from 0 without gaps, found {levels}")
    stars, feature_level, gives = -1, {}, set()
    for line, r in sorted(rows, key=lambda lr: int(lr[1]["levelid"])):
        level = int(r["levelid"])
        star = int(r.get("star") or 0)
        if star <= stars and level > 0:
            raise ContentError(t.at(line), "stars needed must rise with the level")
        stars = star
        feature = r.get("feature", "").lower() or "empty"
        if feature not in FEATURES:
            raise ContentError(t.at(line), f"unknown feature '{r.get('feature')}'")
        types, values = split_list(r.get("rewardtype", "")), split_list(r.get("rewardvalue", ""))
        if len(types) != len(values):
            raise ContentError(t.at(line), "reward types and values must pair up")
        if level == 0 and (types or feature != "empty" or star != 0):
            raise ContentError(t.at(line), "level 0 needs no stars and gives nothing (it is claimed at every launch)")
        if feature != "empty":
            feature_level[feature] = level
        if feature == "dualmode" and types:
            raise ContentError(t.at(line), "DualMode stands alone in its row")
        for kind, value in zip(types, values):
            kind = kind.upper()
            gives.add(kind)
            if kind not in ITEM_TYPES:
                raise ContentError(t.at(line), f"unknown reward type '{kind}'")
            if kind == "SKIN" and value.lower() not in skins:
                raise ContentError(t.at(line), f"no skin '{value}'")
            if kind == "AVATAR" and value.lower() not in avatars:
                raise ContentError(t.at(line), f"no avatar '{value}'")
            if kind in ("COIN", "SKIPIT") and not (value.isdigit() and int(value) > 0):
                raise ContentError(t.at(line), f"{kind} needs a positive amount")
    for f in ("coin", "skipit", "dualmode"):
        if f not in feature_level:
            raise ContentError(t.at(1), f"no level grants the {f} feature")
    if feature_level["coin"] >= feature_level["skipit"]:
        raise ContentError(t.at(1), "the Coin feature must come before Skipit")
    for kind in ("SKIN", "AVATAR"):
        if kind not in gives:
            raise ContentError(t.at(1), f"no level gives a {kind.lower()}; later levels give skins and avatars")


def check_trials(ctx) -> None:
    t = ctx["tables"]["TrialRewardConfig.tsv"]
    starts = set()
    for line, r in t.keyed(alnum_key):
        if not r.get("songstart", "").isdigit():
            continue
        starts.add(int(r["songstart"]))
        diff = r.get("songdifficulty", "").lower()
        if diff not in ("normal", "hard", "extreme"):
            raise ContentError(t.at(line), "SongDifficulty is Normal, Hard or Extreme")
        tiers = [int(v) for v in split_list(r.get("scoretier", ""))]
        songs = split_list(r.get("trialsong", ""))
        if len(tiers) != len(songs) or not tiers or len(tiers) > 3:
            raise ContentError(t.at(line), "one to three tiers, each with a song")
        if tiers != sorted(set(tiers)) or tiers[-1] != ctx["profiles"]["max_score"][DIFF_INDEX[diff]]:
            raise ContentError(t.at(line), "tiers rise, and the last reaches the difficulty's MaxScore")
        for sid in songs + split_list(r.get("songplayid", "")):
            _need_song(ctx, t, line, sid)
    if not set(range(2, 7)) <= starts:
        raise ContentError(t.at(1), f"trial rows are needed for song starts 2 to 6, found {sorted(starts)}")


def check_discovery(ctx) -> None:
    t = ctx["tables"]["DiscoveryConfig.tsv"]
    section, header, categories = None, None, []
    for line, cells in t.rows:
        first = cells[0]
        norm = first.strip().replace(" ", "").lower()
        if first.startswith("//"):
            name = first.lstrip("/").strip().lower()
            section = next((k for k in ("album", "artist", "genre", "playlist") if k in name), None)
            header = None
            continue
        is_header = norm in ("category", "id") or norm.endswith("id")
        if section is None:
            if not is_header:
                if first not in CATEGORIES:
                    raise ContentError(t.at(line), f"unknown category '{first}'")
                categories.append(first)
                for sid in split_list(cells[1] if len(cells) > 1 else "", ";,"):
                    _need_song(ctx, t, line, sid)
            continue
        if is_header:
            if header is not None:
                raise ContentError(t.at(line), f"'{first}' ends in 'id', so the game reads this line as a "
                                               "second header and drops the item; rename it")
            header = {c.strip().replace(" ", "").lower(): i for i, c in enumerate(cells)}
            continue
        if header is None:
            raise ContentError(t.at(line), "an item line before its section's header")
        get = lambda k: cells[header[k]] if k in header and header[k] < len(cells) else ""  # noqa: E731
        if not get("id"):
            raise ContentError(t.at(line), "an item needs an id")
        for key in ("icon", "thumbnail"):
            if get(key):
                _need_url(ctx, t, line, get(key), DISCOVERY_FOLDER)
        for sid in split_list(get("songids"), ";,"):
            _need_song(ctx, t, line, sid)
        if section in ("artist", "genre") and not get("songids"):
            # without song ids the game lists the songs whose author (or genre) piece is the item's title
            pieces = {p.lower() for e in ctx["songs"].values()
                      for p in split_list(e.meta["author" if section == "artist" else "genre"],
                                          ",&" if section == "artist" else ";")}
            if get("title").lower() not in pieces:
                raise ContentError(t.at(line), f"no song has the {section} '{get('title')}', so the item shows no "
                                               "songs (the game splits authors at ',' and '&')")
    if sorted(set(categories)) != sorted(CATEGORIES):
        raise ContentError(t.at(1), "discovery lists all seven categories")


def check_home_filter(ctx) -> None:
    t = ctx["tables"]["CZ_HomeFilter.tsv"]
    genres = {g.strip().lower() for e in ctx["songs"].values() for g in e.meta["genre"].split(";")}
    count = 0
    for line, r in t.keyed(lambda c: c.strip()):
        if not r.get("filter"):
            continue
        count += 1
        for g in filter(None, r.get("genre", "").split(";")):
            if g.lower() not in genres:
                raise ContentError(t.at(line), f"no song has the genre '{g}'")
        for sid in filter(None, r.get("songId", "").split(";")):
            _need_song(ctx, t, line, sid)
    if count < 2:
        raise ContentError(t.at(1), "two home filters are needed")


def check_daily(ctx) -> None:
    t = ctx["tables"]["DailyFreeSong.tsv"]
    for line, r in t.keyed(blank_key):
        if not re.match(r"^\d{4}-\d\d-\d\d$", r.get("dateactive", "")):
            raise ContentError(t.at(line), "dates are written yyyy-MM-dd")
        _need_song(ctx, t, line, r.get("songid", ""))
        song = ctx["songs"][int(r["songid"])]
        if song.meta["unlockLevel"] != "0" or song.meta["unlock"] == "free":
            raise ContentError(t.at(line), "a daily free song is a locked song a new player can see")
        if r.get("thumbnail"):
            _need_url(ctx, t, line, r["thumbnail"])


def check_offers(ctx) -> None:
    t = ctx["tables"]["CZ_ShopOffer.tsv"]
    rows = [(line, r) for line, r in t.keyed(blank_key) if r.get("offerid")]
    if not rows:
        raise ContentError(t.at(1), "the shop needs offers")
    for line, r in rows:
        if "skipit_pack" not in r["offerid"]:
            raise ContentError(t.at(line), "offers are skip-it packs ('skipit_pack' in the id)")
        if r.get("pricetype", "").upper() != "COIN" or r.get("productprice"):
            raise ContentError(t.at(line), "offers are priced in coins; no payment is taken for money")
        if not r.get("priceamount", "").isdigit():
            raise ContentError(t.at(line), "a coin price is a whole number")
        if [x.upper() for x in split_list(r.get("rewardtype", ""))] != ["SKIPIT"]:
            raise ContentError(t.at(line), "an offer gives skip-it items")
        _need_url(ctx, t, line, r.get("offericon", ""))


def check_ad_breaks(ctx) -> None:
    t = ctx["tables"]["AdBreakConfig.tsv"]
    rows = [(line, r) for line, r in t.keyed(blank_key) if r.get("startdate")]
    if len(rows) != 1 or rows[0][1].get("enddate"):
        raise ContentError(t.at(1), "one open-ended ad-break campaign")
    if not re.match(r"^\d{4}-\d\d-\d\d$", rows[0][1]["startdate"]):
        # the game takes a row whose start is not a date for more pictures of the campaign above it
        raise ContentError(t.at(rows[0][0]), "the start date is written yyyy-MM-dd")
    for url in re.split(r"[\s;,]+", rows[0][1].get("adbreakassets", "")):
        if url:
            _need_url(ctx, t, rows[0][0], url)


def check_resources(content: str, out, catalogue) -> None:
    """The hand-written resources: remote configuration, tuning and the calibration charts."""
    from chart import check_chart, note_lines
    rel = "content/resources/RemoteConfigMock.json"
    src, data = out.res["RemoteConfigMock.json"]
    if src:
        with open(src, encoding="utf-8") as f:
            text = f.read()
    else:
        text = data.decode("utf-8")
    mock = parse_json(text, rel)

    def at(key, after=None):
        return f"{rel}:{json_line(text, key, after=after)}"

    if not mock.get("OfferConfigUrl"):
        raise ContentError(at("OfferConfigUrl"), "OfferConfigUrl is needed, or the Shop stays locked")
    for key in ("songUrl", "CharacterUrl", "AvatarUrl", "DiscoveryConfigUrl", "LevelRewardConfigUrl",
                "TrialSongConfigUrl", "ThemeConfigUrl", "DailyFreeSongConfigUrl", "AdBreakConfigUrl", "OfferConfigUrl"):
        if key in mock and mock[key].lstrip("/") not in out.www:
            raise ContentError(at(key), f"{key} names no file the build makes: {mock[key]}")
    if mock.get("homeFilter", {}).get("url", "").lstrip("/") not in out.www or not mock["homeFilter"].get("isActive"):
        raise ContentError(at("homeFilter"), "homeFilter needs isActive and the url of the filter table")
    game = mock.get("GameConfig", {})
    wrong = [k for k, ok in (("DualCondition", game.get("DualCondition") == 3),
                             ("SkipitPopupCap", game.get("SkipitPopupCap") == 2),
                             ("TouchSensitivityGuide", isinstance(game.get("TouchSensitivityGuide"), (int, float))
                              and game["TouchSensitivityGuide"] > 0)) if not ok]
    if wrong:
        raise ContentError(at(wrong[0], after="GameConfig"),
                           "GameConfig needs DualCondition 3, SkipitPopupCap 2 and TouchSensitivityGuide > 0")
    top = mock.get("DailyFreeSongConfig", {}).get("dailyFSTop", 20)
    ordered = [e for e in sorted(catalogue, key=lambda e: (int(e.meta["unlockLevel"]), e.id))
               if e.meta["difficulty"] != "tutorial"][:top]
    if any(e.meta["unlockLevel"] != "0" for e in ordered) or all(e.meta["unlock"] == "free" for e in ordered):
        raise ContentError(at("dailyFSTop", after="DailyFreeSongConfig"),
                           f"dailyFSTop {top} must draw only among songs a new player sees, some of them locked")
    for mode, name in (("single", "touch_single.json"), ("duet", "touch_duet.json")):
        key = "Calibration/" + name
        if key not in out.res:
            raise ContentError("content/resources/Calibration", f"{name} is missing")
        text = open(out.res[key][0]).read()
        lines = note_lines(text)
        where = f"content/resources/Calibration/{name}"
        check_chart(parse_json(text, where), mode, "", [], None, 1,
                    lambda i, ls=lines: f"{where}:{ls[i]}" if i is not None and i < len(ls) else where, plain=True)


#!/usr/bin/env python3
"""The economy report: reads the timelines yamikin-sim writes, one per strategy, and writes what they say.

    bench/sim_report.py --timeline active=build/sim/active.jsonl --timeline casual=build/sim/casual.jsonl \\
        --markdown build/sim/report.md --plot build/sim/economy.png

A timeline is JSON Lines, one object a line, in the order things happened:

    {"game_s": 75.0, "played_s": 75.0, "money": 5, "fingers": 8, "districts": 1, "episodes": 0,
     "kind": "buy", "name": "mat 2", "price": 5}

game_s is game time since the first start, played_s the time the game was open. kind says what happened: a milestone
(district, collector, mat, goal, episode, allclear), a story request first shown (request, name = the goods' asset
name, optionally "episode") and the first moment the player holds those goods (request_met), a shop purchase (buy,
with its "price"), the game opened or closed (session_start, session_end), or a periodic sample (sample, which may
carry "shop_affordable", how many shop offers the money pays for, and "shop_left", how many are still for sale),
or the offline sales' sum shown at a start (offline_sales).
Fields the report does not use are ignored; a line it cannot read stops it with the file, the line and what is wrong.

What it writes (Markdown, optionally spliced into a document between the markers below, and a PNG through gnuplot):

- Progression: game and played time to each milestone, per strategy.
- Dead zones: stretches of game time with nothing affordable and nothing new. Progress lines are every kind but
  sample, session_start, session_end and offline_sales. A dead zone starts at a progress line or a sample that reports something
  affordable, when the next line that reports affordability (a sample carrying shop_affordable) says 0, and runs
  until the next progress line or the first sample that reports something affordable again. Lines that say nothing
  about the shop (sessions, samples without the field) neither start nor end one, so a zone runs on through time
  the game was closed. Its edges are exact at events and within one sample period at samples. Zones at least
  --dead-zone-min seconds long are listed, longest first; those in which the shop had nothing left for sale are
  marked, since then nothing can ever be affordable again.
- Request waits: from a request line to the first request_met line for the same goods (and the same episode when
  both name one) at or after it.
- Shop items that never matter: an item is a buy line's name, or "name #k" for the k-th purchase of an offer a
  timeline buys more than once (the next mat, the next collector). It never matters to a strategy when that strategy
  never buys it, or buys it after the story's last goods request was met (after that, the remaining episodes only wait
  out the visitor's cooldown, which no purchase shortens; with no request at all in the timeline, after the
  all-clear). A request never met keeps every purchase mattering to the end of the run. Items come from the buy
  lines of every timeline, from any line's "shop_items" list, from --shop-items (one name a line) and from the
  shop's offers in --game-data. Beside each purchase, "income ×" is the step it made in the income: money gained
  plus money spent per second of play from this purchase to the next over the same from the previous one to this.
"""

import argparse
import json
import math
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
from dataclasses import dataclass, field

BEGIN_MARK = "<!-- sim-report:begin (written by bench/sim_report.py; edit the tool, not this block) -->"
END_MARK = "<!-- sim-report:end -->"

MILESTONES = [
    ("district", "Districts"),
    ("collector", "Collectors"),
    ("mat", "Mats"),
    ("goal", "Sales-goal rewards"),
    ("episode", "Story episodes"),
    ("allclear", "The all-clear"),
]
PROGRESS_KINDS = {"district", "collector", "mat", "goal", "episode", "allclear", "request", "request_met", "buy"}
# Lines that tell how things stand but bring nothing new: the offline sales' sum shows in the money already.
NEUTRAL_KINDS = {"sample", "session_start", "session_end", "offline_sales"}
KNOWN_KINDS = PROGRESS_KINDS | NEUTRAL_KINDS
NAMED_KINDS = PROGRESS_KINDS - {"allclear"}


class TimelineError(Exception):
    """A timeline that cannot be read; the message names the file and the line."""


@dataclass
class Line:
    lineno: int
    game_s: float
    played_s: float
    money: int
    districts: int
    episodes: int
    kind: str
    name: str
    raw: dict

    @property
    def shop_affordable(self):
        return self.raw.get("shop_affordable")

    @property
    def shop_left(self):
        return self.raw.get("shop_left")


@dataclass
class Timeline:
    strategy: str
    path: str
    lines: list = field(default_factory=list)
    warnings: list = field(default_factory=list)

    def first(self, kind, name=None):
        for ln in self.lines:
            if ln.kind == kind and (name is None or ln.name == name):
                return ln
        return None

    def of_kind(self, kind):
        return [ln for ln in self.lines if ln.kind == kind]

    @property
    def end(self):
        return self.lines[-1] if self.lines else None

    def sold_out_lines(self):
        """The lines at which the shop had nothing left for sale: shop_left 0 after some line saw it above 0 (a
        timeline may say 0 before the shop was first looked at)."""
        seen = False
        result = set()
        for ln in self.lines:
            if ln.shop_left:
                seen = True
            elif ln.shop_left == 0 and seen:
                result.add(id(ln))
        return result

    def last_shop_left(self):
        """How many shop items the last line that says so had still for sale (None: no line says)."""
        for ln in reversed(self.lines):
            if ln.shop_left is not None:
                return ln.shop_left
        return None


def _describe(value):
    return json.dumps(value, ensure_ascii=False)


def _number(obj, key, where, integer=False, required=True):
    if key not in obj:
        if required:
            raise TimelineError(f'{where}: missing field "{key}"')
        return None
    value = obj[key]
    ok = isinstance(value, (int, float)) and not isinstance(value, bool)
    if ok and integer:
        ok = isinstance(value, int) or (isinstance(value, float) and value.is_integer())
    if ok and isinstance(value, float):
        ok = math.isfinite(value)
    if not ok:
        expected = "an integer" if integer else "a number"
        raise TimelineError(f'{where}: field "{key}": expected {expected}, got {_describe(value)}')
    return int(value) if integer else float(value)


def parse_line(text, lineno, where):
    try:
        obj = json.loads(text)
    except json.JSONDecodeError as e:
        raise TimelineError(f"{where}: not JSON ({e.msg} at column {e.colno})") from None
    if not isinstance(obj, dict):
        raise TimelineError(f"{where}: expected a JSON object, got {_describe(obj)[:60]}")
    game_s = _number(obj, "game_s", where)
    played_s = _number(obj, "played_s", where)
    for key, value in (("game_s", game_s), ("played_s", played_s)):
        if value < 0:
            raise TimelineError(f'{where}: field "{key}": expected a number ≥ 0, got {_describe(obj[key])}')
    money = _number(obj, "money", where, integer=True)
    districts = _number(obj, "districts", where, integer=True)
    episodes = _number(obj, "episodes", where, integer=True)
    kind = obj.get("kind")
    if not isinstance(kind, str) or not kind:
        raise TimelineError(f'{where}: field "kind": expected a text, got {_describe(kind)}')
    name = obj.get("name", "")
    if not isinstance(name, str):
        raise TimelineError(f'{where}: field "name": expected a text, got {_describe(name)}')
    if kind in NAMED_KINDS and not name:
        raise TimelineError(f'{where}: a "{kind}" line needs a "name"')
    if kind == "buy":
        _number(obj, "price", where, integer=True)
    for key in ("shop_affordable", "shop_left"):
        if key in obj:
            value = obj[key]
            if isinstance(value, bool):
                obj[key] = int(value)
            elif not (isinstance(value, int) and value >= 0):
                raise TimelineError(f'{where}: field "{key}": expected a count ≥ 0 or true/false, '
                                    f'got {_describe(value)}')
    return Line(lineno, game_s, played_s, money, districts, episodes, kind, name, obj)


def read_timeline(strategy, path):
    timeline = Timeline(strategy, path)
    unknown = {}  # kind → (first line, count)
    try:
        with open(path, encoding="utf-8") as f:
            for lineno, text in enumerate(f, start=1):
                if not text.strip():
                    continue
                where = f"{path}:{lineno}"
                ln = parse_line(text, lineno, where)
                if ln.kind not in KNOWN_KINDS:
                    first, seen = unknown.get(ln.kind, (lineno, 0))
                    unknown[ln.kind] = (first, seen + 1)
                    continue
                if timeline.lines and ln.game_s < timeline.lines[-1].game_s:
                    raise TimelineError(f"{where}: game_s {ln.game_s:g} is before the previous line's "
                                        f"{timeline.lines[-1].game_s:g}; a timeline runs forward")
                timeline.lines.append(ln)
    except OSError as e:
        raise TimelineError(f"{path}: cannot read ({e.strerror})") from None
    except UnicodeDecodeError:
        raise TimelineError(f"{path}: not UTF-8 text") from None
    for kind, (first, seen) in unknown.items():
        timeline.warnings.append(f'{path}:{first}: unknown kind "{kind}", {count(seen, "line")} of it skipped')
    if not timeline.lines:
        raise TimelineError(f"{path}: no lines")
    return timeline


# ---------------------------------------------------------------------------------------------------------------
# Formatting


def fmt_duration(seconds):
    """A duration as a reader takes it in: 45 s, 6 min 05 s, 42 min, 3 h 07 min, 2 d 05 h."""
    if seconds is None:
        return "—"
    s = int(round(seconds))
    if s < 60:
        return f"{s} s"
    if s < 600:
        return f"{s // 60} min {s % 60:02d} s"
    if s < 3600:
        return f"{s // 60} min"
    if s < 86400:
        return f"{s // 3600} h {s % 3600 // 60:02d} min"
    return f"{s // 86400} d {s % 86400 // 3600:02d} h"


def fmt_money(man):
    """Money counted in 万円, written as the game writes it: 1億2000万円 for 12000."""
    if man is None:
        return "—"
    sign = "-" if man < 0 else ""
    man = abs(man)
    oku, rest = divmod(man, 10000)
    if oku and rest:
        return f"{sign}{oku:,}億{rest}万円"
    if oku:
        return f"{sign}{oku:,}億円"
    return f"{sign}{rest:,}万円"


def count(n, noun):
    return f"{n} {noun}" + ("" if n == 1 else "s")


def md_table(header, rows):
    out = ["| " + " | ".join(header) + " |", "|" + "|".join("---" for _ in header) + "|"]
    out += ["| " + " | ".join(str(c) for c in row) + " |" for row in rows]
    return "\n".join(out)


def at(line):
    """Game time / played time of a line, as a table cell."""
    if line is None:
        return "not reached"
    return f"{fmt_duration(line.game_s)} / {fmt_duration(line.played_s)}"


# ---------------------------------------------------------------------------------------------------------------
# Analyses


def milestone_rows(timelines, kind):
    """The milestones of one kind in the order the strategies reach them, each with its first line per strategy."""
    order = []
    for tl in timelines:
        for ln in tl.of_kind(kind):
            if ln.name not in order:
                order.append(ln.name)
    return [(name, [tl.first(kind, name) for tl in timelines]) for name in order]


def milestone_label(kind, name, lines):
    if kind == "allclear":
        return "the all-clear"
    reward = next((ln.raw["reward"] for ln in lines if ln is not None and isinstance(ln.raw.get("reward"), str)), "")
    if kind == "goal":
        # the reward dialog says 「goods」の 販売目標を達成しました: the goods are what tells the goals apart
        goods = re.search(r"「(.+?)」", name)
        name = goods.group(1) if goods else name
        reward = reward.replace("[報酬]", "").strip()
        reward = f"({reward})" if reward else ""
    return " ".join(f"{name} {reward}".split()).replace("|", "\\|")


@dataclass
class DeadZone:
    start: float
    end: float
    played: float
    sold_out: bool
    ended_by: str
    offers_left: object  # shop offers still for sale during the zone, as last said (None: never said)

    @property
    def length(self):
        return self.end - self.start


def dead_zones(tl):
    """Every dead zone of a timeline, in time order (see the module's comment for the definition)."""
    zones = []
    start_line = None  # the line the open zone started from
    sold_out = False
    left = None
    prev = None  # the last line that said something: a progress line, or a sample carrying shop_affordable

    empty = tl.sold_out_lines()

    def close(end_line, ended_by):
        zones.append(DeadZone(start_line.game_s, end_line.game_s, end_line.played_s - start_line.played_s,
                              sold_out, ended_by, left))

    for ln in tl.lines:
        if ln.kind in PROGRESS_KINDS:
            if start_line is not None:
                close(ln, f"{ln.kind} {milestone_label(ln.kind, ln.name, [ln])}".strip())
                start_line = None
            prev = ln
            continue
        affordable = ln.shop_affordable
        if affordable is None:
            continue
        if affordable == 0:
            if start_line is None:
                start_line = prev if prev is not None else ln
                sold_out = False
            sold_out = sold_out or id(ln) in empty
            left = ln.shop_left
        elif start_line is not None:
            close(ln, "something affordable")
            start_line = None
        prev = ln
    if start_line is not None:
        close(tl.lines[-1], "the end of the run")
    return [z for z in zones if z.length > 0]


@dataclass
class RequestWait:
    name: str
    episode: object
    asked: Line
    met: Line

    @property
    def wait(self):
        return None if self.met is None else self.met.game_s - self.asked.game_s

    @property
    def played_wait(self):
        return None if self.met is None else self.met.played_s - self.asked.played_s


def request_waits(tl):
    """Each request's first showing paired with the first unused request_met for the same goods at or after it."""
    waits = []
    shown = set()
    used = set()
    mets = tl.of_kind("request_met")
    for ln in tl.of_kind("request"):
        episode = ln.raw.get("episode")
        key = (ln.name, json.dumps(episode))
        if key in shown:
            continue
        shown.add(key)
        met = None
        for i, m in enumerate(mets):
            if i in used or m.name != ln.name or m.game_s < ln.game_s:
                continue
            other = m.raw.get("episode")
            if episode is not None and other is not None and other != episode:
                continue
            used.add(i)
            met = m
            break
        waits.append(RequestWait(ln.name, episode, ln, met))
    return waits


def last_need(tl):
    """The moment after which no purchase can bring the story forward (None: it never comes within the run)."""
    waits = request_waits(tl)
    if waits:
        if any(w.met is None for w in waits):
            return None
        return max(w.met.game_s for w in waits)
    allclear = tl.first("allclear")
    return allclear.game_s if allclear else None


def shop_offer_names(data_dir):
    """Every offer the shop's data names: one per district after the first ("{area}に進出"), the others by name."""
    try:
        with open(os.path.join(data_dir, "scene", "main.json"), encoding="utf-8") as f:
            offers = json.load(f)["shop"]["offers"]
        with open(os.path.join(data_dir, "catalogue", "districts.json"), encoding="utf-8") as f:
            districts = [d["areaName"] for d in json.load(f)["districts"]]
    except (OSError, ValueError, KeyError, TypeError) as e:
        raise TimelineError(f"{data_dir}: cannot read the shop's offers ({e})") from None
    names = []
    for offer in offers.values():
        name = offer["name"]
        names += [name.replace("{area}", d) for d in districts[1:]] if "{area}" in name else [name]
    return names


def labelled_buys(timelines):
    """Per timeline, label → buy line. An offer sold again and again (the next mat, the next district under one
    button's name) is one item per purchase: "name #k" is its k-th purchase, wherever a timeline buys it twice."""
    repeating = set()
    for tl in timelines:
        names = [ln.name for ln in tl.of_kind("buy")]
        repeating |= {n for n in names if names.count(n) > 1}
    result = []
    for tl in timelines:
        bought = {}
        counts = {}
        for ln in tl.of_kind("buy"):
            counts[ln.name] = counts.get(ln.name, 0) + 1
            bought[f"{ln.name} #{counts[ln.name]}" if ln.name in repeating else ln.name] = ln
        result.append(bought)
    return result


def shop_items(timelines, listed):
    """Every item: the bought ones in the order they were first bought, then the ones nobody bought."""
    bought = labelled_buys(timelines)
    items = list(listed)
    for tl in timelines:
        for ln in tl.lines:
            names = ln.raw.get("shop_items")
            if isinstance(names, list):
                items += [n for n in names if isinstance(n, str)]
    for b in bought:
        items += list(b)
    labels = {label for b in bought for label in b}
    seen = []
    for name in items:
        # a listed offer sold again and again is there already as its purchases "name #1", "name #2", …
        if name not in seen and not any(label.startswith(name + " #") for label in labels):
            seen.append(name)

    def first_buy(name):
        times = [b[name].game_s for b in bought if name in b]
        return (0, min(times)) if times else (1, seen.index(name))
    return sorted(seen, key=first_buy)


def in_fingers(buy):
    return buy.raw.get("currency") == "指"


def fmt_price(buy):
    return "—" if buy is None else f"{buy.raw['price']:,}指" if in_fingers(buy) else fmt_money(buy.raw["price"])


MIN_INCOME_SPAN = 60.0


def income_ratio(tl, buy, window):
    """The step a purchase makes in the income: income per second of play from this purchase to the next over the
    same from the previous one to this, each span at most `window` long. Income is money gained plus money spent in
    the shop. Purchases less than a minute of play apart are taken as one, so a span is never a few seconds of
    noise; None when either span is empty or nothing was earned before."""
    def money_at(x):
        money = tl.lines[0].money
        for ln in tl.lines:
            if ln.played_s > x:
                break
            money = ln.money
        return money

    def spent(a, b):
        return sum(ln.raw["price"] for ln in tl.of_kind("buy") if a < ln.played_s <= b and not in_fingers(ln))

    t = buy.played_s
    times = [ln.played_s for ln in tl.of_kind("buy")]
    a = max([0.0, t - window] + [x for x in times if x < t - MIN_INCOME_SPAN])
    b = min([tl.end.played_s, t + window] + [x for x in times if x > t + MIN_INCOME_SPAN])
    if t - a <= 0 or b - t <= 0:
        return None
    before = (money_at(t) - money_at(a) + spent(a, t)) / (t - a)
    after = (money_at(b) - money_at(t) + spent(t, b)) / (b - t)
    return None if before <= 0 else after / before


def item_verdicts(timelines, items, window):
    """For each item: per strategy its first buy line and why it never matters to that strategy (None: it matters)."""
    rows = []
    needs = [last_need(tl) for tl in timelines]
    bought = labelled_buys(timelines)
    for name in items:
        cells = []
        for tl, need, b in zip(timelines, needs, bought):
            buy = b.get(name)
            if buy is None:
                reason = "never bought"
            elif need is not None and buy.game_s > need:
                reason = f"bought {fmt_duration(buy.game_s - need)} after the last request was met"
            else:
                reason = None
            ratio = income_ratio(tl, buy, window) if buy is not None else None
            cells.append((buy, reason, ratio))
        rows.append((name, cells))
    return rows


def sessions(tl):
    """(session lengths, gaps between sessions) in game seconds, from the session lines."""
    lengths, gaps = [], []
    opened = None
    closed = None
    for ln in tl.lines:
        if ln.kind == "session_start":
            if closed is not None:
                gaps.append(ln.game_s - closed)
            opened = ln.game_s
        elif ln.kind == "session_end" and opened is not None:
            lengths.append(ln.game_s - opened)
            closed = ln.game_s
            opened = None
    return lengths, gaps


def sold_out_at(tl):
    empty = tl.sold_out_lines()
    for ln in tl.lines:
        if id(ln) in empty:
            return ln
    return None


# ---------------------------------------------------------------------------------------------------------------
# The report


@dataclass
class Settings:
    dead_zone_min: float = 900.0
    dead_zone_top: int = 10
    income_window: float = 3600.0


def findings(tl, settings):
    out = []
    labels = {id(ln): label for label, ln in labelled_buys([tl])[0].items()}
    buys = tl.of_kind("buy")
    allclear = tl.first("allclear")
    episodes = tl.end.episodes
    if allclear:
        out.append(f"The all-clear after {at(allclear)} (game / played).")
    else:
        out.append(f"No all-clear within the run ({fmt_duration(tl.end.game_s)} of game time, "
                   f"{fmt_duration(tl.end.played_s)} played); {episodes} episodes done.")
    upgrades = [ln for ln in tl.lines if ln.kind in ("district", "collector", "mat")]
    if upgrades and (not buys or upgrades[0].game_s < buys[0].game_s):
        # the first-run lesson buys the first upgrade itself, with no purchase line of the player's
        u = upgrades[0]
        out.append(f"First upgrade ({u.kind} {u.name}) after {fmt_duration(u.played_s)} played.")
    if buys:
        gaps = [(b.game_s - a.game_s, b.played_s - a.played_s, a, b) for a, b in zip(buys, buys[1:])]
        text = (f"First purchase in the shop ({labels[id(buys[0])]}) after {fmt_duration(buys[0].played_s)} played; "
                f"{count(len(buys), 'purchase')}")
        if gaps:
            longest = max(gaps, key=lambda g: g[0])
            text += (f"; the median wait between purchases is {fmt_duration(statistics.median(g[0] for g in gaps))} "
                     f"of game time, the longest {fmt_duration(longest[0])} ({fmt_duration(longest[1])} played, "
                     f"{labels[id(longest[2])]} → {labels[id(longest[3])]})")
        last = buys[-1]
        text += f"; the last ({labels[id(last)]}) at {at(last)}"
        if allclear:
            text += f", {fmt_duration(allclear.game_s - last.game_s)} of game time before the all-clear"
        out.append(text + ".")
    else:
        out.append("No purchase at all.")
    lengths, gaps = sessions(tl)
    if gaps:
        out.append(f"{len(lengths)} sessions of {fmt_duration(statistics.median(lengths))} (median), closed for "
                   f"{fmt_duration(statistics.median(gaps))} between them (median; longest {fmt_duration(max(gaps))}).")
    zones = dead_zones(tl)
    open_zones = [z for z in zones if not z.sold_out]
    if open_zones:
        z = max(open_zones, key=lambda z: z.length)
        text = (f"Longest dead zone while the shop still had something for sale: {fmt_duration(z.length)} of game "
                f"time ({fmt_duration(z.played)} played), from {fmt_duration(z.start)} in")
        if z.offers_left is not None:
            text += f" ({count(z.offers_left, 'offer')} left in the shop, none affordable)"
        if gaps:
            away = statistics.median(gaps)
            longer = [z for z in open_zones if z.length > away]
            text += (f"; {len(longer)} longer than the game's median time closed between sessions "
                     f"({fmt_duration(away)})")
        listed = [z for z in open_zones if z.length >= settings.dead_zone_min]
        out.append(text + f"; {len(listed)} at least {fmt_duration(settings.dead_zone_min)} long.")
    else:
        out.append("No dead zone while the shop still had something for sale.")
    sold = sold_out_at(tl)
    if sold:
        text = f"The shop sold out at {at(sold)}"
        if allclear:
            text += f", {fmt_duration(allclear.game_s - sold.game_s)} of game time before the all-clear"
        out.append(text + ".")
    elif tl.last_shop_left() is not None:
        out.append(f"{count(tl.last_shop_left(), 'shop offer')} still for sale at the end of the run.")
    waits = request_waits(tl)
    met = [w for w in waits if w.met is not None]
    if met:
        w = max(met, key=lambda w: w.wait)
        out.append(f"{count(len(waits), 'goods request')}; the longest wait is {w.name} ({fmt_duration(w.wait)} of "
                   f"game time, "
                   f"{fmt_duration(w.played_wait)} played).")
    unmet = [w.name for w in waits if w.met is None]
    if unmet:
        out.append(f"Requests never met within the run: {', '.join(unmet)}.")
    return out


def render(timelines, settings, plot_name=None, items_listed=(), note=""):
    names = [tl.strategy for tl in timelines]
    md = []
    if note:
        md += [note, ""]
    if plot_name:
        md += [f"![Money and districts open, and episodes done, over game time: {', '.join(names)}]({plot_name})",
               ""]
    md += ["### Findings", ""]
    for tl in timelines:
        md.append(f"**{tl.strategy}**")
        md.append("")
        md += [f"- {f}" for f in findings(tl, settings)]
        md.append("")

    md += ["### Progression", "",
           "Game time / played time from the first start to the first moment of each milestone.", ""]
    header = ["milestone"] + names
    for kind, title in MILESTONES:
        rows = milestone_rows(timelines, kind)
        if not rows:
            continue
        md += [f"#### {title}", ""]
        md.append(md_table(header, [[milestone_label(kind, name, lines)] + [at(ln) for ln in lines]
                                    for name, lines in rows]))
        md.append("")

    md += ["### Dead zones", "",
           f"Stretches of game time with nothing affordable in the shop and nothing new (no milestone, request or "
           f"purchase), at least {fmt_duration(settings.dead_zone_min)} long, longest first (at most "
           f"{settings.dead_zone_top} per strategy), with the shop's offers still for sale in them.", ""]
    for tl in timelines:
        zones = sorted((z for z in dead_zones(tl) if z.length >= settings.dead_zone_min), key=lambda z: -z.length)
        md.append(f"**{tl.strategy}**: {count(len(zones), 'dead zone')}" + (":" if zones else "."))
        md.append("")
        if zones:
            md.append(md_table(["from (game)", "length (game)", "length (played)", "ended by", "offers left"],
                               [[fmt_duration(z.start), fmt_duration(z.length), fmt_duration(z.played), z.ended_by,
                                 "none (sold out)" if z.sold_out else "" if z.offers_left is None else z.offers_left]
                                for z in zones[:settings.dead_zone_top]]))
            md.append("")

    md += ["### Story requests' waits", "",
           "From a request's first showing to the first moment the player holds the goods; the longest is marked.", ""]
    for tl in timelines:
        waits = request_waits(tl)
        md.append(f"**{tl.strategy}**: {count(len(waits), 'request')}" + (":" if waits else "."))
        md.append("")
        if not waits:
            continue
        met = [w for w in waits if w.met is not None]
        longest = max(met, key=lambda w: w.wait) if met else None
        rows = []
        for w in waits:
            if w.met is None:
                flag = f"not met by the end of the run (≥ {fmt_duration(tl.end.game_s - w.asked.game_s)})"
            else:
                flag = "**longest**" if w is longest else ""
            rows.append(["" if w.episode is None else w.episode, w.name, at(w.asked), fmt_duration(w.wait),
                         fmt_duration(w.played_wait), flag])
        md.append(md_table(["episode", "goods", "asked at", "wait (game)", "wait (played)", ""], rows))
        md.append("")

    items = shop_items(timelines, items_listed)
    md += ["### Shop items", "",
           "Every item of the shop, when each strategy bought it (game / played), and \"income ×\": the income "
           "(money gained plus money spent) per second of play from this purchase to the next over the same from "
           f"the previous one to this (each span at most {fmt_duration(settings.income_window)} of play; purchases "
           "less than a minute apart taken as one). \"#k\" is the k-th purchase of an offer sold again and again. "
           "An item **never matters** to a "
           "strategy that never buys it, or buys it after the story's last goods request was met: from then on the "
           "remaining episodes only wait out the visitor's cooldown, which no purchase shortens.", ""]
    verdicts = item_verdicts(timelines, items, settings.income_window)
    for tl in timelines:
        left = tl.last_shop_left()
        if left:
            md.append(f"- {tl.strategy}: {count(left, 'shop offer')} still for sale when the run ended.")
        never = [name for name, cells in verdicts if cells[timelines.index(tl)][1]]
        md.append(f"- {tl.strategy}: " + (f"{count(len(never), 'item')} never "
                                          f"{'matters' if len(never) == 1 else 'matter'}: {', '.join(never)}."
                                          if never else "every item matters."))
    md.append("")
    rows = []
    for name, cells in verdicts:
        row = [name, fmt_price(next((b for b, _, _ in cells if b is not None), None))]
        for buy, reason, ratio in cells:
            parts = []
            if buy is not None:
                parts.append(at(buy) + (f", income ×{ratio:.2f}" if ratio is not None else ""))
            if reason:
                parts.append(f"**never matters**: {reason}" if buy is not None else "**never bought**")
            row.append("; ".join(parts))
        rows.append(row)
    md.append(md_table(["item", "price"] + names, rows))
    md.append("")
    return "\n".join(md)


def splice(doc_path, block):
    """Replaces the marked block of a document with the new one, or appends it when the document has none yet."""
    try:
        with open(doc_path, encoding="utf-8") as f:
            text = f.read()
    except FileNotFoundError:
        text = ""
    body = f"{BEGIN_MARK}\n{block.rstrip()}\n{END_MARK}\n"
    if BEGIN_MARK in text and END_MARK in text:
        head, rest = text.split(BEGIN_MARK, 1)
        _, tail = rest.split(END_MARK, 1)
        text = head + body + tail.lstrip("\n")
    else:
        text = (text.rstrip("\n") + "\n\n" if text else "") + body
    with open(doc_path, "w", encoding="utf-8") as f:
        f.write(text)


# ---------------------------------------------------------------------------------------------------------------
# The plot


PLOT_SCRIPT = """\
set terminal pngcairo size 1200,1000 font "Noto Sans CJK JP,11"
set output {output}
set datafile separator "\\t"
set multiplot layout 2,1
set lmargin 12
set rmargin 12
set logscale x
set xrange [{xmin}:{xmax}]
set xtics ({xtics})
set xlabel "game time since the first start (log scale)"
set grid xtics ytics
set key top left
set title "Money (万円, log scale) and districts open"
set logscale y
set format y "10^{{%T}}"
set ylabel "money (万円)"
set y2label "districts open"
set ytics nomirror
set y2tics
set y2range [0:{districts}]
plot {money_plots}
unset logscale y
set format y "%g"
unset y2tics
unset y2label
set style textbox opaque noborder
set title "Story episodes done"
set ylabel "episodes"
set yrange [0:*]
{allclear_marks}
plot {episode_plots}
unset multiplot
"""


def plot(timelines, output, gnuplot="gnuplot"):
    if shutil.which(gnuplot) is None:
        raise TimelineError(f"{gnuplot} not found: install gnuplot-nox (cmake/install-deps.sh gnuplot-nox) or leave "
                            "out --plot")
    colours = ["#c0392b", "#2471a3", "#229954", "#7d3c98"]
    with tempfile.TemporaryDirectory() as tmp:
        money, districts, episodes = [], [], []
        if all(tl.end.game_s <= 0 for tl in timelines):
            raise TimelineError("nothing to plot: every line is at game time 0")
        # the time axis starts at a minute, where the log scale has room for the first sales (earlier for a run
        # that ends within the minute)
        end_s = max(tl.end.game_s for tl in timelines)
        first_s = min(ln.game_s for tl in timelines for ln in tl.lines if ln.game_s > 0)
        xmin = (60.0 if end_s > 60.0 else first_s) / 3600
        xmax = max(end_s / 3600 * 1.1, xmin * 10)
        if not any(ln.money > 0 for tl in timelines for ln in tl.lines if ln.game_s >= xmin * 3600):
            raise TimelineError("nothing to plot: the money is never above 0 within the plotted time")
        for i, tl in enumerate(timelines):
            data = os.path.join(tmp, f"{i}.tsv")
            with open(data, "w", encoding="utf-8") as f:
                for ln in tl.lines:
                    if ln.game_s > 0:
                        f.write(f"{ln.game_s / 3600}\t{ln.money if ln.money > 0 else 'NaN'}\t{ln.districts}\t"
                                f"{ln.episodes}\n")
            q = _gnuplot_text(data)
            c = colours[i % len(colours)]
            title = _gnuplot_text(tl.strategy)
            money.append(f"{q} using 1:2 with steps lw 1.5 lc rgb '{c}' title {title}.': money' noenhanced")
            districts.append(f"{q} using 1:3 axes x1y2 with steps lw 2.5 dt 2 lc rgb '{c}' "
                             f"title {title}.': districts' noenhanced")
            episodes.append(f"{q} using 1:4 with steps lw 2 lc rgb '{c}' title {title} noenhanced")
        ticks = [(60, "1 min"), (600, "10 min"), (3600, "1 h"), (3 * 3600, "3 h"), (10 * 3600, "10 h"),
                 (86400, "1 d"), (3 * 86400, "3 d"), (7 * 86400, "1 w"), (14 * 86400, "2 w"), (28 * 86400, "4 w"),
                 (56 * 86400, "8 w"), (112 * 86400, "16 w")]
        xtics = ", ".join(f'"{label}" {seconds / 3600:g}' for seconds, label in ticks)
        marks = []
        for i, tl in enumerate(timelines):
            allclear = tl.first("allclear")
            if allclear and allclear.game_s > 0:
                x = allclear.game_s / 3600
                c = colours[i % len(colours)]
                marks.append(f"set arrow from {x:g}, graph 0 to {x:g}, graph 1 nohead dt 3 lw 1.5 lc rgb '{c}'")
                marks.append(f"set label {_gnuplot_text(tl.strategy + ': all-clear')} "
                             f"at {x:g}, graph {0.55 - 0.07 * i:g}"
                             f" right offset -0.5, 0 tc rgb '{c}' boxed front noenhanced")
        script = PLOT_SCRIPT.format(output=_gnuplot_text(output), xmin=xmin, xmax=xmax, xtics=xtics,
                                    allclear_marks="\n".join(marks),
                                    districts=max(tl.end.districts for tl in timelines) + 1,
                                    money_plots=", ".join(money + districts), episode_plots=", ".join(episodes))
        result = subprocess.run([gnuplot], input=script, text=True, capture_output=True)
        if result.returncode != 0:
            raise TimelineError(f"gnuplot failed:\n{result.stderr}")
        for warning in result.stderr.splitlines():
            print(f"warning: gnuplot: {warning}", file=sys.stderr)


def _gnuplot_text(text):
    return "'" + text.replace("'", "''") + "'"


# ---------------------------------------------------------------------------------------------------------------


def parse_args(argv):
    p = argparse.ArgumentParser(description="The economy report from yamikin-sim timelines.")
    p.add_argument("--timeline", action="append", required=True, metavar="STRATEGY=FILE",
                   help="a strategy's timeline (JSON Lines); give one per strategy, in the order of the columns")
    p.add_argument("--markdown", metavar="FILE", help="write the report here ('-': standard output)")
    p.add_argument("--doc", metavar="FILE",
                   help="splice the report into this document, between its sim-report markers (appended if none)")
    p.add_argument("--plot", metavar="PNG", help="draw the curves into this PNG with gnuplot")
    p.add_argument("--dead-zone-min", type=float, default=Settings.dead_zone_min, metavar="SECONDS",
                   help="list dead zones at least this long (default %(default)g)")
    p.add_argument("--dead-zone-top", type=int, default=Settings.dead_zone_top, metavar="N",
                   help="list at most N dead zones per strategy (default %(default)d)")
    p.add_argument("--income-window", type=float, default=Settings.income_window, metavar="SECONDS",
                   help="the span before and after a purchase its income comparison uses (default %(default)g)")
    p.add_argument("--shop-items", metavar="FILE", help="every shop item's name, one a line, to find the unbought")
    p.add_argument("--game-data", metavar="DIR", help="the game's data folder: the shop's offers, to find the unbought")
    p.add_argument("--note", default="", help="a paragraph to open the report with (how the runs were made)")
    args = p.parse_args(argv)
    if not (args.markdown or args.doc or args.plot):
        args.markdown = "-"
    return args


def main(argv=None):
    args = parse_args(sys.argv[1:] if argv is None else argv)
    try:
        timelines = []
        for given in args.timeline:
            strategy, sep, path = given.partition("=")
            if not sep or not strategy or not path:
                raise TimelineError(f'--timeline "{given}": expected STRATEGY=FILE')
            timelines.append(read_timeline(strategy, path))
        for tl in timelines:
            for w in tl.warnings:
                print(f"warning: {w}", file=sys.stderr)
        listed = []
        if args.shop_items:
            with open(args.shop_items, encoding="utf-8") as f:
                listed = [ln.strip() for ln in f if ln.strip()]
        if args.game_data:
            listed += shop_offer_names(args.game_data)
        settings = Settings(args.dead_zone_min, args.dead_zone_top, args.income_window)
        if args.plot:
            plot(timelines, args.plot)

        def plot_link(document):
            # the picture as the document links it: relative to the document's folder
            if not args.plot:
                return None
            folder = os.path.dirname(os.path.abspath(document)) if document != "-" else os.getcwd()
            return os.path.relpath(os.path.abspath(args.plot), folder)

        if args.markdown == "-":
            sys.stdout.write(render(timelines, settings, plot_link("-"), listed, args.note))
        elif args.markdown:
            with open(args.markdown, "w", encoding="utf-8") as f:
                f.write(render(timelines, settings, plot_link(args.markdown), listed, args.note))
        if args.doc:
            splice(args.doc, render(timelines, settings, plot_link(args.doc), listed, args.note))
    except TimelineError as e:
        print(f"sim_report: {e}", file=sys.stderr)
        return 2
    return 0


if __name__ == "__main__":
    sys.exit(main())

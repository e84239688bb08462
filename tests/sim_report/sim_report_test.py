#!/usr/bin/env python3
"""The economy report on small hand-made timelines (fixtures/): what it finds and how it refuses bad lines.

fixtures/active.jsonl: a short run to the all-clear. Nothing is affordable for the first 40 s, and from the first
purchase (45 s) until the first request (900 s), then from the first episode (1000 s) until a sample sees the
district affordable (2700 s), then briefly after the district (2710 s to the next request at 3000 s). Requests:
tshirt1 met at once, pen after 1800 s. The second collector is bought at 5400 s, after the last request was met
(4800 s).
fixtures/casual.jsonl: two sessions with two hours closed between them; nothing affordable from the first purchase
(50 s) through the closed time until 7800 s; its one request is never met; nothing bought after the district.
"""

import json
import os
import subprocess
import sys
import tempfile
import unittest
import shutil

HERE = os.path.dirname(os.path.abspath(__file__))
TOOL = os.path.join(HERE, "..", "..", "bench", "sim_report.py")
FIXTURES = os.path.join(HERE, "fixtures")
sys.path.insert(0, os.path.dirname(TOOL))

import sim_report  # noqa: E402


def fixture(name):
    return os.path.join(FIXTURES, name)


def line(game_s, kind, name="", played_s=None, **extra):
    obj = {"game_s": game_s, "played_s": game_s if played_s is None else played_s, "money": 0, "fingers": 0,
           "districts": 1, "episodes": 0, "kind": kind, "name": name}
    obj.update(extra)
    return json.dumps(obj, ensure_ascii=False)


class TimelineFile:
    """A timeline written to a temporary file, for the cases that are easier to read inline than as a fixture."""

    def __init__(self, lines):
        self.dir = tempfile.TemporaryDirectory()
        self.path = os.path.join(self.dir.name, "timeline.jsonl")
        with open(self.path, "w", encoding="utf-8") as f:
            f.write("\n".join(lines) + "\n")

    def __enter__(self):
        return self.path

    def __exit__(self, *exc):
        self.dir.cleanup()


def run_tool(*args):
    return subprocess.run([sys.executable, TOOL, *args], capture_output=True, text=True)


class DeadZones(unittest.TestCase):
    def zones(self, timeline):
        return [(z.start, z.length, z.ended_by, z.sold_out) for z in sim_report.dead_zones(timeline)]

    def test_zones_of_the_active_fixture_have_their_known_edges(self):
        tl = sim_report.read_timeline("active", fixture("active.jsonl"))
        self.assertEqual(self.zones(tl), [
            (0.0, 40.0, "something affordable", False),  # the first start, before the first sale
            (45.0, 855.0, "request tshirt1", False),
            (1000.0, 1700.0, "something affordable", False),
            (2710.0, 290.0, "request pen", False),
        ])

    def test_a_zone_runs_on_through_the_time_the_game_was_closed(self):
        tl = sim_report.read_timeline("casual", fixture("casual.jsonl"))
        zones = sim_report.dead_zones(tl)
        self.assertEqual([(z.start, z.length, z.played) for z in zones][1], (50.0, 7750.0, 550.0))
        # the last one is still open when the run ends
        self.assertEqual((zones[-1].start, zones[-1].end, zones[-1].ended_by), (7900.0, 8100.0, "the end of the run"))

    def test_an_empty_shop_marks_the_zone_sold_out(self):
        with TimelineFile([line(0, "sample", shop_affordable=0, shop_left=0),  # the shop not looked at yet
                           line(50, "buy", "mat 2", price=5),
                           line(100, "sample", shop_affordable=0, shop_left=1),
                           line(200, "sample", shop_affordable=0, shop_left=0),
                           line(900, "episode", "3"),
                           line(1000, "sample", shop_affordable=False, shop_left=0)]) as path:
            tl = sim_report.read_timeline("t", path)
        self.assertEqual([(z.start, z.end, z.sold_out) for z in sim_report.dead_zones(tl)],
                         [(0.0, 50.0, False), (50.0, 900.0, True), (900.0, 1000.0, True)])
        self.assertEqual(sim_report.sold_out_at(tl).game_s, 200.0)

    def test_the_threshold_decides_which_zones_are_listed(self):
        out = run_tool("--timeline", "active=" + fixture("active.jsonl"), "--dead-zone-min", "300")
        self.assertEqual(out.returncode, 0, out.stderr)
        section = out.stdout.split("### Dead zones")[1].split("###")[0]
        self.assertIn("**active**: 2 dead zones:", section)
        self.assertIn("| 16 min | 28 min | 28 min | something affordable |", section)
        self.assertIn("| 45 s | 14 min | 14 min | request tshirt1 |", section)
        self.assertNotIn("4 min 50 s", section)  # the 290 s zone after the district
        # longest first
        self.assertLess(section.index("28 min"), section.index("14 min"))


class RequestWaits(unittest.TestCase):
    def test_waits_from_first_showing_to_first_holding(self):
        waits = sim_report.request_waits(sim_report.read_timeline("active", fixture("active.jsonl")))
        self.assertEqual([(w.name, w.episode, w.wait, w.played_wait) for w in waits],
                         [("tshirt1", 1, 0.0, 0.0), ("pen", 2, 1800.0, 1800.0)])

    def test_the_same_goods_asked_twice_pair_with_their_own_moments(self):
        with TimelineFile([line(0, "request", "pen", episode=7),
                           line(0, "request", "pen", episode=7),  # shown again: the first showing counts
                           line(50, "request_met", "pen", episode=7),
                           line(100, "request", "pen", episode=9),
                           line(400, "request_met", "pen", episode=9)]) as path:
            waits = sim_report.request_waits(sim_report.read_timeline("t", path))
        self.assertEqual([(w.episode, w.wait) for w in waits], [(7, 50.0), (9, 300.0)])

    def test_the_longest_is_flagged_and_the_unmet_said_so(self):
        out = run_tool("--timeline", "active=" + fixture("active.jsonl"),
                       "--timeline", "casual=" + fixture("casual.jsonl"))
        self.assertEqual(out.returncode, 0, out.stderr)
        section = out.stdout.split("### Story requests' waits")[1].split("###")[0]
        self.assertIn("| 2 | pen | 50 min / 50 min | 30 min | 30 min | **longest** |", section)
        self.assertIn("| 1 | tshirt1 | 15 min / 15 min | 0 s | 0 s |  |", section)
        self.assertIn("not met by the end of the run (≥ 3 min 20 s)", section)


class ShopItems(unittest.TestCase):
    def verdicts(self):
        timelines = [sim_report.read_timeline("active", fixture("active.jsonl")),
                     sim_report.read_timeline("casual", fixture("casual.jsonl"))]
        with open(fixture("shop_items.txt"), encoding="utf-8") as f:
            listed = [ln.strip() for ln in f if ln.strip()]
        items = sim_report.shop_items(timelines, listed)
        return {name: [reason for _, reason, _ in cells]
                for name, cells in sim_report.item_verdicts(timelines, items, 3600.0)}

    def test_never_bought_and_bought_too_late_are_told_apart(self):
        self.assertEqual(self.verdicts(), {
            "mat 2": [None, None],
            "district 渋谷": [None, None],
            "collector 2": ["bought 10 min after the last request was met", "never bought"],
            "bag 2": ["never bought", "never bought"],
        })

    def test_each_purchase_of_an_offer_sold_again_is_an_item_of_its_own(self):
        with TimelineFile([line(0, "buy", "ござを追加", price=5),
                           line(10, "request", "pen"),
                           line(20, "request_met", "pen"),
                           line(30, "buy", "ござを追加", price=920),
                           line(40, "buy", "ござを追加", price=14000),
                           line(50, "buy", "開運のお守り", price=90)]) as busy, \
             TimelineFile([line(0, "buy", "ござを追加", price=5), line(60, "sample")]) as idle:
            timelines = [sim_report.read_timeline("busy", busy), sim_report.read_timeline("idle", idle)]
        items = sim_report.shop_items(timelines, [])
        self.assertEqual(items, ["ござを追加 #1", "ござを追加 #2", "ござを追加 #3", "開運のお守り"])
        verdicts = {name: [reason for _, reason, _ in cells]
                    for name, cells in sim_report.item_verdicts(timelines, items, 60.0)}
        self.assertEqual(verdicts, {
            "ござを追加 #1": [None, None],
            "ござを追加 #2": ["bought 10 s after the last request was met", "never bought"],
            "ござを追加 #3": ["bought 20 s after the last request was met", "never bought"],
            "開運のお守り": ["bought 30 s after the last request was met", "never bought"],
        })

    def test_the_games_offers_name_what_nobody_bought(self):
        with TimelineFile([line(0, "buy", "ござを追加", price=5),
                           line(10, "buy", "渋谷に進出", price=10),
                           line(20, "buy", "ござを追加", price=920)]) as path:
            timelines = [sim_report.read_timeline("t", path)]
        items = sim_report.shop_items(timelines, sim_report.shop_offer_names(fixture("data")))
        self.assertEqual(items, ["ござを追加 #1", "渋谷に進出", "ござを追加 #2", "原宿に進出", "かばんを拡張"])

    def test_an_unmet_request_keeps_every_purchase_mattering(self):
        with TimelineFile([line(0, "request", "pen"),
                           line(100, "buy", "mat 3", price=920),
                           line(200, "allclear")]) as path:
            tl = sim_report.read_timeline("t", path)
        self.assertIsNone(sim_report.last_need(tl))
        self.assertEqual(sim_report.item_verdicts([tl], ["mat 3"], 60.0)[0][1][0][1], None)

    def test_income_steps_take_purchases_a_moment_apart_as_one(self):
        # 1/s for 100 s, 3/s for 30 s, then 2/s; the second purchase 30 s after the first
        with TimelineFile([line(0, "sample"),
                           line(100, "buy", "a", price=100),
                           line(130, "buy", "b", price=90),
                           line(140, "buy", "c", price=5, currency="指"),  # fingers: not money spent
                           line(1130, "sample").replace('"money": 0', '"money": 2000')]) as path:
            tl = sim_report.read_timeline("t", path)
        buys = tl.of_kind("buy")
        # from the start (not from the purchase 30 s before): (100 + 90) / 130 s; after: 2000 / 1000 s
        self.assertAlmostEqual(sim_report.income_ratio(tl, buys[1], 3600.0), 2.0 / (190 / 130))
        # the span is capped by the window
        self.assertAlmostEqual(sim_report.income_ratio(tl, buys[1], 50.0), 0.0)

    def test_the_report_marks_the_items_that_never_matter(self):
        out = run_tool("--timeline", "active=" + fixture("active.jsonl"),
                       "--timeline", "casual=" + fixture("casual.jsonl"),
                       "--shop-items", fixture("shop_items.txt"))
        self.assertEqual(out.returncode, 0, out.stderr)
        section = out.stdout.split("### Shop items")[1]
        self.assertIn("- active: 2 items never matter: collector 2, bag 2.", section)
        self.assertIn("| bag 2 | — | **never bought** | **never bought** |", section)
        # income ×, from the previous purchase to the next: the collector (480 − 10 + 220) over 2690 s before,
        # (700 − 480) over the last 600 s after; the casual mat 5 over 50 s before, (10 + 120) over 560 s after
        self.assertIn("| collector 2 | 220万円 | 1 h 30 min / 1 h 30 min, income ×1.43; **never matters**: bought "
                      "10 min after the last request was met | **never bought** |", section)
        self.assertIn("| mat 2 | 5万円 | 45 s / 45 s, income ×0.44 | 50 s / 50 s, income ×2.32 |", section)
        self.assertIn("- casual: 3 shop offers still for sale when the run ended.", section)


class BadLines(unittest.TestCase):
    GOOD = line(0, "session_start")
    CASES = [
        ('{"game_s": 1, "played_s"', "not JSON"),
        ("[1, 2]", "expected a JSON object"),
        ('{"played_s": 1, "money": 0, "districts": 1, "episodes": 0, "kind": "sample"}', 'missing field "game_s"'),
        (line(5, "sample").replace('"money": 0', '"money": "ten"'), 'field "money": expected an integer, got "ten"'),
        (line(5, "sample").replace('"money": 0', '"money": 2.5'), 'field "money": expected an integer, got 2.5'),
        (line(5, "sample", played_s=-1), 'field "played_s": expected a number ≥ 0, got -1'),
        (line(5, "buy", "mat 2"), 'missing field "price"'),
        (line(5, "district"), 'a "district" line needs a "name"'),
        (line(5, "sample", shop_affordable=-2), 'field "shop_affordable": expected a count ≥ 0'),
        (line(5, "sample").replace('"kind": "sample"', '"kind": 3'), 'field "kind": expected a text, got 3'),
    ]

    def test_a_bad_line_is_named_by_file_and_line(self):
        for text, message in self.CASES:
            with self.subTest(text=text), TimelineFile([self.GOOD, "", text]) as path:
                with self.assertRaises(sim_report.TimelineError) as caught:
                    sim_report.read_timeline("t", path)
                self.assertTrue(str(caught.exception).startswith(f"{path}:3: "), str(caught.exception))
                self.assertIn(message, str(caught.exception))

    def test_time_running_backwards_is_refused(self):
        with TimelineFile([line(100, "sample"), line(50, "sample")]) as path:
            with self.assertRaisesRegex(sim_report.TimelineError, r":2: game_s 50 is before the previous line's 100"):
                sim_report.read_timeline("t", path)

    def test_an_unknown_kind_is_skipped_with_one_warning_naming_its_first_line(self):
        with TimelineFile([line(0, "sample"), line(1, "fireworks"), line(2, "sample"), line(3, "fireworks")]) as path:
            tl = sim_report.read_timeline("t", path)
        self.assertEqual(len(tl.lines), 2)
        self.assertEqual(tl.warnings, [f'{path}:2: unknown kind "fireworks", 2 lines of it skipped'])

    def test_the_tool_stops_with_the_message_and_writes_nothing(self):
        with tempfile.TemporaryDirectory() as tmp:
            doc = os.path.join(tmp, "economy.md")
            out = run_tool("--timeline", "active=" + fixture("active.jsonl"),
                           "--timeline", "broken=" + fixture("malformed.jsonl"), "--doc", doc)
            self.assertEqual(out.returncode, 2)
            self.assertIn(f"sim_report: {fixture('malformed.jsonl')}:3: not JSON", out.stderr)
            self.assertFalse(os.path.exists(doc))


class Findings(unittest.TestCase):
    def test_the_casual_run_is_measured_against_its_time_away(self):
        found = sim_report.findings(sim_report.read_timeline("casual", fixture("casual.jsonl")), sim_report.Settings())
        self.assertEqual(found, [
            "No all-clear within the run (2 h 15 min of game time, 15 min played); 0 episodes done.",
            "First purchase in the shop (mat 2) after 50 s played; 2 purchases; the median wait between purchases is "
            "2 h 09 min of game time, the longest 2 h 09 min (9 min 20 s played, mat 2 → district 渋谷); "
            "the last (district 渋谷) at 2 h 10 min / 10 min.",
            "2 sessions of 7 min 30 s (median), closed for 2 h 00 min between them (median; longest 2 h 00 min).",
            "Longest dead zone while the shop still had something for sale: 2 h 09 min of game time (9 min 10 s "
            "played), from 50 s in (4 offers left in the shop, none affordable); 1 longer than the game's median "
            "time closed between sessions (2 h 00 min); "
            "1 at least 15 min long.",
            "3 shop offers still for sale at the end of the run.",
            "Requests never met within the run: tshirt1.",
        ])


    def test_the_lessons_upgrade_counts_before_the_first_purchase(self):
        with TimelineFile([line(23, "mat", "2"), line(400, "buy", "渋谷に進出", price=120),
                           line(400, "district", "渋谷")]) as path:
            found = sim_report.findings(sim_report.read_timeline("t", path), sim_report.Settings())
        self.assertEqual(found[1:3], ["First upgrade (mat 2) after 23 s played.",
                                      "First purchase in the shop (渋谷に進出) after 6 min 40 s played; 1 purchase; "
                                      "the last (渋谷に進出) at 6 min 40 s / 6 min 40 s."])


class Document(unittest.TestCase):
    def test_the_report_replaces_its_own_block_and_keeps_the_rest(self):
        with tempfile.TemporaryDirectory() as tmp:
            doc = os.path.join(tmp, "economy.md")
            with open(doc, "w", encoding="utf-8") as f:
                f.write("# Economy\n\nBy hand, before.\n")
            args = ["--timeline", "active=" + fixture("active.jsonl"), "--doc", doc]
            for _ in range(2):
                out = run_tool(*args)
                self.assertEqual(out.returncode, 0, out.stderr)
            with open(doc, encoding="utf-8") as f:
                text = f.read()
            self.assertTrue(text.startswith("# Economy\n\nBy hand, before.\n\n" + sim_report.BEGIN_MARK))
            self.assertEqual(text.count(sim_report.BEGIN_MARK), 1)
            self.assertEqual(text.count("### Progression"), 1)
            # text after the block stays where it is
            with open(doc, "a", encoding="utf-8") as f:
                f.write("\nBy hand, after.\n")
            self.assertEqual(run_tool(*args).returncode, 0)
            with open(doc, encoding="utf-8") as f:
                text = f.read()
            self.assertTrue(text.endswith(sim_report.END_MARK + "\nBy hand, after.\n"), text[-200:])
            self.assertEqual(text.count("### Progression"), 1)


@unittest.skipIf(shutil.which("gnuplot") is None, "gnuplot is not installed (Debian package gnuplot-nox)")
class Plot(unittest.TestCase):
    def test_the_plot_is_a_png_linked_from_the_document(self):
        with tempfile.TemporaryDirectory() as tmp:
            png = os.path.join(tmp, "pictures", "economy.png")
            os.mkdir(os.path.dirname(png))
            doc = os.path.join(tmp, "economy.md")
            out = run_tool("--timeline", "active=" + fixture("active.jsonl"),
                           "--timeline", "casual=" + fixture("casual.jsonl"), "--plot", png, "--doc", doc)
            self.assertEqual(out.returncode, 0, out.stderr)
            self.assertEqual(out.stderr, "")  # gnuplot's warnings (a curve it could not draw) are passed on
            with open(png, "rb") as f:
                self.assertEqual(f.read(8), b"\x89PNG\r\n\x1a\n")
            with open(doc, encoding="utf-8") as f:
                self.assertIn("](pictures/economy.png)", f.read())

    def test_a_timeline_with_nothing_over_time_is_refused_by_name(self):
        with TimelineFile([line(0, "session_start"), line(0, "sample")]) as path, \
             tempfile.TemporaryDirectory() as tmp:
            out = run_tool("--timeline", "t=" + path, "--plot", os.path.join(tmp, "p.png"))
            self.assertEqual(out.returncode, 2)
            self.assertEqual(out.stderr, "sim_report: nothing to plot: every line is at game time 0\n")
            self.assertEqual(os.listdir(tmp), [])


class Formatting(unittest.TestCase):
    def test_durations_read_at_every_scale(self):
        for seconds, text in [(0, "0 s"), (59.4, "59 s"), (60, "1 min 00 s"), (599, "9 min 59 s"), (600, "10 min"),
                              (3599, "59 min"), (3600, "1 h 00 min"), (86399, "23 h 59 min"), (86400, "1 d 00 h"),
                              (20 * 86400 + 5 * 3600, "20 d 05 h"), (None, "—")]:
            self.assertEqual(sim_report.fmt_duration(seconds), text, seconds)

    def test_money_reads_as_the_game_writes_it(self):
        for man, text in [(0, "0万円"), (9999, "9,999万円"), (10000, "1億円"), (12000, "1億2000万円"),
                          (21533000, "2,153億3000万円")]:
            self.assertEqual(sim_report.fmt_money(man), text)

    def test_a_goal_reads_as_its_goods_and_reward(self):
        def goal(name, **extra):
            return sim_report.parse_line(line(0, "goal", name, **extra), 1, "t:1")
        for kind, name, lines, label in [
            ("goal", "「シンプルなTシャツ」の\n  販売目標を達成しました", [goal("x", reward="[報酬]指 +2"), None],
             "シンプルなTシャツ (指 +2)"),
            ("goal", "「幻のゲーム機」の 販売目標を達成しました", [goal("x", reward="[報酬]")], "幻のゲーム機"),
            ("goal", "販売目標 | 達成", [goal("x")], "販売目標 \\| 達成"),  # a table cell's bar is escaped
            ("episode", "3 まゆみ 第2話", [None], "3 まゆみ 第2話"),
            ("allclear", "おめでとう！\n全部のお話を見ました", [None], "the all-clear"),
        ]:
            self.assertEqual(sim_report.milestone_label(kind, name, lines), label)


if __name__ == "__main__":
    unittest.main()

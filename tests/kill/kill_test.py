#!/usr/bin/env python3
"""The game killed at random moments of continuous play, again and again, on the same data folder.

Each round starts the headless game on the folder, plays (collecting, laying out goods, buying, time away and back)
with a dump after every command, and is ended by SIGKILL: after a random (seeded) time, or, in about half of the
rounds, in the middle of the writes that follow a moment changing both files (a credit, goods laid out, a purchase,
a return), at a seeded number of changes seen in the folder. After every kill the files are checked against the last
dump the game printed before it:

- settings.json and the save file are whole and parse as their formats, no file was kept aside as broken;
- at most one temporary file per store (and the write journal) is left, and the next start clears them;
- nothing went back: no sales tally, counter or goods total on the disk is below the last dump;
- goods are neither made nor lost between the settings (belongings, tallies, result) and the save file (mats):
  their total differs from the last dump by nothing or by exactly one collection's result;
- money is neither made nor lost between the settings (money) and the save file (offline sales not yet credited):
  money + uncredited offline sum - value of all sales - price of everything bought stays what it was at the round's
  start, less at most the coins that were in flight (sales of the last moments before the kill);
- time away is counted once: offline sales on the disk that came after the last dump come with a stored last
  moment of play at or after that dump's clock.

Usage: kill_test.py --headless build/release/yamikin-headless --rounds 1000 [--seed 1] [--work DIR] [--keep]
Exit code 0 when every round passed, 1 when a check failed (each failure is printed), 2 for a setup problem.
"""

import argparse
import datetime
import json
import os
import queue
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SETTINGS = "settings.json"
SAVE = "Kurogane Works.yamikin.savedata.json"
JOURNAL = "writes.journal"
UI = "Main/Canvas/SafeArea/"
DIALOGS = UI + "Dialogs/"
OFFERS = UI + "Screens/Shop/Offers/"
# The offers the play buys, with the counter each raises. Collectors are not bought: a sales-goal reward raises
# that counter too, so a raise of it would not tell what was paid.
BOUGHT = {"NewAreaItemButton": "openedPlace", "AddCapacityOfItemBoxButton": "capacityLevel",
          "NewItemBoxButton": "saleBoxNum"}
CLOCK_FORMAT = "%Y/%m/%d %H:%M:%S"


class Failure(Exception):
    pass


def load_goods():
    with open(os.path.join(ROOT, "data", "catalogue", "goods.json"), encoding="utf-8") as f:
        goods = json.load(f)["goods"]
    return {g["assetName"]: i for i, g in enumerate(goods)}, [g["value"] for g in goods]


ASSET_ID, VALUE = load_goods()


def kansuji_man(text):
    """'1億2345万円' / '120万円' / '10' -> the amount in 万円."""
    text = text.replace("円", "")
    total, number = 0, ""
    for ch in text:
        if ch.isdigit():
            number += ch
        elif ch == "億":
            total += int(number or 0) * 10000
            number = ""
        elif ch == "万":
            total += int(number or 0)
            number = ""
    return total + (int(number) if number else 0)


# ---- reading the stores as the game writes them ----

def parse_settings(text, where):
    if not text:
        raise Failure(where + ": empty")
    try:
        root = json.loads(text)
    except ValueError as e:
        raise Failure(where + ": not JSON (" + str(e) + ")")
    if not isinstance(root, dict):
        raise Failure(where + ": not an object")
    values = {}
    for key, entry in root.items():
        if not (isinstance(entry, dict) and entry.get("t") in ("int", "float", "string") and "v" in entry):
            raise Failure(where + ": key " + key + " is not a tagged value")
        values[key] = entry["v"]
    return values


def parse_save(text, where):
    if not text:
        raise Failure(where + ": empty")
    try:
        root = json.loads(text)
    except ValueError as e:
        raise Failure(where + ": not JSON (" + str(e) + ")")
    keys, values = root.get("keys"), root.get("values")
    if not (isinstance(keys, list) and isinstance(values, list) and len(keys) == len(values)
            and all(isinstance(k, str) for k in keys) and all(isinstance(v, str) for v in values)):
        raise Failure(where + ": not {keys:[texts], values:[texts]} of one length")
    return dict(zip(keys, values))


def dictionary(text):
    if not text:
        return {}
    record = json.loads(text)
    return dict(zip(record["keys"], record["values"]))


class State:
    """What the checks need of one settings + save file pair (from the disk or from a dump)."""

    def __init__(self, settings, save):
        self.money = settings.get("money", 0)
        self.counters = {c: settings.get(c, 1) for c in BOUGHT.values()}
        self.collectors = settings.get("numOfCollector", 1)
        self.yield_ = settings.get("getItemYield", 2)
        self.last_on_app = settings.get("lastOnAppTime", "")
        self.episodes = settings.get("wholeStoryNum", 0)
        self.tallies = {int(k): v for k, v in dictionary(settings.get("salesDictionary", "")).items()}
        belongings = sum(dictionary(settings.get("DictSaveKey", "")).values())
        result = sum(dictionary(settings.get("getItemDictionary", "")).values())
        mats = 0
        if "saleBoxItemDatas" in save:
            mats = sum(m["itemNum"] for m in json.loads(save["saleBoxItemDatas"])["target"] if m["itemId"] >= 0)
        bag = 0
        if "currentInBoxItemList" in save:
            bag = sum(1 for item in json.loads(save["currentInBoxItemList"])["target"] if item not in ("empty", -1, None))
        self.parts = {"belongings": belongings, "result": result, "mats": mats, "bag": bag,
                      "sold": sum(self.tallies.values())}
        self.goods = sum(self.parts.values())
        self.pending_count, self.pending_sum = 0, 0
        if "salesAttr" in save:
            attr = json.loads(save["salesAttr"])
            self.pending_count, self.pending_sum = attr.get("salesNum", 0), attr.get("salesTotalValue", 0)
        self.sales_value = sum(VALUE[i] * n for i, n in self.tallies.items() if 0 <= i < len(VALUE))

    def ledger(self):
        return self.money + self.pending_sum - self.sales_value


def state_of_dump(dump):
    settings = {k: v["value"] for k, v in dump["settings"].items()}
    return State(settings, dump["saveFile"])


def parse_journal(data):
    """The files a write journal holds (name -> bytes), or None when it is not a whole journal."""
    first = b"yamikin write journal 1\n"
    if not data.startswith(first):
        return None
    at, files = len(first), {}
    while True:
        end = data.find(b"\n", at)
        if end < 0:
            return None
        name = data[at:end].decode("utf-8", "replace")
        at = end + 1
        if name == "end":
            return files if at == len(data) else None
        end = data.find(b"\n", at)
        if end < 0 or not data[at:end].isdigit():
            return None
        size = int(data[at:end])
        at = end + 1
        if at + size >= len(data) or data[at + size:at + size + 1] != b"\n":
            return None
        files[name] = data[at:at + size]
        at += size + 1


def read_folder(folder):
    """The two stores' texts as the next start reads them: a write journal left by the kill is finished first."""
    problems = []
    names = os.listdir(folder)
    broken = [n for n in names if ".broken-" in n]
    if broken:
        problems.append("kept aside as broken: " + ", ".join(broken))
    texts = {}
    for name in (SETTINGS, SAVE):
        path = os.path.join(folder, name)
        if not os.path.exists(path):
            texts[name] = None
            continue
        with open(path, "rb") as f:
            texts[name] = f.read().decode("utf-8")
    if JOURNAL in names:
        with open(os.path.join(folder, JOURNAL), "rb") as f:
            journal = parse_journal(f.read())
        if journal is None:
            problems.append("the write journal is torn")
        else:
            for name, content in journal.items():
                texts[name] = content.decode("utf-8")
    return names, texts, problems


# ---- one round: the game under play until the kill ----

class Game:
    def __init__(self, args, folder, now, seed):
        self.proc = subprocess.Popen(
            [args.headless, "--data-dir", folder, "--seed", str(seed), "--now", now, "-"],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
            env=dict(os.environ, ASAN_OPTIONS=os.environ.get("ASAN_OPTIONS", "") + ":detect_leaks=0"))
        self.lines = queue.Queue()
        threading.Thread(target=self._read, daemon=True).start()
        self.stderr = []
        threading.Thread(target=self._read_err, daemon=True).start()

    def _read(self):
        # Bytes: a kill may cut a line, even a character, short.
        for line in self.proc.stdout:
            self.lines.put(line.decode("utf-8", "replace"))
        self.lines.put(None)

    def _read_err(self):
        for line in self.proc.stderr:
            self.stderr.append(line.decode("utf-8", "replace"))

    def run(self, command):
        """Sends the command and a dump; the dump's state, or None once the process is gone."""
        try:
            self.proc.stdin.write((command + "\ndump\n").encode("utf-8"))
            self.proc.stdin.flush()
        except (BrokenPipeError, OSError):
            return None
        while True:
            try:
                line = self.lines.get(timeout=120)
            except queue.Empty:
                raise Failure("no answer to '" + command + "' in 120 s")
            if line is None or not line.endswith("\n"):
                return None  # gone, perhaps in the middle of printing
            if line.startswith("{"):
                return json.loads(line)


def shown(dump, path):
    return path in dump["texts"]


def next_command(dump, rng, game_state):
    """A player's next move, chosen from what the screen shows."""
    dialogs = [d.rsplit("/", 1)[-1] for d in dump["dialogs"]]
    answers = {"SaleDialog": "press " + DIALOGS + "SaleDialog/Panel/TakeButton",
               "RewardDialog": "press " + DIALOGS + "RewardDialog/Panel/OkButton",
               "ReviewDialog": "press " + DIALOGS + "ReviewDialog/Panel/DeclineButton",
               "ConfirmationDialog": "press " + DIALOGS + "ConfirmationDialog/Panel/OkButton",
               "YesNoDialog": "press " + DIALOGS + "YesNoDialog/Panel/YesButton",
               "AreaSelectDialog": "press " + DIALOGS + "AreaSelectDialog/Panel/YesButton",
               "ItemBoxDialog": "press " + DIALOGS + "ItemBoxDialog/Panel/CloseButton",
               "GotoGemShopDialog": "press " + DIALOGS + "GotoGemShopDialog/Panel/NoButton",
               "SkipCollectDialog": "press " + DIALOGS + "SkipCollectDialog/Panel/NoButton",
               "AllClearDialog": "press " + DIALOGS + "AllClearDialog/Panel/OkButton"}
    if dialogs:
        dialog = dialogs[-1]
        if dialog not in answers:
            raise Failure("the play does not know the dialog " + dialog)
        if game_state.get("answered") == dump["time"]:
            return "wait 0.3"  # still shrinking away from the last press
        game_state["answered"] = dump["time"]
        if dialog == "YesNoDialog" and game_state.get("buying"):
            offer, price, counter = game_state.pop("buying")
            game_state["bought"][(BOUGHT[offer], counter)] = price
        return answers[dialog] + "\nrelease\nwait 0.3"
    if dump["scene"] != "Main":
        return "click Title/Canvas/StartButton\nwait 0.5" if shown(dump, "Title/Canvas/StartButton/Label") or \
            dump["scene"] == "Title" else "wait 0.5"
    game = dump.get("game", {})
    scene = game.get("story", {}).get("scene", {})
    if scene.get("mission"):
        # A visitor's request: the goods stay with the player, so the goods count only moves by collections.
        return "press " + UI + "Story/MissionPanel/Panel/NotGiveButton\nrelease\nwait 0.35"
    if scene.get("shown"):
        return "click " + UI + "Story/NextTextButton\nwait 0.35"
    if shown(dump, UI + "GemShop/Panel/Title"):
        return "press " + UI + "GemShop/Panel/CloseButton\nrelease\nwait 0.3"
    if shown(dump, UI + "Belongings/Title"):
        return "press " + UI + "Belongings/AutoSelectButton\nrelease\nwait 0.3"
    collection = game.get("collection", {})
    choice = rng.random()
    if collection.get("remainingTime") == -1 and choice < 0.5:
        return "click " + UI + "Tabs/Hunting\nwait 0.3"  # a tab change takes the result
    if choice < 0.25:
        heading = UI + "Screens/Hunting/HuntingPlace/HeadingBand/Heading"
        if shown(dump, heading):
            return "click " + UI + "Screens/Hunting/HuntingPlace/List/Content/Area0\nwait 0.3"
        return "click " + UI + "Tabs/Hunting\nwait 0.3"
    if choice < 0.45:
        for n in range(6):
            count = dump["texts"].get(UI + "Screens/Sale/Market/Mat%d/Count" % n)
            if count == "":
                return "press " + UI + "Screens/Sale/Market/Mat%d\nrelease\nwait 0.4" % n
        return "click " + UI + "Tabs/Sale\nwait 0.3"
    if choice < 0.6:
        offers = [o for o in BOUGHT if shown(dump, OFFERS + o + "/Price/Text")]
        if not offers:
            return "click " + UI + "Tabs/Shop\nwait 0.3"
        offer = rng.choice(offers)
        price = kansuji_man(dump["texts"][OFFERS + offer + "/Price/Text"])
        counter = game_state["counters"][BOUGHT[offer]]
        game_state["buying"] = (offer, price, counter)
        return "click " + OFFERS + offer + "\nwait 0.3"
    if choice < 0.7:
        return "pause\nclock +%d\nresume" % rng.randint(60, 1800)
    if choice < 0.8:
        return "click " + UI + "Tabs/Library\nwait %d" % rng.randint(1, 15)
    return "wait %d" % rng.randint(1, 15)


# Commands after which one frame changes both files: a credit, goods laid out, a purchase, a return from time away.
TWO_FILE_MOMENTS = ("TakeButton", "AutoSelectButton", "YesButton", "resume")


class WriteWatcher:
    """Kills the game in the middle of its writes: once armed, at the n-th change seen in the data folder (a
    temporary file appearing, a store file replaced, the journal), so the kill lands between the steps of a write
    far more often than a kill at a random time does."""

    def __init__(self, folder, proc):
        self.folder, self.proc = folder, proc
        self.left = None
        self.stop = False
        self.fired = False
        self.thread = threading.Thread(target=self._watch, daemon=True)
        self.thread.start()

    def _look(self):
        seen = []
        try:
            for name in os.listdir(self.folder):
                if name in (SETTINGS, SAVE, JOURNAL) or ".tmp-" in name:
                    st = os.stat(os.path.join(self.folder, name))
                    seen.append((name, st.st_ino, st.st_mtime_ns))
        except OSError:
            pass  # an entry renamed away between the listing and the look
        return sorted(seen)

    def arm(self, changes):
        if self.left is None:
            self.left = changes

    def _watch(self):
        before = self._look()
        while not self.stop:
            now = self._look()
            if now != before and self.left is not None:
                if self.left <= 0:
                    self.proc.send_signal(signal.SIGKILL)
                    self.fired = True
                    return
                self.left -= 1
            before = now


def play_round(args, folder, now, rng, round_seed, history):
    """Plays until the kill; returns the dumps printed, oldest first, and how the kill was timed."""
    game = Game(args, folder, now, round_seed)
    at_write = rng.random() < args.at_write
    kill_after = rng.uniform(args.min_life, args.max_life) * (3 if at_write else 1)
    killer = threading.Timer(kill_after, lambda: game.proc.send_signal(signal.SIGKILL))
    killer.start()
    watcher = WriteWatcher(folder, game.proc) if at_write else None
    dumps = []
    game_state = {"bought": history["bought"], "counters": dict(history["counters"])}
    command = "wait 0.1"
    try:
        while True:
            if watcher is not None and any(m in command for m in TWO_FILE_MOMENTS):
                watcher.arm(rng.randint(0, 6))
            dump = game.run(command)
            if dump is None:
                break
            dumps.append(dump)
            game_state["counters"] = state_of_dump(dump).counters
            command = next_command(dump, rng, game_state)
    finally:
        killer.cancel()
        if watcher is not None:
            watcher.stop = True
        game.proc.kill()
        game.proc.wait()
    if game.proc.returncode != -signal.SIGKILL:
        raise Failure("the game ended by itself (exit %s) before the kill: %s" %
                      (game.proc.returncode, "".join(game.stderr[-5:])))
    history["bought"] = game_state["bought"]
    return dumps, watcher is not None and watcher.fired


def check_after_kill(folder, dumps, before, history, start_clock):
    """`before`: the State on the disk when the round started."""
    names, texts, problems = read_folder(folder)
    leftovers = [n for n in names if ".tmp-" in n]
    if len(leftovers) > 3:
        problems.append("temporary files pile up: " + ", ".join(leftovers))
    if texts[SETTINGS] is None or texts[SAVE] is None:
        if before is not None:
            problems.append("a store file is missing after the kill")
        return problems, None, leftovers
    try:
        disk = State(parse_settings(texts[SETTINGS], SETTINGS), parse_save(texts[SAVE], SAVE))
    except Failure as e:
        return problems + [str(e)], None, leftovers

    last = state_of_dump(dumps[-1]) if dumps else before
    last_clock = dumps[-1]["clock"] if dumps else start_clock
    for item, sold in last.tallies.items():
        if disk.tallies.get(item, 0) < sold:
            problems.append("sales of item %d went back: %d on the disk, %d at the last dump" %
                            (item, disk.tallies.get(item, 0), sold))
    for name, value in last.counters.items():
        if disk.counters[name] < value:
            problems.append("%s went back: %d < %d" % (name, disk.counters[name], value))

    results = {c * y for c in {last.collectors, disk.collectors} for y in {last.yield_, disk.yield_}}
    if disk.goods - last.goods not in {0} | results:
        problems.append("goods made or lost: %d units on the disk %s, %d at the last dump %s (one result: %s; "
                        "episodes %d, at the dump %d)" % (disk.goods, disk.parts, last.goods, last.parts,
                                                          sorted(results), disk.episodes, last.episodes))

    # Money: every sale's value is in the tallies at once; its money is credited when its coin lands (the money
    # of a kill's last moment may be lost, never paid twice), an offline sum sits in salesAttr until credited.
    spent = 0
    for name in BOUGHT.values():
        for level in range(before.counters[name], disk.counters[name]):
            if (name, level) not in history["bought"]:
                problems.append("%s rose from %d with no purchase made" % (name, level))
            spent += history["bought"].get((name, level), 0)
    made = disk.ledger() - (before.ledger() - spent)
    reference = before
    for dump in dumps:
        if dump["time"] <= dumps[-1]["time"] - 0.7:
            reference = state_of_dump(dump)
    in_flight = disk.sales_value - reference.sales_value
    if made > 0:
        problems.append("money from nowhere: %d万円 more than the sales and purchases account for" % made)
    if -made > in_flight:
        problems.append("money lost: %d万円, more than the %d万円 of sales whose coins could be in flight" %
                        (-made, in_flight))

    if disk.pending_count > last.pending_count:
        if disk.last_on_app < last_clock.replace("/", "/"):
            problems.append("offline sales settled after the last dump, but the last moment of play stored is "
                            "%s, before %s: that time away would be counted again" % (disk.last_on_app, last_clock))
    return problems, disk, leftovers


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--headless", required=True)
    parser.add_argument("--rounds", type=int, default=30)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--work", help="folder for the data folder (default: a new temporary one)")
    parser.add_argument("--keep", action="store_true", help="keep the data folder")
    parser.add_argument("--min-life", type=float, default=0.05, help="shortest life of a round, in seconds")
    parser.add_argument("--max-life", type=float, default=2.0, help="longest life of a round, in seconds")
    parser.add_argument("--at-write", type=float, default=0.5,
                        help="share of the rounds killed in the middle of a write rather than at a random time")
    args = parser.parse_args()
    if not os.access(args.headless, os.X_OK):
        print("error: no headless game at " + args.headless, file=sys.stderr)
        return 2

    work = args.work or tempfile.mkdtemp(prefix="yamikin-kill-")
    try:
        return run_rounds(args, work)
    finally:
        if not args.keep and not args.work:
            shutil.rmtree(work, ignore_errors=True)


def run_rounds(args, work):
    folder = os.path.join(work, "data")
    shutil.rmtree(folder, ignore_errors=True)
    shutil.copytree(os.path.join(ROOT, "docs", "examples", "player-data"), folder)
    rng = random.Random(args.seed)
    clock = datetime.datetime(2026, 1, 1, 9, 0, 0)
    names, texts, _ = read_folder(folder)
    before = State(parse_settings(texts[SETTINGS], SETTINGS), parse_save(texts[SAVE], SAVE))
    history = {"bought": {}, "counters": before.counters}
    failures = 0
    started = time.monotonic()
    commands = 0
    kills_mid_write = 0
    leftovers_seen = []
    for round_number in range(1, args.rounds + 1):
        now = clock.strftime(CLOCK_FORMAT)
        dumps, mid_write = play_round(args, folder, now, rng, rng.randrange(1 << 30), history)
        commands += len(dumps)
        kills_mid_write += 1 if mid_write else 0
        try:
            problems, disk, leftovers = check_after_kill(folder, dumps, before, history, now)
        except Failure as e:
            problems, disk, leftovers = [str(e)], None, []
        # The leftovers of the round before were cleared by this round's start, once it got as far as a dump.
        if dumps and leftovers_seen:
            # Names are unique to each write: one seen again is the very file the last kill left.
            still = [n for n in leftovers_seen if n in leftovers]
            if still:
                problems.append("leftovers of an earlier kill were not cleared: " + ", ".join(still))
        leftovers_seen = leftovers
        if problems:
            failures += 1
            print("round %d (killed %s after %d dumps, clock %s):" %
                  (round_number, "in the middle of a write" if mid_write else "at a random time", len(dumps), now))
            for p in problems:
                print("  FAIL " + p)
        if disk is not None:
            before = disk
            history["counters"] = disk.counters
        last_clock = datetime.datetime.strptime(dumps[-1]["clock"], CLOCK_FORMAT) if dumps else clock
        clock = max(clock, last_clock) + datetime.timedelta(seconds=rng.randint(1, 900))
        if round_number % 50 == 0:
            print("%d rounds, %d failed, %.0f s, money %d万円, goods %d, sold %d" %
                  (round_number, failures, time.monotonic() - started, before.money, before.goods,
                   sum(before.tallies.values())), flush=True)
    print("kill test: %d rounds (%d killed in the middle of a write), %d failed, %d commands played, %.1f s; at the "
          "end money %d万円, %d goods units, %d sold, counters %s" %
          (args.rounds, kills_mid_write, failures, commands, time.monotonic() - started, before.money, before.goods,
           sum(before.tallies.values()), before.counters))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Checks that the web fonts hold a glyph for every character the game's texts draw with the text font.

    python3 tools/web/check_font_glyphs.py build/web/fonts [more font folders...]

Each folder must hold the subset of each weight (make_fonts.py); every character game_texts.py finds in the
designer data and the sources must be in each font's character map. The missing ones are listed with the file
whose text needs them, and whether the full Noto Sans CJK JP has them at all. Exit code 1 on any missing.

    python3 tools/web/check_font_glyphs.py --missing-one WORKDIR

proves the check: it cuts the fonts without one character a game text needs ("闇", the shop's name), runs the
check on them and succeeds only if the check fails naming that character.

    python3 tools/web/check_font_glyphs.py --clusters-of TEXT_CLUSTERS_PROGRAM

checks that game_texts.py splits every game text (and a table of hard cases) into text and emoji clusters exactly
as the game's TextLayout does, through a program built from it (tests/web/text_clusters.cpp).
"""

import argparse
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import game_texts  # noqa: E402
import make_fonts  # noqa: E402


def character_map(path, font_number=-1):
    from fontTools.ttLib import TTFont
    font = TTFont(path, fontNumber=font_number, lazy=True) if font_number >= 0 else TTFont(path, lazy=True)
    return set(font.getBestCmap() or {})


def describe(c):
    return f"U+{c:04X} {chr(c)!r}"


def check(folders, need):
    """The problems found (empty when every font holds every character)."""
    problems = []
    full = {}
    for folder in folders:
        for weight in make_fonts.WEIGHTS:
            path = os.path.join(folder, make_fonts.output_name(weight))
            if not os.path.isfile(path):
                problems.append(f"{path}: missing (make web, or make web-fonts, makes it)")
                continue
            missing = sorted(set(need) - character_map(path))
            for c in missing:
                if weight not in full:
                    full[weight] = character_map(os.path.join(make_fonts.FONT_DIR, make_fonts.WEIGHTS[weight]),
                                                 make_fonts.JP_FACE)
                source = "" if c in full[weight] else " (not in Noto Sans CJK JP at all: change the text)"
                problems.append(f"{path}: no glyph for {describe(c)}, needed by {need[c]}{source}")
        licence = os.path.join(folder, "OFL.txt")
        if not os.path.isfile(licence) or "SIL OPEN FONT LICENSE" not in open(licence, encoding="utf-8").read():
            problems.append(f"{licence}: the fonts' licence is missing beside them")
    return problems


def prove_with_one_missing(workdir, need):
    victim = ord("闇")
    if victim not in need:
        print(f"check_font_glyphs: {describe(victim)} is no longer in any game text; pick another", file=sys.stderr)
        return 1
    os.makedirs(workdir, exist_ok=True)
    kept = sorted(c for c in need if c != victim)
    for weight, name in make_fonts.WEIGHTS.items():
        make_fonts.subset_font(os.path.join(make_fonts.FONT_DIR, name), kept,
                               os.path.join(workdir, make_fonts.output_name(weight)))
    with open(os.path.join(workdir, "OFL.txt"), "w", encoding="utf-8") as f:
        f.write(make_fonts.licence_text())
    problems = check([workdir], need)
    for p in problems:
        print("  as expected: " + p)
    named = [p for p in problems if describe(victim) in p]
    if len(named) == len(make_fonts.WEIGHTS) and len(problems) == len(named):
        print(f"check_font_glyphs: the check fails as it should on fonts without {describe(victim)}")
        return 0
    print("check_font_glyphs: the check did not report exactly the removed character in each weight",
          file=sys.stderr)
    return 1


# Where the two splits could part: presentation selectors, keycaps, flags, joined sequences, skin tones, tags,
# combining marks, line breaks, the emoji ranges' edges and the symbols the game's texts use beside kana.
HARD_CASES = [
    "🔥フィーバー中！", "⚡", "⚡︎", "✖️", "✖", "☝️", "©", "©️", "®︎", "™", "1️⃣", "#⃣", "🇯🇵", "🇯", "👨‍👩‍👧", "👍🏽",
    "🏴\U000E0067\U000E0062\U000E0065\U000E006E\U000E0067\U000E007F", "か\u3099", "e\u0301", "a\r\nb", "‼", "⁉️",
    "🀄", "🀅", "🃏", "🆎", "🈁", "🈂", "🉐", "🌀", "🙏", "🚀", "🛿", "🟠", "🟰", "🤌", "🧿", "🩰", "🫶", "⌚", "⏰",
    "▶️", "▶", "★", "→", "〜", "ー", "　", "x\u200d", "\u200d",
]


def escaped(text):
    return text.replace("\\", "\\\\").replace("\n", "\\n").replace("\r", "\\r").replace("\t", "\\t")


def ours(text):
    return " ".join(("E" if emoji else "T") + "+".join(f"{c:X}" for c in cps)
                    for cps, emoji in game_texts.clusters(text))


def every_code_point():
    """Each code point up to the end of the emoji blocks alone, with the emoji selector and with the text one."""
    for c in range(0x20, 0x20000):
        if 0xD800 <= c <= 0xDFFF:
            continue
        yield chr(c)
        yield chr(c) + "\uFE0F"
        yield chr(c) + "\uFE0E"


def compare_clusters(program):
    texts = sorted({text for _, text in game_texts.game_texts()} | set(HARD_CASES) | set(every_code_point()))
    result = subprocess.run([program], input="".join(escaped(t) + "\n" for t in texts), capture_output=True,
                            text=True, check=True)
    theirs = result.stdout.split("\n")
    differ = [(t, ours(t), theirs[i]) for i, t in enumerate(texts) if ours(t) != theirs[i]]
    for text, mine, game in differ[:20]:
        print(f"{text!r}:\n  game_texts.py: {mine}\n  TextLayout:    {game}", file=sys.stderr)
    if differ:
        print(f"check_font_glyphs: {len(differ)} of {len(texts)} texts split differently", file=sys.stderr)
        return 1
    print(f"check_font_glyphs: {len(texts)} texts (the game's, {len(HARD_CASES)} hard cases, every code point to "
          "U+1FFFF with and without a selector) split as TextLayout splits them")
    return 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("folders", nargs="*", help="folders holding the web fonts")
    parser.add_argument("--missing-one", metavar="WORKDIR", help="prove the check on fonts lacking one character")
    parser.add_argument("--clusters-of", metavar="PROGRAM", help="compare the cluster split with TextLayout's")
    args = parser.parse_args()
    if args.clusters_of:
        return compare_clusters(args.clusters_of)
    need = game_texts.needed_characters()
    if args.missing_one:
        return prove_with_one_missing(args.missing_one, need)
    if not args.folders:
        parser.error("name at least one font folder")
    problems = check(args.folders, need)
    for p in problems:
        print(p, file=sys.stderr)
    if problems:
        return 1
    print(f"check_font_glyphs: {len(need)} characters, every one in both weights of {', '.join(args.folders)}")
    return 0


if __name__ == "__main__":
    sys.exit(main())

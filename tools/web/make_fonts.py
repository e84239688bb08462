#!/usr/bin/env python3
"""Makes the web build's fonts: Noto Sans CJK JP regular and bold cut down to the characters the game's texts use.

    python3 tools/web/make_fonts.py build/web/fonts

writes NotoSansCJKjp-Regular.woff2, NotoSansCJKjp-Bold.woff2 (the two weights the game letters in) and OFL.txt
(the fonts' licence, which travels with them) into the folder. The characters come from game_texts.py; a run with
the same characters and source fonts as the last one leaves the files as they are.

The cut keeps the layout features a browser applies to horizontal text (kerning, ligatures, composition, marks) and
drops the vertical forms, the other languages' glyph variants ("locl": the JP face's own forms are its defaults)
and the hinting, which phones' renderers do not use: about half the size of keeping them all.
"""

import argparse
import hashlib
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import game_texts  # noqa: E402

FONT_DIR = os.environ.get("YAMIKIN_NOTO_CJK_DIR", "/usr/share/fonts/opentype/noto")
LICENCE_SOURCE = "/usr/share/doc/fonts-noto-cjk/copyright"
JP_FACE = 0  # face index of Noto Sans CJK JP in the collections
WEIGHTS = {"Regular": "NotoSansCJK-Regular.ttc", "Bold": "NotoSansCJK-Bold.ttc"}
FEATURES = ["ccmp", "kern", "liga", "calt", "mark", "mkmk"]
DROPPED_TABLES = ["vhea", "vmtx", "VORG"]
STAMP = ".subset-inputs"
# Bump when the way the fonts are cut changes, so the next run makes them afresh.
RECIPE = 1


def output_name(weight):
    return f"NotoSansCJKjp-{weight}.woff2"


def subset_font(source, unicodes, target):
    from fontTools import subset
    from fontTools.ttLib import TTFont

    font = TTFont(source, fontNumber=JP_FACE, lazy=True)
    options = subset.Options()
    options.flavor = "woff2"
    options.layout_features = FEATURES
    options.desubroutinize = True  # compresses better under WOFF2's Brotli
    options.hinting = False
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.drop_tables += DROPPED_TABLES
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=unicodes)
    subsetter.subset(font)
    copyright_notice = font["name"].getDebugName(0) or ""
    temporary = target + ".tmp"
    subset.save_font(font, temporary, options)
    os.replace(temporary, target)
    return copyright_notice


def licence_text():
    """The SIL Open Font License as the fonts' Debian package states it."""
    with open(LICENCE_SOURCE, encoding="utf-8") as f:
        lines = f.read().split("\n")
    # The stanza of the licence itself, not the "License:" line of a "Files:" stanza.
    start = next(i for i, line in enumerate(lines[:-1])
                 if line == "License: SIL-1.1" and lines[i + 1].startswith(" "))
    body = []
    for line in lines[start + 1:]:
        if line and not line.startswith(" "):
            break
        body.append("" if line.strip() == "." else line[1:])
    return "\n".join(body).strip("\n") + "\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("out", help="the folder for the fonts")
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)

    unicodes = sorted(game_texts.needed_characters())
    sources = {w: os.path.join(FONT_DIR, name) for w, name in WEIGHTS.items()}
    for path in list(sources.values()) + [LICENCE_SOURCE]:
        if not os.path.isfile(path):
            sys.exit(f"make_fonts: {path} is missing (Debian package fonts-noto-cjk)")
    inputs = json.dumps({"recipe": RECIPE, "unicodes": unicodes,
                         "sources": {w: [p, os.path.getsize(p), os.path.getmtime(p)] for w, p in sources.items()}})
    digest = hashlib.sha256(inputs.encode()).hexdigest()
    stamp = os.path.join(args.out, STAMP)
    outputs = [os.path.join(args.out, output_name(w)) for w in WEIGHTS] + [os.path.join(args.out, "OFL.txt")]
    if all(os.path.isfile(p) for p in outputs) and os.path.isfile(stamp):
        with open(stamp, encoding="utf-8") as f:
            if f.read().strip() == digest:
                print(f"make_fonts: {args.out} is up to date ({len(unicodes)} characters)")
                return

    notices = []
    for weight, source in sources.items():
        target = os.path.join(args.out, output_name(weight))
        notice = subset_font(source, unicodes, target)
        if notice and notice not in notices:
            notices.append(notice)
        print(f"make_fonts: {target}: {os.path.getsize(target)} bytes, {len(unicodes)} characters")
    with open(os.path.join(args.out, "OFL.txt"), "w", encoding="utf-8") as f:
        f.write("The fonts in this folder are cut from Noto Sans CJK JP (Debian package fonts-noto-cjk) and are\n"
                "licensed under the SIL Open Font License, Version 1.1.\n\n")
        for notice in notices:
            f.write(notice + "\n")
        f.write("\n" + licence_text())
    with open(stamp, "w", encoding="utf-8") as f:
        f.write(digest + "\n")


if __name__ == "__main__":
    main()

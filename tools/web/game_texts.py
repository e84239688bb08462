"""The characters the game's own texts draw with the text font.

The texts are every string of the designer data (data/: the catalogue, the scene values, sprites.json, the story
files line by line) and every string literal of the sources that holds a character beyond ASCII (src/: the C++ and
the web page's own scripts and page). Each text is split into clusters the way the game's TextLayout
(src/frontends/sdl/text_layout.cpp) splits it; the clusters TextLayout draws with the colour emoji font need no
glyph of the text font and are left out, as are the pictures' emoji of sprites.json, which are always drawn with it.
All of printable ASCII comes along for numbers, names and punctuation built at run time.

Used by make_fonts.py (what to keep in the subset) and by the glyph check (what the subset must hold).
"""

import json
import os
import re

REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

# Fields of sprites.json whose text is a picture drawn with the emoji font, never with the text font.
SPRITE_EMOJI_FIELDS = {"emoji", "accessory"}

# Sources whose literals are tables of characters for the line breaking, not texts anyone reads.
NOT_TEXTS = {os.path.join("src", "frontends", "sdl", "text_layout.cpp")}

# Always in the subset: printable ASCII (digits, Latin letters, punctuation) and the ideographic space.
ALWAYS = {chr(c) for c in range(0x20, 0x7F)} | {"\u3000"}

ZWJ = 0x200D
TEXT_SELECTOR = 0xFE0E
EMOJI_SELECTOR = 0xFE0F
KEYCAP = 0x20E3

# Code points TextLayout draws as colour emoji even without a variation selector (its IsEmojiPresentation).
_BMP_EMOJI = [
    (0x231A, 0x231B), (0x23E9, 0x23EC), (0x23F0, 0x23F0), (0x23F3, 0x23F3), (0x25FD, 0x25FE), (0x2614, 0x2615),
    (0x2648, 0x2653), (0x267F, 0x267F), (0x2693, 0x2693), (0x26A1, 0x26A1), (0x26AA, 0x26AB), (0x26BD, 0x26BE),
    (0x26C4, 0x26C5), (0x26CE, 0x26CE), (0x26D4, 0x26D4), (0x26EA, 0x26EA), (0x26F2, 0x26F3), (0x26F5, 0x26F5),
    (0x26FA, 0x26FA), (0x26FD, 0x26FD), (0x2705, 0x2705), (0x270A, 0x270B), (0x2728, 0x2728), (0x274C, 0x274C),
    (0x274E, 0x274E), (0x2753, 0x2755), (0x2757, 0x2757), (0x2795, 0x2797), (0x27B0, 0x27B0), (0x27BF, 0x27BF),
    (0x2B1B, 0x2B1C), (0x2B50, 0x2B50), (0x2B55, 0x2B55)]


def _in(c, lo, hi):
    return lo <= c <= hi


def _regional_indicator(c):
    return _in(c, 0x1F1E6, 0x1F1FF)


def is_emoji_presentation(c):
    if c < 0x2000:
        return False
    if c >= 0x1F000:
        if _in(c, 0x1F000, 0x1F0FF):
            return c in (0x1F004, 0x1F0CF)
        if _in(c, 0x1F100, 0x1F1FF):
            return c == 0x1F18E or _in(c, 0x1F191, 0x1F19A) or _regional_indicator(c)
        if _in(c, 0x1F200, 0x1F2FF):
            return (c in (0x1F201, 0x1F21A, 0x1F22F) or _in(c, 0x1F232, 0x1F236) or _in(c, 0x1F238, 0x1F23A)
                    or _in(c, 0x1F250, 0x1F251))
        return (_in(c, 0x1F300, 0x1F64F) or _in(c, 0x1F680, 0x1F6FF) or _in(c, 0x1F7E0, 0x1F7EB)
                or _in(c, 0x1F90C, 0x1F9FF) or _in(c, 0x1FA70, 0x1FAFF))
    return any(_in(c, lo, hi) for lo, hi in _BMP_EMOJI)


def _extender(c):
    return (c in (TEXT_SELECTOR, EMOJI_SELECTOR, KEYCAP) or _in(c, 0x1F3FB, 0x1F3FF) or _in(c, 0xE0020, 0xE007F)
            or _in(c, 0x0300, 0x036F) or _in(c, 0x3099, 0x309A) or _in(c, 0xFE00, 0xFE0D))


def clusters(text):
    """(code points, emoji) for each cluster of `text`, as TextLayout::SplitClusters makes them."""
    cps = [ord(ch) for ch in text]
    out = []
    i = 0
    while i < len(cps):
        start = i
        first = cps[i]
        i += 1
        emoji_sel = text_sel = keycap = False
        if first == 0x0D and i < len(cps) and cps[i] == 0x0A:
            i += 1
        if _regional_indicator(first) and i < len(cps) and _regional_indicator(cps[i]):
            i += 1
        while i < len(cps):
            nxt = cps[i]
            if _extender(nxt):
                emoji_sel |= nxt == EMOJI_SELECTOR
                text_sel |= nxt == TEXT_SELECTOR
                keycap |= nxt == KEYCAP
                i += 1
            elif nxt == ZWJ:
                i += 2 if i + 1 < len(cps) else 1
            else:
                break
        emoji = not text_sel and (is_emoji_presentation(first) or keycap or (emoji_sel and first >= 0xA9))
        out.append((cps[start:i], emoji))
    return out


def _needs_no_glyph(c):
    # Line breaks and tabs are layout, not glyphs; selectors and the joiner shape a neighbour.
    return c in (0x09, 0x0A, 0x0D, ZWJ) or _in(c, 0xFE00, 0xFE0F)


def text_characters(text):
    """The code points of `text` that the text font must draw."""
    need = set()
    for cps, emoji in clusters(text):
        if not emoji:
            need.update(c for c in cps if not _needs_no_glyph(c))
    return need


# --- where the texts are -------------------------------------------------------------------------------------------

def _json_strings(value, skip_fields=(), key=None):
    if isinstance(value, str):
        if key not in skip_fields:
            yield value
    elif isinstance(value, dict):
        for k, v in value.items():
            yield k
            yield from _json_strings(v, skip_fields, k)
    elif isinstance(value, list):
        for v in value:
            yield from _json_strings(v, skip_fields, key)


_CPP_TOKEN = re.compile(
    r'//[^\n]*'                                   # line comment
    r'|/\*.*?\*/'                                 # block comment
    r'|(?:u8|u|U|L)?R"(?P<delim>[^()\\ ]{0,16})\((?P<raw>.*?)\)(?P=delim)"'  # raw string
    r'|(?:u8|u|U|L)?"(?P<str>(?:[^"\\\n]|\\.)*)"'  # string
    r"|'(?:[^'\\\n]|\\.)*'",                      # character
    re.S)

_ESCAPES = {"n": "\n", "t": "\t", "r": "\r", "\\": "\\", '"': '"', "'": "'", "0": "\0", "a": "", "b": "", "f": "",
            "v": "", "?": "?"}


def _unescape(body):
    return re.sub(r"\\(.)", lambda m: _ESCAPES.get(m.group(1), m.group(1)), body)


def cpp_literals(source):
    """The string literals of C++ (or JavaScript) source that hold a character beyond ASCII."""
    for m in _CPP_TOKEN.finditer(source):
        if m.group("raw") is not None:
            text = m.group("raw")
        elif m.group("str") is not None:
            text = _unescape(m.group("str"))
        else:
            continue
        if any(ord(ch) > 0x7F for ch in text):
            yield text


_JS_TOKEN = re.compile(
    r'//[^\n]*|/\*.*?\*/|<!--.*?-->'
    r'|"(?P<d>(?:[^"\\\n]|\\.)*)"|\'(?P<s>(?:[^\'\\\n]|\\.)*)\'|`(?P<t>(?:[^`\\]|\\.)*)`'
    r'|>(?P<html>[^<>]+)<', re.S)


def page_texts(source):
    """Texts of the web page's scripts and markup: string literals and the text between tags."""
    for m in _JS_TOKEN.finditer(source):
        for group in ("d", "s", "t", "html"):
            text = m.group(group)
            if text is not None and any(ord(ch) > 0x7F for ch in text):
                yield _unescape(text) if group != "html" else text


def _files(root, suffixes):
    for folder, dirs, names in os.walk(root):
        dirs[:] = sorted(d for d in dirs if not d.startswith(".") and d != "node_modules")
        for name in sorted(names):
            if name.endswith(suffixes):
                yield os.path.join(folder, name)


def game_texts(repo=REPO):
    """(file, text) for every text the game can show."""
    data = os.path.join(repo, "data")
    for path in _files(data, (".json",)):
        with open(path, encoding="utf-8") as f:
            value = json.load(f)
        skip = SPRITE_EMOJI_FIELDS if os.path.basename(path) == "sprites.json" else ()
        for text in _json_strings(value, skip):
            yield path, text
    for path in _files(data, (".story", ".txt")):
        with open(path, encoding="utf-8") as f:
            for line in f:
                yield path, line
    src = os.path.join(repo, "src")
    for path in _files(src, (".cpp", ".h", ".hpp", ".cc")):
        if os.path.relpath(path, repo) in NOT_TEXTS:
            continue
        with open(path, encoding="utf-8") as f:
            for text in cpp_literals(f.read()):
                yield path, text
    for path in _files(src, (".js", ".html", ".mjs")):
        with open(path, encoding="utf-8") as f:
            for text in page_texts(f.read()):
                yield path, text


def needed_characters(repo=REPO):
    """code point → the first file whose text needs it, printable ASCII included."""
    need = {ord(ch): "(always kept)" for ch in ALWAYS}
    for path, text in game_texts(repo):
        for c in text_characters(text):
            need.setdefault(c, os.path.relpath(path, repo))
    return need

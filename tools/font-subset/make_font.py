#!/usr/bin/env python3
"""Cuts the game's font from the system's Noto Sans CJK SC.

Collects every character that the game's texts use (table sheets, prefab and
settings JSON, string literals in the game's code), adds printable ASCII and
the common Chinese punctuation, and writes a subset of one face of the
collection. The source has no U+FFFD, which the game draws for text that was
not valid UTF-8 and for characters the font lacks, so U+FFFD is given the
glyph of the white square "□", the customary mark of an unknown character in
Chinese text. The game ships this subset so that every machine and phone draws
the same glyphs. The character list is written beside the font, so a check
can tell which characters a text may use.
"""
import argparse
import pathlib
import sys

from fontTools import subset
from fontTools.ttLib import TTCollection

# Always present: printable ASCII, full-width forms of digits and the
# punctuation a translator or designer may reach for.
BASE_CHARS = "".join(chr(c) for c in range(0x20, 0x7F)) + (
    "，。！？、；：“”‘’（）《》〈〉【】「」『』…—～·￥％＋－×÷＝"
    "０１２３４５６７８９"
    "□"
)
REPLACEMENT = 0xFFFD
REPLACEMENT_SHAPE = 0x25A1  # □


def collect(paths):
    chars = set(BASE_CHARS)
    for path in paths:
        data = pathlib.Path(path).read_bytes()
        try:
            text = data.decode("utf-8-sig")
        except UnicodeDecodeError as error:
            sys.exit(f"make_font: {path} is not UTF-8 ({error})")
        chars.update(ch for ch in text if ch >= " " and ch != "\x7f")
    return chars


def add_replacement(font):
    """Maps U+FFFD to the glyph of REPLACEMENT_SHAPE in every Unicode cmap subtable."""
    glyph = font.getBestCmap().get(REPLACEMENT_SHAPE)
    if glyph is None:
        sys.exit(f"make_font: the subset has no U+{REPLACEMENT_SHAPE:04X} to draw U+FFFD with")
    for table in font["cmap"].tables:
        if table.isUnicode():
            table.cmap[REPLACEMENT] = glyph


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--collection", required=True, help="the .ttc to cut from")
    parser.add_argument("--family", default="Noto Sans CJK SC", help="family name of the face within the collection")
    parser.add_argument("--output", required=True, help="the .otf to write")
    parser.add_argument("--chars-out", help="write the covered characters here (UTF-8)")
    parser.add_argument("--sources-file", required=True, help="file listing the text sources, one per line")
    args = parser.parse_args()

    sources = [line for line in pathlib.Path(args.sources_file).read_text("utf-8").splitlines() if line]
    chars = collect(sources)

    collection = TTCollection(args.collection)
    font = next((f for f in collection.fonts if f["name"].getDebugName(1) == args.family), None)
    if font is None:
        sys.exit(f"make_font: no family named {args.family!r} in {args.collection}")
    cmap = font.getBestCmap()
    missing = sorted(ch for ch in chars if ord(ch) not in cmap and ch not in "\t\r\n")
    if missing:
        print("make_font: the source font lacks: " + " ".join(f"U+{ord(c):04X}({c})" for c in missing),
              file=sys.stderr)

    options = subset.Options()
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.notdef_outline = True
    options.drop_tables += ["DSIG"]
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=[ord(c) for c in chars])
    subsetter.subset(font)
    add_replacement(font)

    out = pathlib.Path(args.output)
    out.parent.mkdir(parents=True, exist_ok=True)
    tmp = out.with_suffix(out.suffix + ".tmp")
    font.save(str(tmp))
    tmp.replace(out)
    if args.chars_out:
        covered = sorted({ch for ch in chars if ord(ch) in cmap} | {chr(REPLACEMENT)})
        pathlib.Path(args.chars_out).write_text("".join(covered), "utf-8")
    print(f"make_font: {len(chars)} characters, {out.stat().st_size} bytes -> {out}")


if __name__ == "__main__":
    main()

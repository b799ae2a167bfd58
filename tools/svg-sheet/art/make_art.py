#!/usr/bin/env python3
"""Writes the game's SVG art into the assets folder.

  python3 tools/svg-sheet/art/make_art.py [--assets assets]

The SVGs are committed; run this after changing a drawing, then look at the
result with svg-sheet.
"""
import argparse
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))

import compose  # noqa: E402
import icons  # noqa: E402
import panels  # noqa: E402
import portraits  # noqa: E402
import scenes  # noqa: E402
from svg import write  # noqa: E402


def main():
    here = pathlib.Path(__file__).resolve()
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--assets", default=str(here.parents[3] / "assets"), help="asset root to write into")
    parser.add_argument("--maps", default=str(here.parents[3] / "docs" / "maps.md"), help="seat layouts to compose scenes from")
    parser.add_argument("--previews", help="also write full scene previews (every seat taken) into this folder")
    args = parser.parse_args()
    total = portraits.build(write, args.assets)
    total += icons.build(write, args.assets)
    total += scenes.build(write, args.assets)
    total += panels.build(write, args.assets)
    total += compose.build(write, args.assets, args.maps)
    if args.previews:
        compose.previews(write, args.previews, args.maps)
    print(f"make_art: {total} files written under {args.assets}")


if __name__ == "__main__":
    main()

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

import portraits  # noqa: E402
from svg import write  # noqa: E402


def main():
    here = pathlib.Path(__file__).resolve()
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--assets", default=str(here.parents[3] / "assets"), help="asset root to write into")
    args = parser.parse_args()
    total = portraits.build(write, args.assets)
    print(f"make_art: {total} files written under {args.assets}")


if __name__ == "__main__":
    main()

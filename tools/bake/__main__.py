"""Bakes the text sources under assets/ into the flat folder that the game loads.

usage: python3 tools/bake [OUTPUT_FOLDER]    (default: build/resources)
"""
import sys
from pathlib import Path

import fonts
import jobs
import maps
import music
import pictures
import shapes
import sounds
import texts

# The slowest first, so that the others fill the gaps.
KINDS = (music, sounds, pictures, maps, shapes, texts, fonts)


def main():
    output = Path(sys.argv[1]) if len(sys.argv) > 1 else jobs.PROJECT / "build" / "resources"
    try:
        jobs.run([job for kind in KINDS for job in kind.plan()], output)
    except jobs.BakeError as error:
        sys.exit(f"bake: {error}")


main()

#!/usr/bin/python3
"""Takes the README's pictures again, into docs/pictures/. Needs build/playtest."""

import subprocess
import tempfile
from pathlib import Path

from PIL import Image

HERE = Path(__file__).resolve().parent
ROOT = HERE.parent.parent
# Taken at twice their size, because scaling down smooths the edges.
SHOT_SIZE = "940x1600"
PICTURE_SIZE = (470, 800)


def main():
    with tempfile.TemporaryDirectory() as scratch:
        subprocess.run([ROOT / "build/playtest", HERE / "pictures.play", "--size", SHOT_SIZE],
                       cwd=scratch, check=True)
        for shot in Path(scratch).glob("*.png"):
            picture = Image.open(shot).convert("RGB").resize(PICTURE_SIZE, Image.LANCZOS)
            # A palette makes the file much smaller.
            palette = picture.quantize(256, Image.MAXCOVERAGE, kmeans=4)
            picture = picture.quantize(palette=palette, dither=Image.FLOYDSTEINBERG)
            picture.save(ROOT / "docs/pictures" / shot.name, optimize=True)


if __name__ == "__main__":
    main()

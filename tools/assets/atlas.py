"""Turns the sheets of one atlas into texture pages and their part of the sprite index.

The index is plain text, one record to a line:
    atlas NAME
    page STEM WIDTH HEIGHT   (stored in strips, as the files STEM-TOP_ROW.png)
    sprite NAME X Y WIDTH HEIGHT LEFT TOP RIGHT BOTTOM   (box in SVG units, then slice borders)
followed on the sprite's line, for each level, by
    PAGE X Y WIDTH HEIGHT OFFSET_X OFFSET_Y BOX_WIDTH BOX_HEIGHT
which is the trimmed picture's place on a page (counted within the atlas) and within its box, in
pixels.
The whole index opens with "levels" and their scales, and closes with "end".
"""

import json

import numpy as np
from PIL import Image

import sheets
from packing import pack

# Pixels per SVG unit. The first is the interface's scale in the usual window.
LEVELS = (0.6, 1.0, 1.3)
PAGE_SIDE_PX = 4096
STRIP_ROWS = 256


def cut_sheet(path, folder):
    """Writes a sheet's trimmed, padded sprites at every level into `folder`."""
    records, pixels = [], {}
    for number, sprite in enumerate(sheets.rasterise(path, LEVELS[-1])):
        frames = []
        for level, scale in enumerate(LEVELS):
            size = sprite.pixel_size(scale)
            # Ringing along a border would be stretched across a whole panel.
            sliced = any(sprite.borders)
            image = sprite.image.resize(size, Image.HAMMING if sliced else Image.LANCZOS)
            left, top, right, bottom = _visible_bounds(image)
            trimmed = _bleed(np.array(image)[top:bottom, left:right])
            # Repeating the rim keeps filtering from reaching a neighbour, so tiles show no seams.
            pixels[f"{number}-{level}"] = np.pad(trimmed, ((1, 1), (1, 1), (0, 0)), "edge")
            frames.append((left, top, *size))
        records.append({"id": sprite.id, "shape": sprite.box + sprite.borders, "frames": frames})
    np.savez_compressed(folder / "pixels.npz", **pixels)
    (folder / "sprites.json").write_text(json.dumps(records))


def _visible_bounds(image):
    """The drawn part with one clear pixel around it, for smooth edges."""
    left, top, right, bottom = image.getchannel("A").getbbox() or (0, 0, 1, 1)
    return (max(left - 1, 0), max(top - 1, 0),
            min(right + 1, image.width), min(bottom + 1, image.height))


def _bleed(pixels):
    """Gives nearly clear pixels their neighbours' colour, which filtering would otherwise darken."""
    height, width = pixels.shape[:2]
    weighted = pixels.astype(np.uint32)
    weighted[..., :3] *= weighted[..., 3:]
    weighted = np.pad(weighted, ((1, 1), (1, 1), (0, 0)))
    rows = sum(weighted[y:y + height] for y in range(3))
    around = sum(rows[:, x:x + width] for x in range(3))
    faint = (pixels[..., 3] < 8) & (around[..., 3] > 0)
    pixels[faint, :3] = around[faint, :3] // around[faint, 3:]
    return pixels


def build_atlas(name, cut_sheets, folder):
    """Writes pages and `index.txt` into `folder`; `cut_sheets` maps sheet names to their folders."""
    sprites = []
    for sheet_name, source in cut_sheets.items():
        archive = np.load(source / "pixels.npz")
        for number, record in enumerate(json.loads((source / "sprites.json").read_text())):
            full_name = "/".join(filter(None, (sheet_name, record["id"])))
            fields = ["sprite", full_name, *(f"{value:g}" for value in record["shape"])]
            sprites.append((fields, record["frames"], archive, number))

    page_lines = []
    for level in range(len(LEVELS)):
        pictures = [archive[f"{number}-{level}"] for _, _, archive, number in sprites]
        places, sizes = pack([p.shape[1::-1] for p in pictures], PAGE_SIDE_PX)
        pages = [np.zeros((h, w, 4), np.uint8) for w, h in sizes]
        for (fields, frames, _, _), picture, (page, x, y) in zip(sprites, pictures, places):
            height, width = picture.shape[:2]
            pages[page][y:y + height, x:x + width] = picture
            fields += [len(page_lines) + page, x + 1, y + 1, width - 2, height - 2, *frames[level]]
        for number, page in enumerate(pages):
            stem = f"{name}-{level}-{number}"
            height, width = page.shape[:2]
            for top in range(0, height, STRIP_ROWS):
                strip = Image.fromarray(page[top:top + STRIP_ROWS])
                strip.save(folder / f"{stem}-{top}.png", compress_level=1)
            page_lines.append(f"page {stem} {width} {height}")

    lines = [f"atlas {name}", *page_lines, *(" ".join(map(str, s[0])) for s in sprites)]
    (folder / "index.txt").write_text("\n".join(lines) + "\n")

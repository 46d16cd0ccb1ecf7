"""Draws a labelled contact sheet: preview.py SHEET.svg... OUT.png [--scale N]

A red cross marks each pivot, a faint frame each box, and blue ticks the nine-slice borders.
"""

import argparse
import sys
from pathlib import Path

sys.dont_write_bytecode = True

from PIL import Image, ImageDraw

import sheets

WIDTH_PX = 1600
MARGIN_PX = 12
LABEL_PX = 20
GROUND, FRAME, PIVOT, SLICE = "#8c9aa8", "#7d8b99", "#ff2040", "#0050ff"


def draw_sprite(picture, sprite, left, top, scale):
    pen = ImageDraw.Draw(picture)
    x, y, width, height = (value * scale for value in sprite.box)
    right, bottom = left + width, top + height
    pen.rectangle((left - 1, top - 1, right, bottom), outline=FRAME)
    image = sprite.image.resize((max(1, round(width)), max(1, round(height))), Image.BILINEAR)
    picture.paste(image, (left, top), image)
    if 0 <= -x <= width and 0 <= -y <= height:
        pen.line((left - x - 3, top - y, left - x + 3, top - y), PIVOT)
        pen.line((left - x, top - y - 3, left - x, top - y + 3), PIVOT)
    if any(sprite.borders):
        borders = [value * scale for value in sprite.borders]
        for at in (left + borders[0], right - borders[2]):
            pen.line((at, top - 6, at, top - 1), SLICE)
        for at in (top + borders[1], bottom - borders[3]):
            pen.line((left - 6, at, left - 1, at), SLICE)


def contact_sheet(paths, scale):
    font = sheets.load_font("Noto Sans", 13)
    cells, x, y, row_height, width = [], MARGIN_PX, MARGIN_PX, 0, 0
    for path in paths:
        for sprite in sheets.rasterise(path, scale):
            label = sprite.id or path.stem
            cell_width = round(max(sprite.box[2] * scale, font.getlength(label))) + MARGIN_PX
            if x > MARGIN_PX and x + cell_width > WIDTH_PX:
                x, y, row_height = MARGIN_PX, y + row_height, 0
            cells.append((sprite, label, x, y))
            x += cell_width
            width = max(width, x)
            row_height = max(row_height, round(sprite.box[3] * scale) + LABEL_PX + MARGIN_PX)
    picture = Image.new("RGB", (width, y + row_height), GROUND)
    for sprite, label, left, top in cells:
        draw_sprite(picture, sprite, left, top, scale)
        ImageDraw.Draw(picture).text((left, top + sprite.box[3] * scale + 1), label, "black", font)
    return picture


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("sheets", nargs="+", type=Path)
    parser.add_argument("out", type=Path)
    parser.add_argument("--scale", type=float, default=1.0, help="pixels per SVG unit")
    arguments = parser.parse_args()
    try:
        contact_sheet(arguments.sheets, arguments.scale).save(arguments.out)
    except sheets.SheetError as error:
        sys.exit(f"error: {error}")


if __name__ == "__main__":
    main()

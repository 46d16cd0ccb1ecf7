"""Reads SVG sheets and rasterises their sprites.

Each top-level <symbol> of a sheet is one sprite: its viewBox is its box and (0, 0) its pivot. A
file without symbols is a single sprite. On a symbol, data-slice="left top right bottom" marks
nine-slice borders and data-scale lowers its resolution. <image href="emoji:X"/> places a glyph of
Noto Color Emoji, in the dark outline of all our art. A <use> of a symbol that gives no width puts
that symbol's pivot at its x and y.
"""

import base64
import functools
import io
import subprocess
import xml.etree.ElementTree as ET
from dataclasses import dataclass

from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageFont

from packing import pack

SVG = "{http://www.w3.org/2000/svg}"
XLINK_HREF = "{http://www.w3.org/1999/xlink}href"
EMOJI_FAMILY = "Noto Color Emoji"
EMOJI_STRIKE_PX = 109  # The only size the font holds.
OUTLINE_COLOR = "#33264d"
OUTLINE_BLUR_PX = 2.4
# rsvg-convert makes a canvas-sized layer for every translucent shape, so small canvases are faster.
CANVAS_PX = 640

ET.register_namespace("", SVG[1:-1])


class SheetError(Exception):
    """A sheet that cannot be drawn; the message names the file."""


@dataclass
class Sprite:
    id: str  # Empty for a file without symbols.
    box: tuple  # x, y, width, height in SVG units.
    borders: tuple  # left, top, right, bottom; all zero unless nine-sliced.
    detail: float
    image: Image.Image = None

    def pixel_size(self, scale):
        return tuple(max(1, round(side * scale * self.detail)) for side in self.box[2:])


def rasterise(path, scale):
    """The sheet's sprites, each with an image of its whole box at `scale` pixels per unit."""
    try:
        root = ET.parse(path).getroot()
        sprites = _find_sprites(root)
        _resolve_references(root)
        library = "".join(ET.tostring(child, encoding="unicode") for child in root)
        inherited = {k: v for k, v in root.attrib.items() if k.startswith(("fill", "stroke", "col"))}
        _draw(sprites, library, inherited, scale)
        return sprites
    except (ET.ParseError, ValueError, OSError) as error:
        raise SheetError(f"{path}: {error}") from None


def _numbers(element, attribute, default=""):
    values = tuple(float(v) for v in element.get(attribute, default).replace(",", " ").split())
    if len(values) != 4:
        raise ValueError(f"'{element.get('id', 'svg')}' needs four numbers in {attribute}")
    return values


def _describe(element, sprite_id):
    box = _numbers(element, "viewBox")
    if min(box[2:]) <= 0:
        raise ValueError(f"'{sprite_id}' has an empty viewBox")
    borders = _numbers(element, "data-slice", "0 0 0 0")
    return Sprite(sprite_id, box, borders, float(element.get("data-scale", 1)))


def _find_sprites(root):
    symbols = root.findall(SVG + "symbol")
    if not symbols:
        whole = _describe(root, "")
        symbol = ET.Element(SVG + "symbol", id=_element_id(whole), viewBox=root.get("viewBox"))
        symbol.extend(root)
        root[:] = [symbol]
        return [whole]
    ids = [symbol.get("id", "") for symbol in symbols]
    for name in ids:
        if len(name.split()) != 1 or ids.count(name) > 1:
            raise ValueError(f"the symbol id '{name}' is empty, holds a space or is used twice")
    return [_describe(symbol, name) for symbol, name in zip(symbols, ids)]


def _element_id(sprite):
    return sprite.id or "whole-sheet"


def _resolve_references(root):
    targets = {}
    for element in root.iter():
        targets.setdefault(element.get("id"), []).append(element)
    for symbol in root.findall(SVG + "symbol"):
        if len(targets[symbol.get("id")]) > 1:
            raise ValueError(f"the id '{symbol.get('id')}' names both a symbol and another shape")
    for element in root.iter():
        link = element.attrib.pop(XLINK_HREF, None) or element.get("href")
        if not link:
            continue
        if link.startswith("emoji:"):
            link = _emoji_url(link.removeprefix("emoji:"))
        elif element.tag == SVG + "use":
            if link[1:] not in targets:
                raise ValueError(f"<use> of '{link}', which the sheet does not hold")
            target = targets[link[1:]][0]
            if target.tag == SVG + "symbol" and target.get("viewBox") and not element.get("width"):
                x, y, width, height = _numbers(target, "viewBox")
                element.set("x", str(x + float(element.get("x", 0))))
                element.set("y", str(y + float(element.get("y", 0))))
                element.set("width", str(width))
                element.set("height", str(height))
        element.set("href", link)


def load_font(family, size):
    match = subprocess.run(["fc-match", "-f", "%{family}\n%{file}", family],
                           capture_output=True, text=True, check=False).stdout.split("\n")
    if family not in match[0]:
        raise ValueError(f"the font '{family}' is not installed")
    return ImageFont.truetype(match[1], size)


@functools.cache
def _emoji_font():
    return load_font(EMOJI_FAMILY, EMOJI_STRIKE_PX)


@functools.cache
def _emoji_url(text):
    # Drawn over black and over white, because PIL darkens the edges on a clear ground.
    def over(ground):
        picture = Image.new("RGB", (140, 140), ground)
        ImageDraw.Draw(picture).text((2, 6), text, font=_emoji_font(), embedded_color=True)
        return picture

    dark, light = over("black"), over("white")
    alpha = ImageChops.invert(ImageChops.subtract(light, dark).convert("L"))
    if not alpha.getbbox():
        raise ValueError(f"{EMOJI_FAMILY} has no picture for '{text}'")
    glyph = Image.merge("RGBa", (*dark.split(), alpha)).convert("RGBA")
    encoded = io.BytesIO()
    _outlined(glyph).save(encoded, "PNG")
    return "data:image/png;base64," + base64.b64encode(encoded.getvalue()).decode()


def _outlined(glyph):
    # A blur made hard again widens the shape evenly and keeps its corners round.
    spread = glyph.getchannel("A").filter(ImageFilter.GaussianBlur(OUTLINE_BLUR_PX))
    outline = Image.new("RGBA", glyph.size, OUTLINE_COLOR)
    outline.putalpha(spread.point(lambda value: max(0, min(255, 12 * value - 150))))
    # Or the outline would show through bubbles and glass.
    backing = Image.new("RGBA", glyph.size, "white")
    backing.putalpha(glyph.getchannel("A").point(lambda value: 255 if value > 24 else 0)
                     .filter(ImageFilter.MinFilter(3)))
    return Image.alpha_composite(Image.alpha_composite(outline, backing), glyph)


def _draw(sprites, library, inherited, scale):
    gap = 2
    sizes = [sprite.pixel_size(scale) for sprite in sprites]
    places, canvases = pack([(w + gap, h + gap) for w, h in sizes], CANVAS_PX)
    attributes = " ".join(f'{key}="{value}"' for key, value in inherited.items())
    for index, (canvas_width, canvas_height) in enumerate(canvases):
        batch = [(sprite, x, y, *size)
                 for sprite, size, (canvas, x, y) in zip(sprites, sizes, places) if canvas == index]
        # rsvg lets a symbol draw beyond its viewBox, which here would be into its neighbours.
        uses = "".join(
            f'<clipPath id="cell-{x}-{y}"><rect x="{x}" y="{y}" width="{w}" height="{h}"/></clipPath>'
            f'<g clip-path="url(#cell-{x}-{y})">'
            f'<use href="#{_element_id(s)}" width="{s.box[2]}" height="{s.box[3]}" '
            f'transform="translate({x} {y}) scale({w / s.box[2]} {h / s.box[3]})"/></g>'
            for s, x, y, w, h in batch)
        document = (f'<svg xmlns="{SVG[1:-1]}" width="{canvas_width}" height="{canvas_height}" '
                    f'{attributes}><defs>{library}</defs>{uses}</svg>')
        result = subprocess.run(["rsvg-convert"], input=document.encode(), capture_output=True,
                                check=False)
        if result.returncode != 0:
            raise ValueError(result.stderr.decode().strip())
        canvas = Image.open(io.BytesIO(result.stdout)).convert("RGBA")
        for sprite, x, y, w, h in batch:
            sprite.image = canvas.crop((x, y, x + w, y + h))

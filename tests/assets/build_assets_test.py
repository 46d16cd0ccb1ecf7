"""Runs the asset build on a tiny project."""

import os
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

from PIL import Image

SCRIPT = Path(__file__).resolve().parents[2] / "tools" / "assets" / "build_assets.py"
SHEET = """<svg xmlns="http://www.w3.org/2000/svg">
  <symbol id="dot" viewBox="-10 -10 20 20"><rect x="-10" y="-10" width="20" height="20" fill="{}"/></symbol>
  <symbol id="moved" viewBox="0 0 100 100"><use href="#{}" x="70" y="30"/></symbol>
</svg>"""


class BuildAssetsTest(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.out = self.root / "build" / "assets"
        for folder in ("art/ui", "data", "audio"):
            (self.root / folder).mkdir(parents=True)

    def build(self, colour="red", used="dot"):
        (self.root / "art/ui/shapes.svg").write_text(SHEET.format(colour, used))
        environment = os.environ | {"PELLMOOR_ASSET_CACHE": str(self.root / "cache")}
        return subprocess.run([sys.executable, SCRIPT, self.root, self.out], env=environment,
                              capture_output=True, text=True, check=False)

    def moved_sprite(self):
        """Its offset within its box and its trimmed picture, at one pixel to the unit."""
        lines = (self.out / "atlas/index.txt").read_text().splitlines()
        fields = next(line for line in lines if "ui/shapes/moved" in line).split()
        _, x, y, width, height, left, top = map(int, fields[19:26])
        with Image.open(self.out / "atlas/ui-1-0-0.png") as page:
            return (left, top), page.crop((x, y, x + width, y + height))

    def test_sprites_are_trimmed_in_place_and_their_colour_bleeds_outwards(self):
        self.build()
        (left, top), picture = self.moved_sprite()
        self.assertAlmostEqual(left + picture.width / 2, 70, delta=1)
        self.assertAlmostEqual(top + picture.height / 2, 30, delta=1)
        self.assertLess(picture.width, 30)
        self.assertEqual(picture.getpixel((0, picture.height // 2)), (255, 0, 0, 0))

    def test_the_output_follows_edits_and_deletions(self):
        (self.root / "data/old.json").write_text("{}")
        self.build()
        (self.root / "data/old.json").rename(self.root / "data/new.json")
        self.build("blue")
        (self.out / "atlas/ui-1-0-0.png").unlink()
        self.build("blue")
        self.assertEqual(self.moved_sprite()[1].getpixel((12, 12)), (0, 0, 255, 255))
        self.assertEqual(os.listdir(self.out / "data"), ["new.json"])

    def test_a_broken_sheet_fails_the_build_by_name(self):
        result = self.build(used="nothing")
        self.assertNotEqual(result.returncode, 0)
        self.assertRegex(result.stderr, r"shapes\.svg.*#nothing")


if __name__ == "__main__":
    unittest.main()

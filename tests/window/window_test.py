"""Plays the real game in a real window: xvfb-run python3 window_test.py BUILD_FOLDER"""

import json
import os
import shutil
import signal
import sqlite3
import subprocess
import sys
import tempfile
import time
import unittest
from contextlib import closing
from pathlib import Path

BUILD = Path(sys.argv.pop(1)).resolve()
PATIENCE_SECONDS = 120
BUTTON = "MainPanel/StoreBtn"
BUTTON_EVENT = "ui_shop_click"


def output_of(*command, **options):
    return subprocess.run([str(word) for word in command], stdout=subprocess.PIPE, text=True,
                          check=False, **options).stdout


class WindowTest(unittest.TestCase):
    def setUp(self):
        """Installs a copy of the game whose tutorial is switched off."""
        self.home = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.player = self.home / "pellmoor"
        self.assets = self.home / "game" / "assets"
        shutil.copytree(BUILD / "assets", self.assets, copy_function=os.symlink)
        self.program = shutil.copy(BUILD / "pellmoor", self.assets.parent)
        settings = self.assets / "data" / "msc-data.json"
        changed = json.loads(settings.read_text()) | {"user_guide_close": True}
        settings.unlink()
        settings.write_text(json.dumps(changed))
        self.environment = {name: value for name, value in os.environ.items()
                            if name not in ("WAYLAND_DISPLAY", "SDL_VIDEODRIVER")}
        self.environment |= {"XDG_DATA_HOME": str(self.home), "XDG_RUNTIME_DIR": str(self.home),
                             "SDL_AUDIODRIVER": "dummy",
                             # The graphics driver keeps memory to the end.
                             "ASAN_OPTIONS": "detect_leaks=0"}

    def until(self, game, attempt):
        deadline = time.monotonic() + PATIENCE_SECONDS
        while not (result := attempt()):
            self.assertIsNone(game.poll(), "the game has ended")
            self.assertLess(time.monotonic(), deadline)
            time.sleep(0.5)
        return result

    def test_a_click_reaches_a_button_and_sigterm_quits_cleanly(self):
        game = self.enterContext(subprocess.Popen([self.program], env=self.environment, cwd="/"))
        self.addCleanup(game.kill)
        window = self.until(game, lambda: output_of(
            "xdotool", "search", "--onlyvisible", "--name", "^Pellmoor$").strip())
        self.assertIn("564x960", output_of("xdotool", "getwindowgeometry", window))
        place = output_of(BUILD / "playtest", "-",
                          input=f"set user_guide_close true\nwait 1\nwhere {BUTTON}\n").split()[:2]
        events = self.player / "analytics.jsonl"

        def click():
            output_of("xdotool", "mousemove", "--window", window, *place, "click", 1)
            return events.exists() and f'"{BUTTON_EVENT}"' in events.read_text()

        self.until(game, click)
        game.send_signal(signal.SIGTERM)
        self.assertEqual(game.wait(PATIENCE_SECONDS), 0)
        with closing(sqlite3.connect(self.player / "prefs.db")) as saved:
            self.assertTrue(saved.execute("SELECT key FROM prefs").fetchall())

    def test_whatever_is_missing_is_named_in_one_message(self):
        def assert_refuses(naming, **environment):
            result = subprocess.run([self.program], env=self.environment | environment, text=True,
                                    capture_output=True, timeout=PATIENCE_SECONDS, check=False)
            self.assertEqual(result.returncode, 1)
            self.assertRegex(result.stderr, rf"\APellmoor: .*{naming}.*\n\Z")

        # With a display the message would also wait in a box.
        del self.environment["DISPLAY"]
        assert_refuses("display")
        no_fonts = self.home / "fonts.conf"
        no_fonts.write_text(f"<fontconfig><cachedir>{self.home}</cachedir></fontconfig>")
        assert_refuses("Noto Sans", FONTCONFIG_FILE=str(no_fonts))
        (self.assets / "atlas" / "world-0-0-0.png").unlink()
        assert_refuses("world-0-0-0.png")


if __name__ == "__main__":
    unittest.main()

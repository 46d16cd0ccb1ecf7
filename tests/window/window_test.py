"""Plays the real game in a real window: xvfb-run python3 window_test.py BUILD_FOLDER"""

import signal
import sqlite3
import subprocess
import unittest
from contextlib import closing

from real_game import PATIENCE_SECONDS, RealGameTest, click, on_window, places_of

BUTTON = "MainPanel/StoreBtn"
BUTTON_EVENT = "ui_shop_click"


class WindowTest(RealGameTest):
    def test_a_click_reaches_a_button_and_sigterm_quits_cleanly(self):
        game = self.launch()
        self.assertIn("564x960", self.until(game, lambda: on_window("getwindowgeometry")))
        [place] = places_of(f"wait 1\nwhere {BUTTON}")
        events = self.player / "analytics.jsonl"

        def reaches_button():
            click(place)
            return events.exists() and f'"{BUTTON_EVENT}"' in events.read_text()

        self.until(game, reaches_button)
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

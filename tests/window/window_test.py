"""Plays the real game in a real window: xvfb-run python3 window_test.py BUILD_FOLDER"""

import shutil
import signal
import sqlite3
import subprocess
import time
import unittest
from contextlib import closing

from real_game import PATIENCE_SECONDS, RealGameTest, click, on_window, places_of
from x_display import Display

BUTTON = "MainPanel/StoreBtn"
BUTTON_EVENT = "ui_shop_click"
# Two and a half frames at 60 a second, so that the loop is behind at every frame.
SLOW_FRAMES_MS = 40
# Inside the settings panel and its list of languages, which hide whatever moves on the campus.
PANEL = (60, 200, 444, 550)
STILL_SECONDS = 0.5
MIDDLE_COLUMN = (282, 0, 1, 960)
# Where a letter lands on the shared pages of letters depends on which letters were drawn before
# it, which depends on the frames that were shown; filtering then rounds a few of its pixels the
# other way.
ROUNDING = 2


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

    def test_a_loop_behind_its_frame_rate_shows_what_the_normal_loop_shows(self):
        settings, language, german, confirm = places_of(
            "wait 1\nwhere MainPanel/SettingBtn\ntap MainPanel/SettingBtn\nwait 1\n"
            "where NewSettingPanel/LangBtn\ntap NewSettingPanel/LangBtn\nwait 1\n"
            "where NewSettingPanel/German\nwhere NewSettingPanel/langConfirmBtn")
        events = self.player / "analytics.jsonl"

        def play(**environment):
            """The settings, the languages, German chosen, and the settings again after the scene
            has been loaded anew in German."""
            shutil.rmtree(self.player, ignore_errors=True)
            game = self.launch(**environment)
            self.until(game, lambda: events.exists() and "enter_game_scene" in events.read_text())
            display = Display(self.until(game, on_window).split()[0])
            self.addCleanup(display.close)
            # The gear is clicked until a fade lets the click through; once the panel is open, the
            # dim mask over the gear swallows the clicks.
            pictures = [self.until(game, lambda: click(settings) or still(display))]
            for place in (language, german):
                click(place)
                pictures.append(self.until(game, lambda: still(display, pictures[-1])))
            click(confirm)
            # The black frame that covers the load is shown before the new scene has started.
            blacks = 0
            while events.read_text().count("enter_game_scene") < 2:
                self.assertIsNone(game.poll(), "the game has ended")
                blacks += not any(display.pixels(*MIDDLE_COLUMN))
            self.assertGreater(blacks, 0, "the screen was never black")
            pictures.append(self.until(game, lambda: click(settings) or still(display)))
            game.terminate()
            self.assertEqual(game.wait(PATIENCE_SECONDS), 0)
            return pictures

        normal = play()
        behind = play(PELLMOOR_SLOW_FRAMES=str(SLOW_FRAMES_MS))
        for step, (seen, expected) in enumerate(zip(behind, normal)):
            self.assertTrue(alike(seen, expected), f"picture {step} differs behind the frame rate")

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


def alike(seen, expected):
    return len(seen) == len(expected) and all(
        abs(a - b) <= ROUNDING for a, b in zip(seen, expected))


def still(display, unlike=None):
    """The panel's picture once it has stopped changing and differs from the one before, or None."""
    before = display.pixels(*PANEL)
    time.sleep(STILL_SECONDS)
    return before if before != unlike and display.pixels(*PANEL) == before else None


if __name__ == "__main__":
    unittest.main()

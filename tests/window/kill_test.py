"""Kills the real game with SIGKILL while it buys and saves, again and again on one folder. Each time
it must start again, and the price and the level it bought must be stored together or not at all.

KILL_ROUNDS and KILL_SEED in the environment make a longer or a different run."""

import json
import os
import random
import re
import shutil
import sqlite3
import threading
import time
import unittest
from contextlib import closing

from real_game import RealGameTest, click, output_of, places_of

ROUNDS = int(os.environ.get("KILL_ROUNDS", 4))
chance = random.Random(os.environ.get("KILL_SEED", 1))

# Enrollment earns nothing, and from this level on its price dwarfs the fees that come in meanwhile.
FIRST_LEVEL = 55
MONEY = 1e14
FEES_AT_MOST = 1e6
CAMERA_GLIDE_SECONDS = 5
PANEL_SECONDS = 0.35
MOMENTS = ["flush", "start-up", "flush", "play"]


class KillTest(RealGameTest):
    def setUp(self):
        super().setUp()
        data = json.loads((self.assets / "data" / "game-data.json").read_text())
        self.track = data["gameData"]["generators"]["dormitory"]
        self.places = places_of("wait 4\nback\nwait 1\nwhere ExitPanel/NoExitBtn\n"
                                "tap ExitPanel/NoExitBtn\ngone ExitPanel\n"
                                "where DormitorySign\ntap DormitorySign\nwait 1\n"
                                "where EnrollmentPanel/Item2UpgradeButton")
        self.journal = self.player / "prefs.db-journal"

    def begin_anew(self):
        shutil.rmtree(self.player, ignore_errors=True)
        self.player.mkdir()
        status = {"item_1_level": 1, "item_2_level": FIRST_LEVEL, "item_3_level": 0,
                  "is_unlocked": True}
        with closing(sqlite3.connect(self.player / "prefs.db")) as saved, saved:
            saved.execute("CREATE TABLE prefs(key TEXT PRIMARY KEY, value)")
            saved.executemany("INSERT INTO prefs VALUES(?, ?)",
                              [("Money", f"{MONEY:.0f}"), ("dormitoryRoomStatus", json.dumps(status))])

    def stored_level(self):
        """Reads a copy, so that it is the game that has to recover from a torn flush."""
        copy = self.home / "copy"
        shutil.rmtree(copy, ignore_errors=True)
        shutil.copytree(self.player, copy)
        with closing(sqlite3.connect(copy / "prefs.db")) as saved:
            values = dict(saved.execute("SELECT key, value FROM prefs"))
        self.assertEqual([name for name in [*values, *os.listdir(copy)] if "damaged" in name], [])
        status = json.loads(values["dormitoryRoomStatus"])
        level = status["item_2_level"]
        spent = sum(self.track["base_cost"] * (1 + self.track["grow_cost"]) ** (bought - 1)
                    for bought in range(FIRST_LEVEL, level))
        # A stray click may have bought beds.
        spent += sum(self.track["employee_price"][:status["item_1_level"] - 1])
        self.assertAlmostEqual(float(values["Money"]), MONEY - spent, delta=FEES_AT_MOST)
        return level

    def shows_a_level_above(self, level):
        """By the file's bytes, since opening it as a database would hold up the game's flush."""
        record = rb'"item_2_level": ?(\d+)'
        return any(int(found) > level
                   for found in re.findall(record, (self.player / "prefs.db").read_bytes()))

    def play_and_kill(self, moment, level):
        """True when the kill tore a flush."""
        events = self.player / "analytics.jsonl"
        events.unlink(missing_ok=True)
        game = self.launch()

        def buy():
            while game.poll() is None:
                for place in self.places:
                    click(place)
                    time.sleep(PANEL_SECONDS)
                # Closing the panel saves. With none open the key asks whether to leave, which the
                # first click of the next round declines.
                output_of("xdotool", "key", "Escape")
                time.sleep(PANEL_SECONDS)

        shopper = threading.Thread(target=buy)
        try:
            if moment != "start-up":
                self.until(game, lambda: events.exists() and "enter_game" in events.read_text())
                time.sleep(CAMERA_GLIDE_SECONDS)
                shopper.start()
                self.until(game, lambda: self.shows_a_level_above(level))
            time.sleep(chance.uniform(0, 2))
            deadline = time.monotonic() + 10
            while moment == "flush" and not self.journal.exists() and time.monotonic() < deadline:
                pass
            self.assertIsNone(game.poll(), "the game has ended by itself")
        finally:
            game.kill()
            game.wait()
            if shopper.is_alive():
                shopper.join()
        # At start-up the journal may still be the one that the kill before left behind.
        return moment != "start-up" and self.journal.exists()

    def test_the_last_flush_survives_whole(self):
        level, bought, torn = None, 0, 0
        for round_number in range(ROUNDS):
            if level is None or level > self.track["max_level"] - 10:
                self.begin_anew()
                level = FIRST_LEVEL
            torn += self.play_and_kill(MOMENTS[round_number % len(MOMENTS)], level)
            earlier, level = level, self.stored_level()
            self.assertGreaterEqual(level, earlier)
            bought += level - earlier
        self.assertGreater(bought, 0)
        print(f"{ROUNDS} kills, {torn} of them inside a flush, {bought} purchases kept")


if __name__ == "__main__":
    unittest.main()

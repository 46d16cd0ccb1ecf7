"""What the tests of the real program share. They take the build folder as their first argument and
need a display: xvfb-run python3 TEST BUILD_FOLDER"""

import json
import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

BUILD = Path(sys.argv.pop(1)).resolve()
PATIENCE_SECONDS = 120


def output_of(*command, **options):
    return subprocess.run([str(word) for word in command], stdout=subprocess.PIPE, text=True,
                          check=False, **options).stdout


class RealGameTest(unittest.TestCase):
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
            time.sleep(0.2)
        return result

    def launch(self, **environment):
        game = self.enterContext(subprocess.Popen([self.program], env=self.environment | environment,
                                                  cwd="/"))
        self.addCleanup(game.kill)
        return game


def on_window(*command):
    """Looks for the window each time, as SDL may replace it while it picks a renderer."""
    return output_of("xdotool", "search", "--onlyvisible", "--name", "^Pellmoor$", *command,
                     stderr=subprocess.DEVNULL)


def places_of(script):
    """The points that a playthrough's `where` lines print."""
    printed = output_of(BUILD / "playtest", "-", input=f"set user_guide_close true\n{script}\n")
    return [line.split()[:2] for line in printed.splitlines()]


def click(place):
    on_window("mousemove", "--window", "%1", *place, "click", 1)

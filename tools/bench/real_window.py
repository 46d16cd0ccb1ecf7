"""Measures the real program on the full campus of the tenth city: the time from launch until the
campus takes input, the most memory it holds, what it costs while minimised, and the time from a
press of the mouse until the picture on screen shows it, idle and beside busy processes.

    xvfb-run -s '-screen 0 1920x1080x24' python3 tools/bench/real_window.py build
"""

import os
import random
import re
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tests/window"))
from x_display import Display  # noqa: E402 (it lives beside the window tests)

BUILD = Path(sys.argv[1]).resolve()
LATE_GAME = ROOT / "tests/play/parts/late_game.play"
BUTTON = "MainPanel/StoreBtn"
MINIMISED_SECONDS = 20
# Each press and each release of the button is one sample.
LATENCY_SAMPLES = 120
# Three quarters of CI's 15 cores, each spinning for as long as the latency is measured under load.
BUSY_PROCESSES = 11
# Between events, so that they fall on every phase of the frame.
PAUSE_SECONDS = (0.05, 0.15)
FRAME_SECONDS = 1 / 60
# No frame of the campus takes this long; a change never seen is a fault of the measurement.
GIVE_UP_SECONDS = 2
# Between looks at the screen, which leave the processor and the display server to the game.
LOOK_SECONDS = 0.0005


def xdotool(*command):
    return subprocess.run(["xdotool", *map(str, command)], check=True, stdout=subprocess.PIPE,
                          text=True).stdout


def on_window(*command):
    return xdotool("search", "--name", "^Pellmoor$", *command)


def processor_seconds(process):
    fields = Path(f"/proc/{process.pid}/stat").read_text().split()
    return (int(fields[13]) + int(fields[14])) / os.sysconf("SC_CLK_TCK")


def peak_megabytes(process):
    return int(re.search(r"VmHWM:\s*(\d+)", Path(f"/proc/{process.pid}/status").read_text())[1]) >> 10


def zoom(button):
    on_window("mousemove", "--window", "%1", 282, 480, "click", "--repeat", 12, button)
    time.sleep(2)


class ButtonWatch:
    """The lower half of a button on the dock, where nothing but its shrinking while held moves, and
    a point on the dock beside it, where letting go is no click."""

    def __init__(self, display, place):
        x, y = place
        self.display = display
        self.button = (x, y)
        self.aside = (x + 45, y + 40)
        self.area = (x - 40, y, 80, 40)
        display.move(*self.button)
        self.normal = self.picture()

    def picture(self):
        return self.display.pixels(*self.area)

    def seconds_until(self, shown, changes):
        """From the event that the server has just been sent until the picture on screen moves."""
        sent = time.perf_counter()
        changes()
        while shown(self.picture()):
            if time.perf_counter() - sent > GIVE_UP_SECONDS:
                raise RuntimeError("the button never showed the press")
            time.sleep(LOOK_SECONDS)
        return time.perf_counter() - sent

    def samples(self, count):
        chance = random.Random(1)
        found = []
        while len(found) < count:
            self.display.move(*self.button)
            time.sleep(chance.uniform(*PAUSE_SECONDS))
            found.append(self.seconds_until(lambda seen: seen == self.normal,
                                            lambda: self.display.press(True)))
            self.display.move(*self.aside)
            time.sleep(chance.uniform(*PAUSE_SECONDS))
            found.append(self.seconds_until(lambda seen: seen != self.normal,
                                            lambda: self.display.press(False)))
        return found


def print_latency(watch, condition):
    found = sorted(watch.samples(LATENCY_SAMPLES))
    median = statistics.median(found) * 1000
    p90 = found[int(len(found) * 0.9)] * 1000
    print(f"from a press or a release to the picture, {condition}: median {median:.1f} ms, "
          f"90th percentile {p90:.1f} ms (a frame is {FRAME_SECONDS * 1000:.1f} ms)")


def measure_latency(game, place):
    display = Display(on_window().split()[0])
    try:
        watch = ButtonWatch(display, place)
        print_latency(watch, "idle")
        busy = [subprocess.Popen([sys.executable, "-c", "while True: pass"])
                for _ in range(BUSY_PROCESSES)]
        try:
            time.sleep(1)
            print_latency(watch, f"beside {BUSY_PROCESSES} busy processes")
        finally:
            for process in busy:
                process.kill()
                process.wait()
        assert game.poll() is None, "the game has ended"
    finally:
        display.close()


def measure(home):
    printed = subprocess.run([BUILD / "playtest", "-", "--data", home], check=True, text=True,
                             input=f'include "{LATE_GAME}"\nwait 300\nwhere {BUTTON}\n',
                             stdout=subprocess.PIPE).stdout
    place = [int(float(word)) for word in printed.split()[:2]]
    events = home / "pellmoor" / "analytics.jsonl"
    events.write_text("")

    launched = time.monotonic()
    environment = os.environ | {"XDG_DATA_HOME": str(home), "SDL_AUDIODRIVER": "dummy"}
    with subprocess.Popen([BUILD / "pellmoor"], env=environment) as game:
        try:
            while "enter_game_scene" not in events.read_text() and game.poll() is None:
                time.sleep(0.01)
            print(f"from launch to the campus: {time.monotonic() - launched:.2f} s")

            time.sleep(5)
            print(f"most resident at the default zoom: {peak_megabytes(game)} MB")
            measure_latency(game, place)
            zoom(4)
            zoom(5)
            print(f"most resident after zooming in and out: {peak_megabytes(game)} MB")

            # There is no window manager to minimise it, and the game takes being hidden the same.
            on_window("windowunmap")
            time.sleep(1)
            before = processor_seconds(game)
            time.sleep(MINIMISED_SECONDS)
            share = (processor_seconds(game) - before) / MINIMISED_SECONDS
            print(f"while minimised: {share:.2%} of a core")
        finally:
            game.terminate()


if __name__ == "__main__":
    with tempfile.TemporaryDirectory() as folder:
        measure(Path(folder))

"""Measures the real program on the full campus of the tenth city: the time from launch until the
campus takes input, the most memory it holds, and what it costs while minimised.

    xvfb-run -s '-screen 0 1920x1080x24' python3 tools/bench/real_window.py build
"""

import os
import re
import subprocess
import sys
import tempfile
import time
from pathlib import Path

BUILD = Path(sys.argv[1]).resolve()
LATE_GAME = Path(__file__).resolve().parents[2] / "tests/play/parts/late_game.play"
MINIMISED_SECONDS = 20


def xdotool(*command):
    subprocess.run(["xdotool", *map(str, command)], check=True, stdout=subprocess.DEVNULL)


def on_window(*command):
    xdotool("search", "--name", "^Pellmoor$", *command)


def processor_seconds(process):
    fields = Path(f"/proc/{process.pid}/stat").read_text().split()
    return (int(fields[13]) + int(fields[14])) / os.sysconf("SC_CLK_TCK")


def peak_megabytes(process):
    return int(re.search(r"VmHWM:\s*(\d+)", Path(f"/proc/{process.pid}/status").read_text())[1]) >> 10


def zoom(button):
    on_window("mousemove", "--window", "%1", 282, 480, "click", "--repeat", 12, button)
    time.sleep(2)


def measure(home):
    subprocess.run([BUILD / "playtest", "-", "--data", home], check=True, text=True,
                   input=f'include "{LATE_GAME}"\nwait 300\n')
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

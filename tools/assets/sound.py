"""Turns each score under audio/ into an Ogg file of the same name. audio/README.md has the notation."""

import sys
from pathlib import Path

from cache import WORKERS, digest, fill_cache_entry, mirror
from synth.score import ScoreError

SYNTH = Path(__file__).resolve().parent / "synth"


def build(source_dir, out_dir, cache_dir):
    instruments = sorted(source_dir.glob("instruments/*.ini"))
    version = digest(*(path.read_bytes() for path in sorted(SYNTH.glob("*.py")) + instruments))
    entries = {score: cache_dir / f"sound-{digest(version, score.stem, score.read_bytes())}"
               for score in sorted(source_dir.rglob("*.score"))}
    missing = {score: entry for score, entry in entries.items() if not entry.is_dir()}
    if missing:
        _record(missing, instruments)
    mirror({clip.name: clip for entry in entries.values() for clip in entry.iterdir()}, out_dir)


def _record(entries, instruments):
    # Imported late: loading numpy takes longer than a run with nothing to do.
    from concurrent.futures import ProcessPoolExecutor

    from synth.studio import record

    with ProcessPoolExecutor(WORKERS) as pool:
        jobs = {score: pool.submit(fill_cache_entry, entry, record, score, instruments)
                for score, entry in entries.items()}
        for score, job in jobs.items():
            try:
                job.result()
            except ScoreError as error:
                sys.exit(f"error: {score}: {error}")

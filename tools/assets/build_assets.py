"""Builds the game's assets: build_assets.py SOURCE_ROOT OUT_DIR

art/ becomes texture pages and an index in OUT_DIR/atlas, data/ is mirrored, and audio/ is handed to
sound.py. Results are kept by content hash in $PELLMOOR_ASSET_CACHE (by default beside OUT_DIR),
which several builds may share at once.
"""

import os
import sys
from pathlib import Path

sys.dont_write_bytecode = True

import sound
from cache import WORKERS, digest, files_under, fill_cache_entry, mirror

TOOLS = Path(__file__).resolve().parent
ART_TOOLS = ("atlas.py", "packing.py", "sheets.py")


def build_art(art, out, cache):
    version = digest(*((TOOLS / name).read_bytes() for name in ART_TOOLS))
    atlases, sheet_paths = {}, {}
    for path in sorted(art.glob("*/**/*.svg")):
        name = path.relative_to(art).with_suffix("").as_posix()
        entry = cache / f"sheet-{digest(version, path.read_bytes())}"
        sheet_paths[entry] = path
        atlases.setdefault(name.split("/")[0], {})[name] = entry
    entries = {name: cache / f"atlas-{digest(*(n + e.name for n, e in members.items()))}"
               for name, members in atlases.items()}

    stamp = out / "sources.stamp"
    state = digest(*(entry.name for entry in entries.values()))
    if stamp.exists() and stamp.read_text() == digest(state, *files_under(out)):
        return

    # Imported late: loading the imaging libraries takes longer than a run with nothing to do.
    from concurrent.futures import ProcessPoolExecutor

    import atlas
    from sheets import SheetError

    def run(jobs):
        with ProcessPoolExecutor(WORKERS) as pool:
            for job in [pool.submit(fill_cache_entry, *job) for job in jobs if not job[0].is_dir()]:
                job.result()

    try:
        run((entry, atlas.cut_sheet, path) for entry, path in sheet_paths.items())
    except SheetError as error:
        sys.exit(f"error: {error}")
    run((entry, atlas.build_atlas, name, atlases[name]) for name, entry in entries.items())

    out.mkdir(parents=True, exist_ok=True)
    mirror({page.name: page for entry in entries.values() for page in entry.glob("*.png")}, out)
    levels = "levels " + " ".join(map(str, atlas.LEVELS)) + "\n"
    records = "".join((entry / "index.txt").read_text() for entry in entries.values())
    (out / "index.txt").write_text(f"{levels}{records}end\n")
    stamp.touch()
    stamp.write_text(digest(state, *files_under(out)))


def write_manifest(out):
    """Lists every file, so that the game can tell at start-up that one has gone missing."""
    manifest = out / "manifest.txt"
    names = "".join(f"{name}\n" for name, path in files_under(out).items() if path != manifest)
    if not manifest.exists() or manifest.read_text() != names:
        manifest.write_text(names)


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    root, out = (Path(argument).resolve() for argument in sys.argv[1:])
    cache = Path(os.environ.get("PELLMOOR_ASSET_CACHE") or out.parent / "asset-cache")
    cache.mkdir(parents=True, exist_ok=True)

    mirror(files_under(root / "data"), out / "data")
    build_art(root / "art", out / "atlas", cache)
    sound.build(root / "audio", out / "audio", cache)
    write_manifest(out)


if __name__ == "__main__":
    main()

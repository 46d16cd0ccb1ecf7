"""The store of results by content hash that the art and sound builds share."""

import hashlib
import shutil
import tempfile
from pathlib import Path

WORKERS = 4


def digest(*pieces):
    return hashlib.sha256(b"\0".join(
        piece if isinstance(piece, bytes) else piece.encode() for piece in pieces)).hexdigest()[:24]


def fill_cache_entry(entry, make, *arguments):
    """Has `make` fill a folder, which then appears as `entry` all at once."""
    scratch = Path(tempfile.mkdtemp(dir=entry.parent, prefix="unfinished-"))
    try:
        make(*arguments, scratch)
        scratch.rename(entry)
    except OSError:
        if not entry.is_dir():  # Otherwise another build was faster.
            raise
    finally:
        shutil.rmtree(scratch, ignore_errors=True)


def mirror(sources, folder):
    """Makes `folder` hold exactly `sources`, a map from relative path to file."""
    for relative, source in sources.items():
        target = folder / relative
        if not target.exists() or _signature(target) != _signature(source):
            target.parent.mkdir(parents=True, exist_ok=True)
            unfinished = target.with_name(target.name + ".unfinished")
            shutil.copy2(source, unfinished)
            unfinished.replace(target)
    for relative, path in files_under(folder).items():
        if relative not in sources:
            path.unlink()


def _signature(path):
    status = path.stat()
    return status.st_size, status.st_mtime_ns


def files_under(folder):
    return {p.relative_to(folder).as_posix(): p for p in sorted(folder.rglob("*")) if p.is_file()}

"""Checks that each folder of src/ includes only itself and the folders before it, and that only
the first two touch SDL or SQLite."""

import re
import sys
from pathlib import Path

ORDER = ["engine", "platform", "foundation", "services", "campus", "store", "rewards", "screens",
         "scenes", "app", "devtools"]
NATIVE_FOLDERS = ORDER[:2]
INCLUDE = re.compile(r'^#include (["<])([^">]+)', re.MULTILINE)


def offences(source_root):
    for path in sorted(source_root.rglob("*.[hc]*")):
        folder = path.relative_to(source_root).parts[0]
        allowed = ORDER[:ORDER.index(folder) + 1]
        for bracket, header in INCLUDE.findall(path.read_text(encoding="utf-8")):
            if bracket == '"':
                wrong = header.split("/")[0] not in allowed
            else:
                wrong = header.startswith(("SDL", "sqlite")) and folder not in NATIVE_FOLDERS
            if wrong:
                yield f"{path}: {folder}/ may not include {header}"


if __name__ == "__main__":
    found = list(offences(Path(__file__).resolve().parent.parent / "src"))
    sys.exit("\n".join(found) or None)

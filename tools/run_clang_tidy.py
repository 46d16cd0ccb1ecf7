"""Runs clang-tidy over the sources of src/ and tools/, or over the files and folders named.

Nearly all of clang-tidy's time goes into the standard headers, once for each translation unit, so
the sources of a library are checked in batches: one unit that includes many of them. Sources that
define the same file-local name are put in different batches. Should a batch still not compile,
its halves are checked in its place.
"""

import argparse
import json
import os
import re
import shlex
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass, field
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
CLANG_TIDY = "clang-tidy-19"
BATCH_SOURCES = 40

# A function, constant, type or alias that is defined at the left margin without a class's name.
LOCAL_NAME = re.compile(
    r"^(?:(?:struct|class|enum class|enum) (\w+)|\w[^(={\n]*?[ *&](\w+)(?:\[\w*\])?(?: =|[({]))",
    re.MULTILINE,
)
FINDING_START = re.compile(r"^(?=\S+:\d+:\d+: (?:error|warning): )", re.MULTILINE)


@dataclass
class Batch:
    flags: list
    sources: list = field(default_factory=list)
    names: set = field(default_factory=set)


def flags_of(entry):
    """The options of a compile command that change what the compiler reads."""
    words = shlex.split(entry["command"])
    return [
        word
        for before, word in zip(words, words[1:])
        if word.startswith(("-D", "-I", "-isystem", "-std=")) or before == "-isystem"
    ]


def make_batches(wanted):
    batches = []
    for entry in json.loads((ROOT / "build/compile_commands.json").read_text()):
        source = Path(entry["file"]).resolve()
        if not any(source.is_relative_to(path) for path in wanted):
            continue
        flags = flags_of(entry)
        names = {kind or other for kind, other in LOCAL_NAME.findall(source.read_text())}
        for batch in batches:
            has_room = len(batch.sources) < BATCH_SOURCES
            if has_room and batch.flags == flags and batch.names.isdisjoint(names):
                break
        else:
            batch = Batch(flags)
            batches.append(batch)
        batch.sources.append(source)
        batch.names |= names
    return batches


def check(sources, flags):
    """The set of findings in these sources and in the headers they include."""
    with tempfile.NamedTemporaryFile("w", suffix=".cpp") as unit:
        unit.writelines(f'#include "{source}"\n' for source in sources)
        unit.flush()
        command = [CLANG_TIDY, "--quiet", f"--config-file={ROOT}/.clang-tidy", unit.name, "--"]
        result = subprocess.run(command + flags, capture_output=True, text=True)
    if result.returncode == 0:
        return set()
    if "[clang-diagnostic-error]" in result.stdout and len(sources) > 1:
        half = len(sources) // 2
        return check(sources[:half], flags) | check(sources[half:], flags)
    return set(filter(None, FINDING_START.split(result.stdout))) or {result.stderr}


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("-j", "--jobs", type=int, default=os.cpu_count())
    parser.add_argument("paths", nargs="*", type=Path, default=[ROOT / "src", ROOT / "tools"])
    arguments = parser.parse_args()

    batches = make_batches([path.resolve() for path in arguments.paths])
    if not batches:
        sys.exit("The build compiles nothing there.")
    with ThreadPoolExecutor(arguments.jobs) as pool:
        findings = set().union(*pool.map(lambda batch: check(batch.sources, batch.flags), batches))
    sources = sum(len(batch.sources) for batch in batches)
    print(*sorted(findings), f"clang-tidy: {len(findings)} findings in {sources} sources", sep="")
    return 1 if findings else 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env bash
# Checks the format of all C++ and runs clang-tidy over src/ and tools/. Needs a configured build/,
# which ./test.sh leaves behind. Arguments go to run_clang_tidy.py: -j JOBS, files or folders.
set -euo pipefail
cd "$(dirname "$0")/.."

find src tests tools \( -name '*.h' -o -name '*.cpp' \) -print0 |
  xargs -0 -n 100 -P "$(nproc)" clang-format --dry-run --Werror
python3 -B tools/run_clang_tidy.py "$@"

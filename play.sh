#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it.
set -euo pipefail
cd "$(dirname "$0")"
source tools/setup.sh

install_packages play
[ -f build/build.ninja ] || cmake --preset release -DPELLMOOR_TESTS=OFF --log-level=WARNING
cmake --build build --target pellmoor
exec build/pellmoor

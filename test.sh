#!/usr/bin/env bash
# Installs what is missing, builds every program and runs the tests. With --sanitize it does so in
# build-sanitize/ under AddressSanitizer and UBSan. Further arguments go to ctest.
set -euo pipefail
cd "$(dirname "$0")"
source tools/setup.sh

preset=release folder=build
if [ "${1:-}" = --sanitize ]; then
  preset=sanitize folder=build-sanitize
  shift
fi

install_packages test
cmake --preset "$preset" -DPELLMOOR_TESTS=ON --log-level=WARNING
cmake --build "$folder"
ctest --test-dir "$folder" --parallel "$(nproc)" --output-on-failure --no-tests=error "$@"

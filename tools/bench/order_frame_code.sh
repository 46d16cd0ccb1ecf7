#!/usr/bin/env bash
# Records which functions a frame of the full campus runs, and in which order, and writes them to
# cmake/frame_code_order.txt, where the linker takes them from. Run it after a change that moves
# much of a frame's code, on a release build: tools/bench/order_frame_code.sh [build folder]
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build}
record=$(mktemp)
trap 'rm -f "$record"' EXIT

cmake --build "$build" --target bench
valgrind --tool=callgrind --demangle=no --collect-atstart=no \
  --toggle-collect='_ZN5bench12_GLOBAL__N_110SweptFrame*' --callgrind-out-file="$record" \
  "$build/bench" --benchmark_filter='^CampusFrameAfterSweep/' >/dev/null
python3 -B tools/bench/frame_code_order.py "$record" _ZN5bench12_GLOBAL__N_110SweptFrame \
  "/$(basename "$build")/bench" >cmake/frame_code_order.txt
echo "$(wc -l <cmake/frame_code_order.txt) functions in cmake/frame_code_order.txt"

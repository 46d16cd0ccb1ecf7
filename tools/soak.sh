#!/usr/bin/env bash
# The long forms of the tests that try to break the game: a million random actions under the
# sanitizers, from a new, a middle and a late game, 200 kills of the real process, and a kill at
# every frame of every flow that grants something.
# MONKEY_RUNS and KILLS_PER_RUN in the environment shorten it. Each soak picks a new first seed, and
# says which; SOAK_SEED in the environment gives it, to run a soak again exactly.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/setup.sh

monkey_runs=${MONKEY_RUNS:-100}
actions_per_run=10000
kill_runs=4
kills_per_run=${KILLS_PER_RUN:-50}
# Random play and the kills of the real game take the seeds from this one on.
first_seed=${SOAK_SEED:-$((RANDOM * 32768 + RANDOM))}

monkey() {
  local starts=('' 'include tests/play/parts/middle_game.play' 'include tests/play/parts/late_game.play')
  printf '%s\nmonkey %s\n' "${starts[$1 % 3]}" "$2" | build-sanitize/playtest - --seed "$1"
}

# Each run has a display of its own, numbered after the run.
kills() {
  KILL_SEED=$(($2 + $1 - 1)) KILL_ROUNDS=$3 xvfb-run -n $((200 + $1)) -s '-screen 0 1920x1080x24' \
    /usr/bin/python3 -B tests/window/kill_test.py build
}
# CTest kills each flow at a sample of its frames; this at all of them, shared among the cores.
kill_sweep() {
  KILL_EVERY_FRAME=1 GTEST_TOTAL_SHARDS=$2 GTEST_SHARD_INDEX=$1 \
    build/tests/app_tests --gtest_filter='Flows/KillSweep.*' --gtest_brief=1
}
export -f monkey kills kill_sweep

install_packages test
cmake --preset release -DPELLMOOR_TESTS=ON --log-level=WARNING
cmake --preset sanitize --log-level=WARNING
cmake --build build --target pellmoor playtest app_tests
cmake --build build-sanitize --target playtest

echo "Seeds from $first_seed on; SOAK_SEED=$first_seed repeats this soak."
seq "$first_seed" $((first_seed + monkey_runs - 1)) |
  xargs -P "$(nproc)" -I SEED bash -c "monkey SEED $actions_per_run"
echo "$((monkey_runs * actions_per_run)) random actions broke nothing."
seq "$kill_runs" | xargs -P "$kill_runs" -I RUN bash -c "kills RUN $first_seed $kills_per_run"
seq 0 $(($(nproc) - 1)) | xargs -P "$(nproc)" -I SHARD bash -c "kill_sweep SHARD $(nproc)"
echo "A kill at every frame of every flow granted each reward once or left it offered."

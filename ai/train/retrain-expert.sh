#!/usr/bin/env bash
# Learns the expert's line values from nothing and writes them to ai/tables/values.cpp. Every
# step and seed behind the committed table is here: run with the same quintara-ai-train (on
# x86-64, where every float operation rounds the same in any build), it writes the committed
# table again byte for byte.
#
#   ai/train/retrain-expert.sh BUILD_DIR [WORK_DIR]
#
# Each step starts from the values the previous one wrote to WORK_DIR (a new temporary folder
# unless given) and prints what its values score. About 40 minutes of one core in all; run it
# with `nice` on a shared machine.
set -euo pipefail
cd "$(dirname "$0")/../.."
train="$(realpath "$1")/ai/quintara-ai-train"
work="${2:-$(mktemp -d)}"
mkdir -p "$work"

step() {
    echo "== quintara-ai-train $*" >&2
    "$train" "$@"
}

# 1. Monte Carlo averages of every line pattern's final points, both forms: the first
#    iteration's games are played by Klot's rules, the next ones by the values learned so far,
#    with a tenth of the moves made at random at first and half as many each iteration.
step --seed 1 --klot 1 --iterations 4 --games 300000 --out "$work/1-averages"
# 2. Temporal differences, greedy play: the 26-card game, then the 25-card form, each with a
#    large step and then a small one.
step --in "$work/1-averages" --seed 2 --form 26 --td 0.001 --epsilon 0 --iterations 4 \
    --games 1000000 --out "$work/2-td26"
step --in "$work/2-td26" --seed 3 --form 26 --td 0.0003 --epsilon 0 --iterations 1 \
    --games 1000000 --out "$work/3-td26-fine"
step --in "$work/3-td26-fine" --seed 4 --form 25 --td 0.001 --epsilon 0 --iterations 3 \
    --games 1000000 --out "$work/4-td25"
step --in "$work/4-td25" --seed 5 --form 25 --td 0.0003 --epsilon 0 --iterations 1 \
    --games 1000000 --out "$work/5-td25-fine"
# 3. Temporal differences with the games played by the one-ply search, as the expert plays.
step --in "$work/5-td25-fine" --seed 6 --form 25 --td 0.0003 --lookahead 1 --epsilon 0 \
    --iterations 1 --games 100000 --out "$work/6-lookahead25"
step --in "$work/6-lookahead25" --seed 7 --form 26 --td 0.001 --lookahead 1 --epsilon 0 \
    --iterations 1 --games 40000 --out "$work/7-lookahead26"
# 4. The table as source.
step --in "$work/7-lookahead26" --iterations 0 --eval 0 --eval-lookahead 0 \
    --source ai/tables/values.cpp
sha256sum ai/tables/values.cpp

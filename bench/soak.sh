#!/usr/bin/env bash
# The soak: one game day of the active player bot (yamikin-sim, docs/sim.md) under the address and
# undefined-behaviour sanitisers, playing on past the all-clear, with the resident memory read after every game hour.
# The memory must be flat after the first hour: the run fails when any later hour stands more than LIMIT_KB (default
# 8192) above hour 1. AddressSanitizer keeps freed memory in a quarantine before reusing it, which alone would grow
# the resident memory by up to 256 MB; the quarantine is capped at 16 MB here so that it fills within the first hour
# and what is left is the game's own growth. A leak report at the exit fails the run as well.
# Usage: bench/soak.sh [BUILD_DIR] (default build/asan). DAYS=D plays D game days (default 1), SEED=N.
set -euo pipefail
build=${1:-build/asan}
sim="$build/yamikin-sim"
days=${DAYS:-1}
seed=${SEED:-1}
limit=${LIMIT_KB:-8192}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

export ASAN_OPTIONS=${ASAN_OPTIONS:-quarantine_size_mb=16:detect_leaks=1}
start=$(date +%s)
"$sim" --strategy active --seed "$seed" --days "$days" --past-allclear --data-dir "$work/data" \
  --timeline "$work/timeline.jsonl" --rss-log "$work/rss.txt"
end=$(date +%s)

echo "game hour, resident memory (kB):"
cat "$work/rss.txt"
echo "real time: $((end - start)) s for $days game day(s)"
awk -v limit="$limit" '
  $1 == 1 { base = $2 }
  $1 > 1 && base > 0 { grow = $2 - base; if (grow > most) { most = grow; at = $1 } }
  END {
    if (base == 0) { print "no reading after the first hour"; exit 1 }
    printf "largest growth over hour 1: %d kB (hour %d); limit %d kB\n", most, at, limit
    exit most > limit ? 1 : 0
  }' "$work/rss.txt"

#!/usr/bin/env bash
# The soak: one game day of the active player bot (yamikin-sim, docs/sim.md) under the address and
# undefined-behaviour sanitisers, playing on past the all-clear, with the resident memory read after every game hour.
# Each line holds the resident memory (VmRSS) and the live heap: the bytes the program has allocated and not freed,
# as the sanitiser's allocator counts them (its redzones, quarantine and caches not included). The live heap must be
# flat after the first hour: the run fails when any later hour stands more than HEAP_LIMIT_KB (default 1024) above
# hour 1, or the resident memory more than RSS_LIMIT_KB (default 32768) above it. The quarantine of freed memory is
# capped at 16 MB so that it fills within the first hour. A leak report at the exit fails the run as well.
# Usage: bench/soak.sh [BUILD_DIR] (default build/asan). DAYS=D plays D game days (default 1), SEED=N.
set -euo pipefail
build=${1:-build/asan}
sim="$build/yamikin-sim"
days=${DAYS:-1}
seed=${SEED:-1}
heapLimit=${HEAP_LIMIT_KB:-1024}
rssLimit=${RSS_LIMIT_KB:-32768}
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
awk -v heapLimit="$heapLimit" -v rssLimit="$rssLimit" '
  $1 == 1 { rss1 = $2; heap1 = $4 }
  $1 > 1 && rss1 > 0 {
    if ($2 - rss1 > rss) { rss = $2 - rss1; rssAt = $1 }
    if ($4 - heap1 > heap) { heap = $4 - heap1; heapAt = $1 }
  }
  END {
    if (rss1 == 0) { print "no reading after the first hour"; exit 1 }
    printf "largest growth over hour 1: live heap %d kB (hour %d; limit %d kB), resident %d kB (hour %d; limit %d kB)\n",
      heap, heapAt, heapLimit, rss, rssAt, rssLimit
    exit (heap > heapLimit || rss > rssLimit) ? 1 : 0
  }' "$work/rss.txt"

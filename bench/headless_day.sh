#!/usr/bin/env bash
# A day of the full market fast-forwarded by the headless driver, timed by hyperfine with all cores and pinned to
# two (taskset -c 0,1, a phone's share).
#
# The data folder starts as a player past the tutorial who owns all six mats (settings.json below) on a --debug
# start, so the debug row can hand out goods. The script then plays 86,400 s of waits, every frame of them at the
# play step of 1/60 s: 2,700 collections in 新宿 one after another (chosen, 31 s of countdown, taken), the market
# in view in between, and every 36th collection (1,152 s) the six mats restocked through the belongings panel's
# おまかせ, by then sold out. A dump every 300 collections shows the money and the mats, so the run is seen to
# restock and sell; the check after the timing says what a day sold.
# Usage: bench/headless_day.sh [BUILD_DIR] (default build/release). RUNS=N runs each (default 5).
set -euo pipefail
build=${1:-build/release}
headless="$build/yamikin-headless"
runs=${RUNS:-5}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

restockEvery=36
collections=2700
main=Main/Canvas/SafeArea
{
  echo "wait 0.5"
  echo "click Title/Canvas/StartButton"
  echo "wait 0.5"
  echo "press $main/Debug/AddItemButton"
  echo "release"
  for ((n = 0; n < collections; ++n)); do
    echo "click $main/Tabs/Hunting"
    # The tab change takes the waiting result into the belongings and brings the districts back.
    echo "wait 0.5"
    echo "click $main/Screens/Hunting/HuntingPlace/List/Content/Area0"
    echo "wait 0.5"
    printf 'press %s\nrelease\nwait 0.5\n' "$main/Dialogs/AreaSelectDialog/Panel/YesButton"
    echo "click $main/Tabs/Sale"
    if ((n % restockEvery == 0)); then
      printf 'press %s\nrelease\nwait 0.5\n' "$main/Screens/Sale/Market/Mat0"
      printf 'press %s\nrelease\nwait 0.5\n' "$main/Belongings/AutoSelectButton"
      echo "wait 29.5"
    else
      echo "wait 30.5"
    fi
    if ((n % 300 == 299)); then echo "dump"; fi
  done
} >"$work/day.txt"

# Every sales goal's reward already granted: an announcement would hold the script's taps on the tab bar.
rewarded=$(seq -s, 0 95)
cat >"$work/settings.json" <<EOF
{
"saleBoxNum": {"t":"int","v":6},
"tutrialNum": {"t":"int","v":4},
"reviewed": {"t":"int","v":1},
"rewardedItemList": {"t":"string","v":"{\\"list\\":[$rewarded]}"}
}
EOF
fresh="rm -rf '$work/data' && mkdir -m 700 '$work/data' && cp '$work/settings.json' '$work/data/'"
day="'$headless' --data-dir '$work/data' --seed 1 --now '2026/01/01 09:00:00' --debug '$work/day.txt'"

echo "machine load before: $(cut -d' ' -f1-3 /proc/loadavg)"
hyperfine --style basic --warmup 1 --runs "$runs" --prepare "$fresh" --export-json "$work/times.json" \
  -n "all $(nproc) cores" "$day >/dev/null" -n "taskset -c 0,1" "taskset -c 0,1 $day >/dev/null"
echo "machine load after: $(cut -d' ' -f1-3 /proc/loadavg)"
jq -r '.results[] | "  \(.command): median \(.median * 1000 | round / 1000) s wall (user \(.user * 1000 | round / 1000) s,"
  + " system \(.system * 1000 | round / 1000) s, means), \(86400 / .median | floor)x real time"' "$work/times.json"

# One more run, to show what the day did.
eval "$fresh"
eval "$day" >"$work/out.txt"
jq -r 'select(.game) | "  at \(.time | floor) s: money \(.game.player.money)万円, units on the mats \([.game.mats[].count])"
  + ", shoppers \(.game.shoppers.count), belongings \([.game.belongings[]] | add)"' "$work/out.txt"
sales=$(jq -r '.log[]' "$work/out.txt" | grep -c 'AddSales:' || true)
echo "  sales over the day (AddSales lines in the log): $sales"

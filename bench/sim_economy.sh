#!/usr/bin/env bash
# `make sim`: yamikin-sim plays both strategies from a fresh data folder, then bench/sim_report.py writes the curves
# into docs/economy.md (the block between its sim-report markers) and docs/economy.png.
#   bench/sim_economy.sh [BUILD_DIR]   (default build/release, which must hold yamikin-sim)
# SIM_SEED, SIM_ACTIVE_DAYS and SIM_CASUAL_DAYS change the runs, SIM_ASSETS plays another copy of the designer data
# (default data/); SIM_DOC and SIM_PLOT say where the report goes, SIM_OUT where the timelines go.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
sim="$build/yamikin-sim"
out=${SIM_OUT:-$build/sim}
assets=${SIM_ASSETS:-data}
seed=${SIM_SEED:-1}
# Caps in days of game time; each run also ends at the all-clear. The active player reaches it within a day or
# two, the casual one is meant to take two to four weeks, so the caps leave room for a curve that runs long.
active_days=${SIM_ACTIVE_DAYS:-7}
casual_days=${SIM_CASUAL_DAYS:-60}
doc=${SIM_DOC:-docs/economy.md}
plot=${SIM_PLOT:-docs/economy.png}

if [ ! -x "$sim" ]; then
  echo "sim_economy: $sim not found (cmake --build --preset release --target yamikin-sim)" >&2
  exit 1
fi
mkdir -p "$out"
rm -rf "$out/active-data" "$out/casual-data" "$out/active.jsonl" "$out/casual.jsonl"
play() {
  local strategy=$1 days=$2
  echo "== $strategy: at most $days days of game time, seed $seed"
  "$sim" --strategy "$strategy" --seed "$seed" --days "$days" --now "2026/01/01 09:00:00" \
    --assets "$assets" --data-dir "$out/$strategy-data" \
    --timeline "$out/$strategy.jsonl" | tee "$out/$strategy.txt"
}
play active "$active_days"
play casual "$casual_days"

python3 bench/sim_report.py \
  --timeline "active=$out/active.jsonl" --timeline "casual=$out/casual.jsonl" \
  --game-data "$assets" --markdown "$out/report.md" --doc "$doc" --plot "$plot" \
  --note "Played by \`make sim\` (\`bench/sim_economy.sh\`): yamikin-sim with seed $seed and the designer data of \
\`$assets/\`, the active player for at most $active_days days of game time and the casual one for at most \
$casual_days, each run ending at the all-clear."
echo "== the report: $doc and $plot (also $out/report.md; the timelines are $out/*.jsonl)"

#!/usr/bin/env bash
# Runs every fuzz target of the fuzz preset for FUZZ_SECONDS each (default 60), starting from its corpus, its seeds
# and the cases found before, with its dictionary; stops with an error at the first crash, hang, leak or sanitiser
# report, naming the input that caused it (kept under <build>/fuzz-work/<target>/artifacts/). Inputs that reach new
# code go to <build>/fuzz-work/<target>/new, not into the tree; `FUZZ_MERGE=1` then remakes fuzz/corpus/<target> as
# the fewest inputs reaching every edge reached so far.
#   fuzz/run.sh [build folder] [target ...]        e.g. FUZZ_SECONDS=600 fuzz/run.sh build/fuzz story
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/fuzz}
shift || true
seconds=${FUZZ_SECONDS:-60}
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(settings_file save_file game_start districts goods characters collectors shoppers
  scene_values sprites app_settings story_order story script script_number)

# A loader that takes more than a second on one input is a hang; the two targets that start the whole game on
# every input get longer.
timeout_of() {
  case "$1" in
    game_start|script) echo 20 ;;
    *) echo 1 ;;
  esac
}

summary=()
for name in "${targets[@]}"; do
  binary="$build/fuzz/fuzz_$name"
  [ -x "$binary" ] || { echo "no fuzz target $binary (cmake --preset fuzz && cmake --build --preset fuzz)"; exit 1; }
  work="$build/fuzz-work/$name"
  mkdir -p "$work/new" "$work/artifacts" "fuzz/found/$name" "fuzz/corpus/$name"
  log="$work/last-run.log"
  echo "== $name: $seconds s"
  status=0
  "$binary" -max_total_time="$seconds" -timeout="$(timeout_of "$name")" -rss_limit_mb=2048 -print_final_stats=1 \
    -dict="fuzz/dict/$name.dict" -artifact_prefix="$work/artifacts/" \
    "$work/new" "fuzz/corpus/$name" "fuzz/seeds/$name" "fuzz/found/$name" > "$log" 2>&1 || status=$?
  if [ "$status" -ne 0 ]; then
    grep -E "ERROR|FINDING|Test unit written|SUMMARY|timeout" "$log" | head -20 || true
    echo "fuzz target $name failed (exit $status); the whole log: $log"
    echo "keep the input in fuzz/found/$name/ once the game is fixed, so fuzz_replay.$name runs it in make test"
    exit 1
  fi
  execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log")
  cov=$(grep -oE 'cov: [0-9]+ ft: [0-9]+' "$log" | tail -1)
  summary+=("$(printf '%-14s %9s runs %7s exec/s  %s' "$name" "$execs" "$rate" "$cov")")
  if [ "${FUZZ_MERGE:-0}" = 1 ]; then
    # The corpus becomes the fewest inputs that reach every edge reached so far (counters aside), so it stays small
    # enough to keep in the tree and to replay in make test.
    rm -rf "$work/merged" && mkdir -p "$work/merged" "fuzz/corpus/$name"
    "$binary" -set_cover_merge=1 -use_counters=0 -timeout="$(timeout_of "$name")" "$work/merged" \
      "fuzz/corpus/$name" "fuzz/seeds/$name" "fuzz/found/$name" "$work/new" >> "$log" 2>&1
    find "fuzz/corpus/$name" -type f -delete
    cp "$work/merged"/* "fuzz/corpus/$name"/ 2>/dev/null || true
  fi
done
echo "== no findings; $seconds s each"
printf '%s\n' "${summary[@]}"

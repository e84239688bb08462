#!/usr/bin/env bash
# Cold start to the first presented frame, the game side by side with a bare SDL program that loads the same fonts,
# then the steady frame of the gallery (or of the title while there is no gallery), all on SDL's dummy video driver
# and the software renderer so it runs anywhere. Usage: bench/cold_start.sh [BUILD_DIR] (default build/release).
set -euo pipefail
build=${1:-build/release}
game="$build/src/frontends/sdl/yamikin"
bare="$build/bench/bare_sdl_first_frame"
runs=${RUNS:-15}
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software

game_cmd="$game --data-dir $data --window 720x1280 --first-frame-exit"
"$game" --data-dir "$data" --first-frame-exit >/dev/null 2>&1  # the first run creates the data folder

# The program's own clock: from main() to the first present, the median of the runs. The two programs take turns,
# so a busy moment of the machine falls on both alike.
first_frame_ms() { "$@" 2>/dev/null | sed -n 's/.*presented after \([0-9.]*\) ms.*/\1/p'; }
median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
game_runs=()
bare_runs=()
for _ in $(seq "$runs"); do
  game_runs+=("$(first_frame_ms $game_cmd)")
  bare_runs+=("$(first_frame_ms "$bare")")
done
game_ms=$(printf '%s\n' "${game_runs[@]}" | median)
bare_ms=$(printf '%s\n' "${bare_runs[@]}" | median)
echo "cold start to the first presented frame (median of $runs, from main):"
echo "  yamikin          $game_ms ms"
echo "  bare SDL + fonts $bare_ms ms"
awk -v g="$game_ms" -v b="$bare_ms" 'BEGIN {printf "  ratio            %.2fx (target 1.3x)\n", g / b}'

# Whole processes, loading and exit included.
if command -v hyperfine >/dev/null; then
  hyperfine --warmup 3 --runs "$runs" -N "$game_cmd" "$bare" 2>/dev/null
fi

scene=--gallery
if ! "$game" --data-dir "$data" --gallery --first-frame-exit >/dev/null 2>&1; then scene=""; fi
echo "steady frame (software renderer, 720x1280):"
"$game" --data-dir "$data" --window 720x1280 $scene --bench-frames 600 2>/dev/null | tail -1 | sed 's/^/  /'

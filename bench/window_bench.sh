#!/usr/bin/env bash
# The game's window against the bare SDL program (bench/bare_sdl_program.cpp), the two taking turns so a busy moment
# of the machine falls on both alike, on SDL's dummy video driver and the software renderer at 720x1280 so it runs
# anywhere. Each process is measured whole by bench/process_meter.cpp.
#   1. Start-up to the first presented frame, exit included: wall time and CPU time, with all cores and pinned to
#      two (taskset -c 0,1, a phone's share). Medians of RUNS (default 15).
#   2. Idle on the title: CPU time and peak memory over FRAMES frames paced as when playing (default 3600, a minute
#      at 60 Hz), against the bare program showing its frame as often, sleeping between frames.
#   3. The steady frame's cost, frames unpaced.
#   4. The market at a fever's height: six full mats (a million units each, so none runs out) and the crowd a fever
#      brings (15 to 23 shoppers), reached by a headless script the window plays before it opens (--script). Wall
#      time, CPU time and peak memory over FEVER_FRAMES paced frames (default 600: 10 s of the fever's 20, from 5 s
#      in), with all cores and pinned to two, taking turns with the bare program showing its frame as often;
#      medians of FEVER_RUNS (default 5). Then its steady frame, unpaced, beside the title's.
# Usage: bench/window_bench.sh [BUILD_DIR] (default build/release).
set -euo pipefail
build=${1:-build/release}
game="$build/src/frontends/sdl/yamikin"
bare="$build/bench/bare_sdl_program"
meter="$build/bench/process_meter"
runs=${RUNS:-15}
frames=${FRAMES:-3600}
feverRuns=${FEVER_RUNS:-5}
feverFrames=${FEVER_FRAMES:-600}
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software

game_start="$game --data-dir $data --window 720x1280 --first-frame-exit"
"$game" --data-dir "$data" --first-frame-exit >/dev/null 2>&1  # the first run creates the data folder

field() { sed -n "s/.*[^a-z_]$1=\([0-9.]*\).*/\1/p; s/^$1=\([0-9.]*\).*/\1/p" | tail -1; }
first_present() { sed -n 's/.*presented after \([0-9.]*\) ms.*/\1/p'; }
median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
ratio() { awk -v g="$1" -v b="$2" 'BEGIN {printf "%.2fx", g / b}'; }

# $1: a label; the rest: what runs each program (empty, or e.g. taskset -c 0,1).
start_up() {
  local label=$1
  shift
  local gw=() gc=() gf=() bw=() bc=() bf=() out
  for _ in $(seq "$runs"); do
    out=$("$@" "$meter" $game_start 2>/dev/null)
    gw+=("$(field wall_ms <<<"$out")") gc+=("$(field cpu_ms <<<"$out")") gf+=("$(first_present <<<"$out")")
    out=$("$@" "$meter" "$bare" 2>/dev/null)
    bw+=("$(field wall_ms <<<"$out")") bc+=("$(field cpu_ms <<<"$out")") bf+=("$(first_present <<<"$out")")
  done
  local gwm gcm gfm bwm bcm bfm
  gwm=$(printf '%s\n' "${gw[@]}" | median) gcm=$(printf '%s\n' "${gc[@]}" | median)
  gfm=$(printf '%s\n' "${gf[@]}" | median)
  bwm=$(printf '%s\n' "${bw[@]}" | median) bcm=$(printf '%s\n' "${bc[@]}" | median)
  bfm=$(printf '%s\n' "${bf[@]}" | median)
  echo "start-up, $label, median of $runs runs each (ms):"
  printf '  %-10s %14s %10s %22s\n' "" "process wall" "CPU" "main() to first present"
  printf '  %-10s %14s %10s %22s\n' yamikin "$gwm" "$gcm" "$gfm"
  printf '  %-10s %14s %10s %22s\n' "bare SDL" "$bwm" "$bcm" "$bfm"
  printf '  %-10s %14s %10s %22s\n' ratio "$(ratio "$gwm" "$bwm")" "$(ratio "$gcm" "$bcm")" "$(ratio "$gfm" "$bfm")"
}

start_up "all $(nproc) cores"
if command -v taskset >/dev/null && [ "$(nproc --all)" -ge 2 ]; then
  start_up "pinned to two cores (taskset -c 0,1)" taskset -c 0,1
fi

# Idle: the game first, then the floor, each as a whole process.
seconds=$(awk -v f="$frames" 'BEGIN {printf "%.0f", f / 60}')
echo "idle on the title, $frames paced frames (about $seconds s at 60 Hz):"
sample=$(( seconds >= 60 ? 10 : (seconds >= 6 ? seconds / 6 : 1) ))
game_idle=$("$meter" --sample "$sample" "$game" --data-dir "$data" --window 720x1280 --frames "$frames" 2>/dev/null)
bare_idle=$("$meter" "$bare" --frames "$frames" 2>/dev/null)
gc=$(field cpu_ms <<<"$game_idle") gr=$(field peak_rss_kb <<<"$(tail -1 <<<"$game_idle")")
bc=$(field cpu_ms <<<"$bare_idle") br=$(field peak_rss_kb <<<"$bare_idle")
gwall=$(field wall_ms <<<"$game_idle") bwall=$(field wall_ms <<<"$bare_idle")
printf '  %-10s %10s %16s %14s %14s\n' "" "wall s" "CPU s" "CPU of a core" "peak RSS MB"
for who in yamikin "bare SDL"; do
  if [ "$who" = yamikin ]; then w=$gwall c=$gc r=$gr; else w=$bwall c=$bc r=$br; fi
  awk -v n="$who" -v w="$w" -v c="$c" -v r="$r" \
    'BEGIN {printf "  %-10s %10.1f %16.2f %13.1f%% %14.1f\n", n, w / 1000, c / 1000, 100 * c / w, r / 1024}'
done
printf '  %-10s %10s %16s %14s %14s\n' ratio "" "$(ratio "$gc" "$bc")" "" "$(ratio "$gr" "$br")"
echo "  yamikin's peak RSS so far, every $sample s (MB):" \
  "$(sed -n 's/^at_s=[0-9]* peak_rss_kb=\([0-9]*\)$/\1/p' <<<"$game_idle" | awk '{printf "%.0f ", $1 / 1024}')"

scene=--gallery
if ! "$game" --data-dir "$data" --gallery --first-frame-exit >/dev/null 2>&1; then scene=""; fi
echo "steady frame (software renderer, 720x1280, unpaced):"
"$game" --data-dir "$data" --window 720x1280 $scene --bench-frames 600 2>/dev/null | tail -1 | sed 's/^/  /'
"$game" --data-dir "$data" --window 720x1280 --bench-frames 600 2>/dev/null | tail -1 | sed 's/^/  /'

# The fever: a player past the tutorial who owns six mats full of goods buys a fever in the first second.
fever=$(mktemp -d)
trap 'rm -rf "$data" "$fever"' EXIT
mkdir -m 700 "$fever/seed"
cat >"$fever/seed/settings.json" <<SETTINGS
{
"saleBoxNum": {"t":"int","v":6},
"tutrialNum": {"t":"int","v":4},
"reviewed": {"t":"int","v":1},
"rewardedItemList": {"t":"string","v":"{\"list\":[$(seq -s, 0 95)]}"}
}
SETTINGS
cat >"$fever/seed/Kurogane Works.yamikin.savedata.json" <<'SAVE'
{"keys": ["saleBoxItemDatas"], "values": ["{\"target\":[{\"itemId\":0,\"itemNum\":1000000},{\"itemId\":5,\"itemNum\":1000000},{\"itemId\":10,\"itemNum\":1000000},{\"itemId\":15,\"itemNum\":1000000},{\"itemId\":20,\"itemNum\":1000000},{\"itemId\":25,\"itemNum\":1000000}]}"]}
SAVE
cat >"$fever/script.txt" <<'SCRIPT'
wait 0.5
click Title/Canvas/StartButton
wait 0.5
press Main/Canvas/SafeArea/Screens/Sale/FeverButton
release
wait 0.5
press Main/Canvas/SafeArea/Dialogs/YesNoDialog/Panel/YesButton
release
wait 5
SCRIPT
fresh_fever() { rm -rf "$fever/data" && cp -r "$fever/seed" "$fever/data"; }
game_fever="$game --data-dir $fever/data --seed 1 --window 720x1280 --script $fever/script.txt"

# $1: a label; the rest: what runs each program (empty, or e.g. taskset -c 0,1).
fever_peak() {
  local label=$1
  shift
  local gw=() gc=() gr=() bw=() bc=() br=() out
  for _ in $(seq "$feverRuns"); do
    fresh_fever
    out=$("$@" "$meter" $game_fever --frames "$feverFrames" 2>/dev/null | tail -1)
    gw+=("$(field wall_ms <<<"$out")") gc+=("$(field cpu_ms <<<"$out")") gr+=("$(field peak_rss_kb <<<"$out")")
    out=$("$@" "$meter" "$bare" --frames "$feverFrames" 2>/dev/null | tail -1)
    bw+=("$(field wall_ms <<<"$out")") bc+=("$(field cpu_ms <<<"$out")") br+=("$(field peak_rss_kb <<<"$out")")
  done
  local gwm gcm grm bwm bcm brm
  gwm=$(printf '%s\n' "${gw[@]}" | median) gcm=$(printf '%s\n' "${gc[@]}" | median)
  grm=$(printf '%s\n' "${gr[@]}" | median)
  bwm=$(printf '%s\n' "${bw[@]}" | median) bcm=$(printf '%s\n' "${bc[@]}" | median)
  brm=$(printf '%s\n' "${br[@]}" | median)
  echo "the fever at its height, $label, $feverFrames paced frames, medians of $feverRuns runs each:"
  printf '  %-10s %10s %10s %14s %14s\n' "" "wall s" "CPU s" "CPU of a core" "peak RSS MB"
  for who in yamikin "bare SDL"; do
    if [ "$who" = yamikin ]; then w=$gwm c=$gcm r=$grm; else w=$bwm c=$bcm r=$brm; fi
    awk -v n="$who" -v w="$w" -v c="$c" -v r="$r" \
      'BEGIN {printf "  %-10s %10.1f %10.2f %13.1f%% %14.1f\n", n, w / 1000, c / 1000, 100 * c / w, r / 1024}'
  done
  printf '  %-10s %10s %10s %14s %14s\n' ratio "" "$(ratio "$gcm" "$bcm")" "" "$(ratio "$grm" "$brm")"
}

fever_peak "all $(nproc) cores"
if command -v taskset >/dev/null && [ "$(nproc --all)" -ge 2 ]; then
  fever_peak "pinned to two cores (taskset -c 0,1)" taskset -c 0,1
fi
echo "steady frame at the fever's height (software renderer, 720x1280, unpaced):"
fresh_fever
$game_fever --bench-frames 600 2>/dev/null | tail -1 | sed 's/^/  all cores: /'
if command -v taskset >/dev/null && [ "$(nproc --all)" -ge 2 ]; then
  fresh_fever
  taskset -c 0,1 $game_fever --bench-frames 600 2>/dev/null | tail -1 | sed 's/^/  taskset -c 0,1: /'
fi

#!/usr/bin/env bash
# Remakes every picture of the README from the example scripts, each on a data folder of its own, with the
# optimised build's screenshot mode: docs/examples/make-screenshots.sh [build/release]
set -euo pipefail
cd "$(dirname "$0")/../.."
game="${1:-build/release}/src/frontends/sdl/yamikin"
out=docs/screenshots
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fresh() { rm -rf "$work/$1"; mkdir -p "$work/$1"; echo "$work/$1"; }
player() { local d; d=$(fresh "$1"); cp -r docs/examples/player-data/. "$d"; echo "$d"; }

"$game" --data-dir "$(fresh title)" --screenshot "$out/title.png"
"$game" --data-dir "$(fresh gallery)" --gallery --screenshot "$out/gallery.png"
d=$(fresh migration); : > "$d/jsb.sqlite"
"$game" --data-dir "$d" --script docs/examples/migration-notice.txt --screenshot "$out/migration-notice.png"
"$game" --data-dir "$(fresh tabs)" --script docs/examples/tabs.txt --screenshot "$out/tabs.png"
"$game" --data-dir "$(fresh tutorial)" --script docs/examples/tutorial.txt --screenshot "$out/tutorial.png"
for name in market collection belongings fever coin-flight library story; do
  "$game" --data-dir "$(player "$name")" --seed 3 --script "docs/examples/$name.txt" --screenshot "$out/$name.png"
done
d=$(fresh shop); cp docs/examples/shop-settings.json "$d/settings.json"
"$game" --data-dir "$d" --script docs/examples/shop.txt --screenshot "$out/shop.png"
d=$(fresh reward); cp docs/examples/reward-settings.json "$d/settings.json"
cp docs/examples/reward-savedata.json "$d/Kurogane Works.yamikin.savedata.json"
"$game" --data-dir "$d" --script docs/examples/reward.txt --screenshot "$out/reward.png"
echo "pictures written to $out"

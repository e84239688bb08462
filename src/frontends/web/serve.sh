#!/usr/bin/env bash
# Serves the web build: serve.sh FOLDER [HOST] [PORT]. On 127.0.0.1 (the default) the page is a secure context;
# on 0.0.0.0 it is reachable from the local network too, and the addresses a phone there can open are printed.
set -euo pipefail
folder=${1:?usage: serve.sh FOLDER [HOST] [PORT]}
host=${2:-127.0.0.1}
port=${3:-8080}
[ -f "$folder/index.html" ] || { echo "serve.sh: no page in $folder (run make web first)" >&2; exit 1; }
echo "yamikin: serving $folder"
if [ "$host" = "0.0.0.0" ]; then
  echo "  on this machine: http://127.0.0.1:$port/"
  for address in $(hostname -I 2>/dev/null); do
    case "$address" in *:*) continue ;; esac
    echo "  from a phone on the same network: http://$address:$port/"
  done
  echo "  (plain http on a network address is no secure context: see the README)"
else
  echo "  open http://$host:$port/"
fi
exec python3 -m http.server --bind "$host" --directory "$folder" "$port"

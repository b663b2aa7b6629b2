#!/usr/bin/env bash
# The time from process start to the level info screen, RUNS times each: in a window (SDL's
# offscreen driver) and headless, on a data folder an earlier run has left (a usual start: the icon
# cache is there) and on a new one (a first start). Prints each set sorted, in milliseconds.
#   bash bench/game_world/cold-start.sh [PILFERO (build/release/app/pilfero)] [RUNS (8)]
set -euo pipefail
cd "$(dirname "$0")/../.."
pilfero=${1:-build/release/app/pilfero}
runs=${2:-8}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

start() {  # DATA_DIR ARGS...: one run's start to the level info screen [ms]
  local data=$1
  shift
  "$@" --profile 1 --data-dir "$data" 2>/dev/null | awk '/start to first screen/ {print $5}'
}

measure() {  # NAME KEEP(yes|no) ARGS...
  local name=$1 keep=$2 times=""
  shift 2
  rm -rf "$work/data"
  [ "$keep" = yes ] && "$pilfero" --headless --frames 1 --data-dir "$work/data" >/dev/null 2>&1
  for _ in $(seq "$runs"); do
    [ "$keep" = no ] && rm -rf "$work/data"
    times="$times $(start "$work/data" "$@")"
  done
  echo "$name:$(echo "$times" | tr ' ' '\n' | grep -v '^$' | sort -n | tr '\n' ' ')"
}

measure "window, earlier data" yes env SDL_VIDEODRIVER=offscreen "$pilfero"
measure "window, first start" no env SDL_VIDEODRIVER=offscreen "$pilfero"
measure "headless, earlier data" yes "$pilfero" --headless
measure "headless, first start" no "$pilfero" --headless

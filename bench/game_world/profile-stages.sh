#!/usr/bin/env bash
# Profiles the heaviest stage with 1 to 20 residents, headless on one core at a paced 60 frames per
# second, and once in a window (SDL's offscreen driver) for the draw calls; then the cold start.
# Prints each run's figures (docs/performance.md holds a measured set).
#   bash bench/game_world/profile-stages.sh [BUILD_DIR (build/release)] [FRAMES (1800)] [CORE (2)]
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build/release}
frames=${2:-1800}
core=${3:-2}
pilfero=$build/app/pilfero
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

profile() {  # NAME ARGS...: one run on a fresh data folder, its figures
  local name=$1
  shift
  echo "== $name"
  "$@" --data-dir "$work/data-$name" 2>"$work/$name.log" | sed "s/^/   /"
}

for residents in 1 2 5 10 20; do
  cmake -DASSETS=assets -DRESIDENTS=$residents -DOUT="$work/crowd$residents" \
    -P bench/game_world/CrowdAssets.cmake >/dev/null
  profile "residents-$residents-headless" taskset -c "$core" "$pilfero" --headless --paced \
    --assets "$work/crowd$residents" --script bench/game_world/heaviest-stage.play --profile "$frames"
done
# The same without pacing: what a frame costs when the caches stay warm.
profile "residents-10-headless-unpaced" taskset -c "$core" "$pilfero" --headless \
  --assets "$work/crowd10" --script bench/game_world/heaviest-stage.play --profile "$frames"
for residents in 1 10 20; do
  profile "residents-$residents-window" env SDL_VIDEODRIVER=offscreen "$pilfero" \
    --assets "$work/crowd$residents" --script bench/game_world/heaviest-stage.play --profile 600
done
for run in 1 2 3 4 5; do
  profile "cold-start-headless-$run" "$pilfero" --headless --profile 1
done
for run in 1 2 3; do
  profile "cold-start-window-$run" env SDL_VIDEODRIVER=offscreen "$pilfero" --profile 1
done

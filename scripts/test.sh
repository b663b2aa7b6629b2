#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test through CTest.
# Usage: scripts/test.sh [dev|asan|tsan]   (default dev)
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-dev}"
bash scripts/setup.sh
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset"
# Rendering tests draw through SDL's offscreen driver; nothing needs a display.
export SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-offscreen}"
ctest --preset "$preset" -j "$(nproc)"

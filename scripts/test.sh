#!/usr/bin/env bash
# Installs what is missing, builds and runs the tests through CTest.
# Usage: scripts/test.sh [all|dev|asan|tsan|fuzz]   (default all: what CI runs)
#   all   the formatting check, the dev tests, then every test again under AddressSanitizer and
#         UndefinedBehaviorSanitizer with assertions on, in the clang build that also holds the fuzz
#         targets, each of which runs for a short fixed time on its corpus; last the threaded
#         tests under ThreadSanitizer
#   fuzz  only that clang build: the sanitizer tests and the short fuzz runs
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-all}"
jobs="$(nproc)"
# Rendering tests draw through SDL's offscreen driver; nothing needs a display.
export SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-offscreen}"

run_preset() {
  echo "== $1: build"
  cmake --preset "$1" >/dev/null
  cmake --build --preset "$1"
  echo "== $1: tests"
  ctest --preset "$1" -j "$jobs" "${@:2}"
}

# Only the tests whose code runs threads of its own: the services' worker threads, background asset
# reads, the main-thread dispatcher and the log that every thread writes to.
tsan_tests=(tests/services/services_tests tests/engine/assets/engine_assets_tests tests/tools/tools_tests
            tests/engine/log/engine_log_tests)

bash scripts/setup.sh "$preset"
case "$preset" in
  all)
    echo "== formatting"
    bash scripts/format.sh
    run_preset dev
    run_preset fuzz
    echo "== tsan: build"
    cmake --preset tsan >/dev/null
    cmake --build --preset tsan --target "${tsan_tests[@]##*/}"
    echo "== tsan: tests"
    for t in "${tsan_tests[@]}"; do
      PILFERO_ASSETS="$PWD/assets" TSAN_OPTIONS="halt_on_error=1" "build/tsan/$t" --gtest_brief=1
    done
    ;;
  *) run_preset "$preset" ;;
esac

#!/usr/bin/env bash
# Starts the game binary with no end of its own, headless and in a window, sends it SIGTERM or
# SIGINT once it plays, and checks that it ends the run as when asked to quit (the shutdown is
# logged and the preferences are on disk) with the exit status 128 + the signal's number.
set -u
game=$1
assets=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
for mode in headless window; do
  for sig in TERM INT; do
    data="$work/$mode-$sig"
    mkdir -p "$data"
    args=(--assets "$assets" --data-dir "$data" --seed 1)
    lsan=${LSAN_OPTIONS:-}
    if [ "$mode" = headless ]; then
      args+=(--headless)
    else
      # In a sanitizer build the GL driver's own leaks are reported at exit; they must not change
      # the exit status under test.
      lsan="$lsan${lsan:+:}exitcode=0"
    fi
    SDL_VIDEODRIVER=offscreen LSAN_OPTIONS=$lsan "$game" "${args[@]}" >"$data/out.txt" 2>&1 &
    pid=$!
    # Wait until the game scene plays (at most 60 s on a slow machine).
    for _ in $(seq 600); do
      grep -q "scene = 1" "$data/out.txt" 2>/dev/null && break
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.1
    done
    sleep 0.5
    kill -s "$sig" "$pid"
    # Give it 20 s to end; a run that ignores the signal is killed and fails the test.
    for _ in $(seq 200); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    if kill -0 "$pid" 2>/dev/null; then
      echo "$mode: SIG$sig did not end the run"; kill -9 "$pid"; wait "$pid"; failed=1; continue
    fi
    wait "$pid"
    status=$?
    expected=$((128 + $(kill -l "$sig")))
    if [ "$status" -ne "$expected" ]; then
      echo "$mode: SIG$sig ended the run with $status, not $expected"; cat "$data/out.txt"; failed=1
    fi
    for line in "stopped by SIG$sig" "quit after"; do
      grep -q "$line" "$data/out.txt" || { echo "$mode: SIG$sig: no '$line' in the log"; failed=1; }
    done
    [ -s "$data/prefs.sqlite" ] || { echo "$mode: SIG$sig: the preferences are not on disk"; failed=1; }
  done
done
[ "$failed" -eq 0 ] && echo "SIGTERM and SIGINT end headless and window runs cleanly"
exit "$failed"

#!/usr/bin/env bash
# Runs the game binary headless for a cold start and checks that the first level_start reached
# every analytics file, although no service was ready when it was sent, and that a second run
# numbers its lines on from the first.
set -eu
game=$1
assets=$2
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
run() { "$game" --headless --frames 300 --assets "$assets" --data-dir "$data" --log-level warning >/dev/null 2>&1; }
run
for pair in analytics_metrics.jsonl:event analytics_attribution.jsonl:event_name \
            analytics_social.jsonl:app_event analytics_engine.jsonl:custom_event; do
  file=${pair%%:*} key=${pair##*:}
  grep -q "\"$key\":\"level_start\"" "$data/$file" || { echo "no level_start in $file"; cat "$data/$file"; exit 1; }
done
run
grep -q '"index":2,"custom_event":"level_start"' "$data/analytics_engine.jsonl" ||
  { echo "the second run did not number on"; cat "$data/analytics_engine.jsonl"; exit 1; }
echo "every analytics file has the cold start's level_start"

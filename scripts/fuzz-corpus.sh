#!/usr/bin/env bash
# Writes the seed corpora of the fuzz targets from the shipped content: templates and scenes,
# levels, configs and play scripts, each JSON file compacted. The seeds are committed under
# tests/fuzz/corpus/<target>/ next to the inputs the fuzzer found worth keeping; run this again
# when the content changes shape. The prefs target reads its input as rows of a store (key, kind,
# value); its seeds are a few such byte strings, grown by the fuzzer from there. The atlas target
# reads an icon atlas cache without its checksum (it seals the input itself); its seed is a 4 x 2
# atlas of one sprite.
set -euo pipefail
cd "$(dirname "$0")/.."
corpus=tests/fuzz/corpus

seed() {  # seed TARGET FILE
  local name
  name="shipped-$(echo "${2#assets/}" | tr '/' '-')"
  case "$2" in
    *.json) jq -c . "$2" >"$corpus/$1/$name" ;;
    *) cp "$2" "$corpus/$1/$name" ;;
  esac
}

for target in template level config script prefs atlas; do mkdir -p "$corpus/$target"; done
rm -f "$corpus"/*/shipped-*
for f in assets/props/*.json assets/characters/*.json assets/traps/*.json assets/demo/*.json \
         assets/scenes/*.json assets/ui/*.json; do
  seed template "$f"
done
for f in assets/levels/*.json; do seed level "$f"; done
while IFS= read -r f; do seed config "$f"; done < <(find assets/configs -name '*.json' | sort)
for f in tests/scripts/*.play; do seed script "$f"; done
printf 'player_money\x01\x02\x01\x01' >"$corpus/prefs/shipped-money"
printf 'settings_vibration_enable\x00\x00\x00\x00\x00\x00\x00\x01\x01\x02\x01\x01' >"$corpus/prefs/shipped-vibration"
printf 'app_user_id\x00user-42\x00\x03\x01\x01\x01' >"$corpus/prefs/shipped-user"
# Magic, key, width 4, height 2, one sprite "dot" (uv 0 0 0.5 1, size 2 2, no border), 32 bytes of pixels.
printf 'PLFATLS1\0\0\0\0\0\0\0\0\4\0\0\0\2\0\0\0\1\0\0\0\3\0\0\0dot' >"$corpus/atlas/shipped-dot"
printf '\0\0\0\0\0\0\0\0\0\0\0\77\0\0\200\77\0\0\0\100\0\0\0\100' >>"$corpus/atlas/shipped-dot"
printf '\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0' >>"$corpus/atlas/shipped-dot"
printf '\377\377\377\377\0\0\0\0%.0s' 1 2 3 4 >>"$corpus/atlas/shipped-dot"
echo "fuzz-corpus: $(find "$corpus" -name 'shipped-*' | wc -l) seeds, $(du -sh "$corpus" | cut -f1)"

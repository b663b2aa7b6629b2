#!/usr/bin/env bash
# Installs the Debian packages Pilfero builds and runs with; installs only what is missing.
# Usage: scripts/setup.sh [all|dev|release|bench|asan|tsan|fuzz]   (default dev)
# The fuzz preset (and so the whole CI run, all) also needs clang with its sanitizer and libFuzzer
# runtime; the CI run checks the formatting with clang-format.
set -euo pipefail
preset="${1:-dev}"

packages=(
  cmake ninja-build g++ pkg-config dpkg-dev
  libsdl2-dev libepoxy-dev libegl-dev libgl1-mesa-dri
  libbullet-dev librecast-dev libimgui-dev
  libsqlite3-dev libfreetype-dev libstb-dev fonts-dejavu-core
  nlohmann-json3-dev libspdlog-dev libglm-dev
  libgtest-dev libgmock-dev libbenchmark-dev
)
case "$preset" in
  fuzz) packages+=(clang libclang-rt-14-dev) ;;
  all) packages+=(clang libclang-rt-14-dev clang-format) ;;
esac

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if ((${#missing[@]})); then
  echo "setup: installing ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

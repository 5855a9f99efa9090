#!/usr/bin/env bash
# Installs the Debian packages Pennant needs (only what is missing), then
# builds it. Works as root or through sudo.
#   scripts/setup.sh [build-dir] [extra cmake options...]
#       what building and running the bar needs; builds the program only
#   scripts/setup.sh --tests [build-dir] [extra cmake options...]
#       also what the tests need; builds the program, tests and benchmarks
#   scripts/setup.sh --tests --packages-only
#       installs those packages and builds nothing (CI's source checks
#       run before the build)
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
top="$(dirname "$here")"
lists=(build run)
tests=0
packages_only=0
if [ "${1:-}" = --tests ]; then
  tests=1
  lists+=(test)
  shift
fi
if [ "${1:-}" = --packages-only ]; then
  packages_only=1
  shift
fi
build="${1:-$top/build}"
shift || true

wanted=()
for list in "${lists[@]}"; do
  mapfile -t -O "${#wanted[@]}" wanted < <(grep -v '^\s*#' "$here/packages-$list.txt" | sed '/^\s*$/d')
done
missing=()
for pkg in "${wanted[@]}"; do
  dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
done
if ((${#missing[@]})); then
  if [ "$(id -u)" -eq 0 ]; then sudo=(); else sudo=(sudo); fi
  echo "setup: installing ${missing[*]}"
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
((packages_only)) && exit 0

if ((tests)); then
  cmake -S "$top" -B "$build" -G Ninja -DPENNANT_TESTS=ON -DPENNANT_BENCH=ON "$@" >/dev/null
  cmake --build "$build" -- -j"$(nproc)"
else
  # A folder the tests were built in keeps them configured; only the
  # program and its data are built.
  if [ -f "$build/CMakeCache.txt" ]; then
    cmake -S "$top" -B "$build" "$@" >/dev/null
  else
    cmake -S "$top" -B "$build" -G Ninja -DPENNANT_TESTS=OFF -DPENNANT_BENCH=OFF "$@" >/dev/null
  fi
  cmake --build "$build" --target pennant_program -- -j"$(nproc)"
fi

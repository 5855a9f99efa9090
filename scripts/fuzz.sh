#!/usr/bin/env bash
# Builds the PENNANT.INI fuzzer with clang in build-fuzz/ and runs it from the
# seed corpus, for 60 seconds or as many as given. Without clang it says so
# and does nothing. A crash or a save that does not load back to itself
# stops it, leaving the input in build-fuzz/ (crash-*): copy it into
# fuzz/corpus/configuration/ as a regression case.
#   scripts/fuzz.sh [seconds]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
top="$(dirname "$here")"
seconds="${1:-60}"
build="$top/build-fuzz"
if ! command -v clang++ >/dev/null; then
  echo "fuzz: clang++ is not installed; the fuzzer is not built"
  exit 0
fi
CC=clang CXX=clang++ cmake -S "$top" -B "$build" -G Ninja -DPENNANT_FUZZ=ON -DPENNANT_TESTS=OFF \
  -DPENNANT_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target fuzz_configuration
# New inputs go to a corpus of the build's own; the seeds stay as they are.
mkdir -p "$build/corpus"
cd "$build"
ASAN_OPTIONS="detect_leaks=1:abort_on_error=1" UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
  "$build/fuzz/fuzz_configuration" -max_total_time="$seconds" -max_len=65536 -print_final_stats=1 \
  "$build/corpus" "$top/fuzz/corpus/configuration"

#!/usr/bin/env bash
# Builds a libFuzzer target with clang in build-fuzz/ and runs it from its
# seed corpus, for 60 seconds or as many as given. Without clang it says so
# and does nothing. The targets: `configuration` (PENNANT.INI: a crash or a
# save that does not load back to itself), `executable_header` (the
# program-header reader: a crash or an unknown type) and `picture_header`
# (the picture header reader that weighs a picture before it is decoded). A failure stops it,
# leaving the input in build-fuzz/ (crash-*): copy it into
# fuzz/corpus/<target>/ as a regression case.
#   scripts/fuzz.sh [seconds] [configuration|executable_header|picture_header]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
top="$(dirname "$here")"
seconds="${1:-60}"
target="${2:-configuration}"
case "$target" in
  configuration) max_len=65536 ;;
  executable_header) max_len=16384 ;;
  picture_header) max_len=16384 ;;
  *)
    echo "fuzz: no target '$target' (configuration, executable_header, picture_header)" >&2
    exit 2
    ;;
esac
build="$top/build-fuzz"
if ! command -v clang++ >/dev/null; then
  echo "fuzz: clang++ is not installed; the fuzzer is not built"
  exit 0
fi
CC=clang CXX=clang++ cmake -S "$top" -B "$build" -G Ninja -DPENNANT_FUZZ=ON -DPENNANT_TESTS=OFF \
  -DPENNANT_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target "fuzz_$target"
# New inputs go to a corpus of the build's own; the seeds stay as they are.
mkdir -p "$build/corpus/$target"
cd "$build"
ASAN_OPTIONS="detect_leaks=1:abort_on_error=1" UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
  "$build/fuzz/fuzz_$target" -max_total_time="$seconds" -max_len="$max_len" -print_final_stats=1 \
  "$build/corpus/$target" "$top/fuzz/corpus/$target"

#!/usr/bin/env bash
# Sets up, builds and runs the whole test suite with the X server, window
# manager and sound server the tests need.
#   scripts/test.sh                 the normal build, in build/
#   PENNANT_SANITIZE=1 scripts/test.sh   under ASan and UBSan (leaks too), in build-asan/
# Both builds treat compiler warnings as errors.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
top="$(dirname "$here")"
if [ "${PENNANT_SANITIZE:-0}" = 1 ]; then
  build="$top/build-asan"
  "$here/setup.sh" --tests "$build" -DPENNANT_WERROR=ON -DPENNANT_SANITIZE=ON -DPENNANT_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug
  export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
else
  build="$top/build"
  "$here/setup.sh" --tests "$build" -DPENNANT_WERROR=ON
fi

# shellcheck source=desktop-services.sh
. "$here/desktop-services.sh"
start_x11
start_pulseaudio

cd "$build"
if [ "${PENNANT_SANITIZE:-0}" = 1 ]; then
  # The shared-screen X11 tests run in the normal build only: under the
  # sanitizers the test window manager is lost part-way through them, and
  # every X11 test after that times out (see the README's known problems).
  ctest --output-on-failure -j"$(nproc)" --timeout 300 -LE '^x11$'
else
  ctest --output-on-failure -j"$(nproc)" --timeout 300
fi

#!/usr/bin/env bash
# Runs bench_x11_bench (the launch wait and the Task List with 100 other
# windows) on a private Xvfb + openbox. Arguments go to the benchmark:
#   bench/x11_bench.sh [--benchmark_filter=...]
# $PENNANT_X11_BENCH picks another build of it (an older one, say).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
top="$(dirname "$here")"
program="${PENNANT_X11_BENCH:-$top/build/bench/bench_x11_bench}"
[ -x "$program" ] || "$top/scripts/setup.sh" "$top/build"
# shellcheck source=../scripts/desktop-services.sh
. "$top/scripts/desktop-services.sh"
start_x11
"$program" "$@"

#!/usr/bin/env bash
# Start-up beside the floor: the time from fork to a viewable bar window,
# the median of 11 runs interleaved with a bare Qt menu-bar window
# (bench_bare_menu_bar) and with tint2 when it is installed, on a private
# Xvfb + openbox. Prints each median and its ratio to the bare Qt window.
#   bench/startup.sh [runs]
# Uses build/bin/pennant (or $PENNANT_BIN); $PENNANT_OTHER_BIN adds a second
# bar to the same rounds (an older build, say).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
top="$(dirname "$here")"
runs="${1:-11}"
build="$top/build"
bar="${PENNANT_BIN:-$build/bin/pennant}"
timer="$build/bench/bench_map_time"
bare="$build/bench/bench_bare_menu_bar"
[ -x "$bar" ] && [ -x "$timer" ] && [ -x "$bare" ] || "$top/scripts/setup.sh" "$build"

# shellcheck source=../scripts/desktop-services.sh
. "$top/scripts/desktop-services.sh"
start_x11

config="$PENNANT_SERVICE_DIR/config"
mkdir -p "$config" && chmod 700 "$config"

names=(bare pennant)
commands=("$bare" "$bar")
if [ -n "${PENNANT_OTHER_BIN:-}" ]; then names+=(other); commands+=("$PENNANT_OTHER_BIN"); fi
if command -v tint2 >/dev/null; then names+=(tint2); commands+=(tint2); fi

declare -A times
for round in $(seq "$runs"); do
  for i in "${!names[@]}"; do
    t=$(XDG_CONFIG_HOME="$config" "$timer" ${commands[$i]} 2>/dev/null) || t=""
    [ -n "$t" ] && times[${names[$i]}]+="$t "
    sleep 0.3
  done
  echo "round $round done" >&2
done

median() { tr ' ' '\n' | sed '/^$/d' | sort -n | awk '{a[NR]=$1} END {print (NR ? a[int((NR+1)/2)] : "nan")}'; }
base=$(echo "${times[bare]}" | median)
for name in "${names[@]}"; do
  m=$(echo "${times[$name]:-}" | median)
  printf '%-8s median %8s ms  %sx the bare Qt window\n' "$name" "$m" "$(awk -v a="$m" -v b="$base" 'BEGIN {printf "%.2f", a / b}')"
done

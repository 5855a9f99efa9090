#!/usr/bin/env bash
# The idle cost of the clock: how often the running bar itself wakes up over
# some idle minutes (10 by default) with its clock showing the time, beside
# tint2's clock in the same run on the same private X server. Run by hand:
#   bench/clock_wakeups.sh [minutes]
# Uses build/bin/pennant (or $PENNANT_BIN); installs tint2 with apt-get when
# it is missing. A wake-up is a context switch of any of the process's
# threads (voluntary and involuntary, from /proc/<pid>/task/*/status).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
top="$(dirname "$here")"
minutes="${1:-10}"
bar="${PENNANT_BIN:-$top/build/bin/pennant}"

if ! command -v tint2 >/dev/null; then
  if [ "$(id -u)" -eq 0 ]; then sudo=(); else sudo=(sudo); fi
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends tint2 >/dev/null
fi
[ -x "$bar" ] || "$top/scripts/setup.sh" "$top/build"

# shellcheck source=../scripts/desktop-services.sh
. "$top/scripts/desktop-services.sh"
start_x11

# A fresh configuration: the built-in defaults show the time and the date.
config="$PENNANT_SERVICE_DIR/config"
mkdir -p "$config" && chmod 700 "$config"

# switches <pid> [thread]: all threads, or the one named (the main thread
# has the process's own id).
switches() {
  local pid=$1 total=0 n tasks task status
  if [ $# -gt 1 ]; then tasks=(/proc/"$pid"/task/"$2"); else tasks=(/proc/"$pid"/task/*); fi
  for task in "${tasks[@]}"; do
    status="$task/status"
    n=$(awk '/^(non)?voluntary_ctxt_switches/ {s += $2} END {print s + 0}' "$status" 2>/dev/null || echo 0)
    total=$((total + n))
  done
  echo "$total"
}

XDG_CONFIG_HOME="$config" "$bar" >"$PENNANT_SERVICE_DIR/pennant.log" 2>&1 &
bar_pid=$!
tint2 >"$PENNANT_SERVICE_DIR/tint2.log" 2>&1 &
tint2_pid=$!
PENNANT_SERVICE_PIDS+=("$bar_pid" "$tint2_pid")

echo "settling for 15 s..."
sleep 15
for pid in "$bar_pid" "$tint2_pid"; do
  if ! kill -0 "$pid" 2>/dev/null; then
    echo "a panel did not start:"
    tail -5 "$PENNANT_SERVICE_DIR/pennant.log" "$PENNANT_SERVICE_DIR/tint2.log"
    exit 1
  fi
done
bar_before=$(switches "$bar_pid")
bar_main_before=$(switches "$bar_pid" "$bar_pid")
tint2_before=$(switches "$tint2_pid")
echo "measuring ${minutes} idle minute(s) (the bar's chime, if an hour passes, adds its own few)..."
# Sampled once a second: the seconds in which a process woke at all tell
# wake-up episodes apart from the few switches each episode takes.
bar_active=0 tint2_active=0
bar_last=$bar_before tint2_last=$tint2_before
for _ in $(seq $((minutes * 60))); do
  sleep 1
  now=$(switches "$bar_pid"); [ "$now" != "$bar_last" ] && bar_active=$((bar_active + 1)); bar_last=$now
  now=$(switches "$tint2_pid"); [ "$now" != "$tint2_last" ] && tint2_active=$((tint2_active + 1)); tint2_last=$now
done
bar_after=$(switches "$bar_pid")
bar_main_after=$(switches "$bar_pid" "$bar_pid")
tint2_after=$(switches "$tint2_pid")

report() {
  local name=$1 delta=$2 active=$3
  awk -v n="$name" -v d="$delta" -v a="$active" -v m="$minutes" 'BEGIN {
    printf "%-14s %7d context switches = %7.1f per minute", n, d, d / m
    if (a != "") printf "; awake in %4d s = %5.1f per minute", a, a / m
    printf "\n" }'
}
report pennant $((bar_after - bar_before)) "$bar_active"
report "pennant main" $((bar_main_after - bar_main_before)) ""
report tint2 $((tint2_after - tint2_before)) "$tint2_active"

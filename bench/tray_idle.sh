#!/usr/bin/env bash
# The tray's idle cost: how often the running bar wakes over some idle
# minutes (2 by default) with no tray programs, and again with ten Qt tray
# programs (StatusNotifierItem, on the bar's own watcher) and, when the
# appindicator bindings are installed, one libayatana-appindicator program.
# On a private X server and session bus. Run by hand:
#   bench/tray_idle.sh [minutes]
# A wake-up is a context switch of any of the bar's threads.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
top="$(dirname "$here")"
minutes="${1:-2}"
build="$top/build"
bar="${PENNANT_BIN:-$build/bin/pennant}"
client="$build/tests/qt_tray_client"
[ -x "$bar" ] && [ -x "$client" ] || { echo "build the bar and the tests first (cmake --build build)"; exit 1; }

# shellcheck source=../scripts/desktop-services.sh
. "$top/scripts/desktop-services.sh"
start_x11
config="$PENNANT_SERVICE_DIR/config"
mkdir -p "$config" && chmod 700 "$config"
export DBUS_SESSION_BUS_ADDRESS="unix:path=$PENNANT_SERVICE_DIR/bus"
dbus-daemon --session --nofork --nopidfile --address="$DBUS_SESSION_BUS_ADDRESS" &
PENNANT_SERVICE_PIDS+=("$!")
for _ in $(seq 100); do [ -S "$PENNANT_SERVICE_DIR/bus" ] && break; sleep 0.05; done

switches() {
  local total=0 n task
  for task in /proc/"$1"/task/*; do
    n=$(awk '/^(non)?voluntary_ctxt_switches/ {s += $2} END {print s + 0}' "$task/status" 2>/dev/null || echo 0)
    total=$((total + n))
  done
  echo "$total"
}

measure() {
  local name=$1 before after
  sleep 10
  before=$(switches "$bar_pid")
  sleep $((minutes * 60))
  after=$(switches "$bar_pid")
  awk -v n="$name" -v d="$((after - before))" -v m="$minutes" \
    'BEGIN { printf "%-22s %7d context switches = %7.1f per minute\n", n, d, d / m }'
}

XDG_CONFIG_HOME="$config" "$bar" >"$PENNANT_SERVICE_DIR/pennant.log" 2>&1 &
bar_pid=$!
PENNANT_SERVICE_PIDS+=("$bar_pid")
measure "no tray programs"

colors=(red green blue yellow cyan magenta gray white black orange)
for color in "${colors[@]}"; do
  "$client" "$color" </dev/null >/dev/null 2>&1 &
  PENNANT_SERVICE_PIDS+=("$!")
done
if /usr/bin/python3 -c 'import gi; gi.require_version("AyatanaAppIndicator3", "0.1")' 2>/dev/null; then
  theme="$PENNANT_SERVICE_DIR/theme" && mkdir -p "$theme"
  /usr/bin/python3 "$top/tests/x11/tray_clients/ayatana_tray_client.py" "$theme" </dev/null >/dev/null 2>&1 &
  PENNANT_SERVICE_PIDS+=("$!")
  measure "10 Qt + 1 appindicator"
else
  measure "10 Qt tray programs"
fi
items=$(dbus-send --session --print-reply --dest=org.kde.StatusNotifierWatcher /StatusNotifierWatcher \
  org.freedesktop.DBus.Properties.Get string:org.kde.StatusNotifierWatcher string:RegisteredStatusNotifierItems |
  grep -c 'string "' || true)
echo "tray programs registered with the bar's watcher: $items"
kill -0 "$bar_pid" || { echo "the bar ended:"; tail -5 "$PENNANT_SERVICE_DIR/pennant.log"; exit 1; }

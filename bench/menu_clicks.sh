#!/usr/bin/env bash
# Memory of menus opened by real input: the bar's Task List (20 windows of
# another client listed) opened by XTest clicks, beside a bare Qt menu bar
# opened the same way, on a private Xvfb + openbox under a session bus.
# Prints RssAnon every 1,000 openings and the growth per 1,000 once settled.
#   bench/menu_clicks.sh [openings [settle]]     (30000 and 7000 by default)
# PENNANT_NO_SESSION_BUS=1 runs both without a session bus; PENNANT_BIN
# chooses the bar.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
top="$(dirname "$here")"
openings="${1:-30000}"
settle="${2:-7000}"
build="$top/build"
bar="${PENNANT_BIN:-$build/bin/pennant}"
clicker="$build/bench/bench_menu_clicks"
bare="$build/bench/bench_bare_menu_bar"
[ -x "$bar" ] && [ -x "$clicker" ] && [ -x "$bare" ] || "$top/scripts/setup.sh" "$build"

if [ -z "${PENNANT_NO_SESSION_BUS:-}" ] && [ -z "${PENNANT_IN_SESSION_BUS:-}" ]; then
  PENNANT_IN_SESSION_BUS=1 exec dbus-run-session -- "$0" "$@"
fi
[ -n "${PENNANT_NO_SESSION_BUS:-}" ] && unset DBUS_SESSION_BUS_ADDRESS

# shellcheck source=../scripts/desktop-services.sh
. "$top/scripts/desktop-services.sh"
start_x11

config="$PENNANT_SERVICE_DIR/config"
mkdir -p "$config" && chmod 700 "$config"
for i in $(seq 20); do xmessage -geometry +300+$((100 + i * 10)) "task $i" >/dev/null 2>&1 & PENNANT_SERVICE_PIDS+=($!); done
sleep 1

soak() {
  local name="$1"; shift
  "$@" >/dev/null 2>&1 &
  local pid=$!
  sleep 2
  echo "== $name (pid $pid)"
  "$clicker" "$pid" "$openings" "$settle" || echo "$name: the clicker failed" >&2
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}

soak "bare Qt menu bar" "$bare"
XDG_CONFIG_HOME="$config" soak pennant "$bar"

#!/usr/bin/env bash
# The bar and the window manager started together, as an autostart entry
# does, on a loaded machine: for each offset (the bar that many milliseconds
# before, -, or after, +, openbox) and a number of runs, a private Xvfb,
# three busy loops, then after a settling time whether the bar is mapped,
# docked, on every desktop, kept above, and its rows reserved on every
# desktop. Prints one line per offset with the runs that failed and why.
#   bench/window_manager_race.sh [runs] [offsets...]
# Uses build/bin/pennant (or $PENNANT_BIN).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
top="$(dirname "$here")"
runs="${1:-25}"
shift || true
offsets=("$@")
[ "${#offsets[@]}" -gt 0 ] || offsets=(-200 -50 0 50 200)
bar="${PENNANT_BIN:-$top/build/bin/pennant}"
[ -x "$bar" ] || "$top/scripts/setup.sh" "$top/build"
work="$(mktemp -d "${TMPDIR:-/tmp}/pennant-wm-race.XXXXXX")"
busy=()
pids=()
stop_run() {
  local pid
  for pid in "${pids[@]}"; do kill -9 "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  pids=()
}
cleanup() {
  stop_run
  local pid
  for pid in "${busy[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

for _ in 1 2 3; do
  (while :; do :; done) &
  busy+=($!)
done

# What is wrong with the bar on $DISPLAY, empty when nothing is.
faults() {
  local id
  id="$(xwininfo -root -tree 2>/dev/null | sed -n 's/^ *\(0x[0-9a-f]*\) "Pennant".*/\1/p' | head -n 1)"
  [ -n "$id" ] || { echo "no bar window"; return; }
  xwininfo -id "$id" | grep -q 'Map State: IsViewable' || echo -n "unmapped "
  xprop -id "$id" _NET_WM_WINDOW_TYPE | grep -q '_NET_WM_WINDOW_TYPE_DOCK' || echo -n "not-a-dock "
  xprop -id "$id" _NET_WM_DESKTOP | grep -q '= 4294967295' || echo -n "not-on-every-desktop "
  xprop -id "$id" _NET_WM_STATE | grep -q '_NET_WM_STATE_ABOVE' || echo -n "not-above "
  # x, y, width, height per desktop: each keeps the bar's rows.
  local area
  area="$(xprop -root _NET_WORKAREA | sed 's/.*= //; s/,//g')"
  local -a values
  read -r -a values <<<"$area"
  local i
  for ((i = 1; i < ${#values[@]}; i += 4)); do
    [ "${values[$i]}" -gt 0 ] || { echo -n "desktop-$((i / 4 + 1))-unreserved "; }
  done
  echo
}

for offset in "${offsets[@]}"; do
  failed=0
  reasons=""
  for run in $(seq "$runs"); do
    exec 3>"$work/displayfd"
    Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
    pids+=($!)
    exec 3>&-
    n=""
    for _ in $(seq 100); do n="$(cat "$work/displayfd")"; [ -n "$n" ] && break; sleep 0.05; done
    export DISPLAY=":$n"
    config="$work/config-$offset-$run"
    mkdir -p "$config" && chmod 700 "$config"
    delay="$(awk -v ms="${offset#-}" 'BEGIN { printf "%.3f", ms / 1000 }')"
    if [ "$offset" -lt 0 ]; then
      XDG_CONFIG_HOME="$config" "$bar" >/dev/null 2>&1 &
      pids+=($!)
      sleep "$delay"
      openbox --sm-disable >/dev/null 2>&1 &
      pids+=($!)
    else
      openbox --sm-disable >/dev/null 2>&1 &
      pids+=($!)
      sleep "$delay"
      XDG_CONFIG_HOME="$config" "$bar" >/dev/null 2>&1 &
      pids+=($!)
    fi
    sleep 4
    wrong="$(faults)"
    if [ -n "${wrong// /}" ]; then
      failed=$((failed + 1))
      reasons+="  run $run: $wrong"$'\n'
    fi
    stop_run
  done
  echo "offset ${offset} ms: $failed of $runs failed"
  [ -z "$reasons" ] || printf '%s' "$reasons"
done

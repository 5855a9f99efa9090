#!/usr/bin/env bash
# Runs a command on an X server of its own whose monitors it may change
# (TigerVNC's Xvnc: Xvfb's RandR can neither resize nor add monitors), with
# openbox managing it.
#   private_display.sh <command...>
# Without Xvnc it exits 77 (skipped), under CI=true 1.
set -euo pipefail
if ! command -v Xvnc >/dev/null || ! command -v openbox >/dev/null; then
  echo "private_display: needs Xvnc (tigervnc-standalone-server) and openbox" >&2
  [ "${CI:-}" = true ] && exit 1
  exit 77
fi
work="$(mktemp -d "${TMPDIR:-/tmp}/pennant-display.XXXXXX")"
pids=()
cleanup() {
  local pid
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

for n in $(seq 130 200); do
  [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || break
done
Xvnc ":$n" -geometry 1280x800 -depth 24 -SecurityTypes None -rfbport -1 -nolisten tcp \
  >"$work/xvnc.log" 2>&1 &
pids+=($!)
export DISPLAY=":$n"
up=0
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && up=1 && break; sleep 0.1; done
if [ "$up" = 0 ]; then
  echo "private_display: Xvnc did not start:" >&2
  cat "$work/xvnc.log" >&2
  exit 1
fi
openbox --sm-disable >"$work/openbox.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.1
done
"$@"

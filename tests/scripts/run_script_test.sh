#!/usr/bin/env bash
# scripts/run.sh with no display runs the real bar on a private X server;
# stopping the script lets the bar save before that server goes away.
#   run_script_test.sh <source-dir> <build-dir>
set -euo pipefail
source_dir="$1"
build="$2"
if ! command -v Xvfb >/dev/null; then
  echo "run script test: no Xvfb"
  # Skipped, but never under CI=true, where a missing service fails the run.
  if [ "${CI:-}" = true ]; then exit 1; fi
  exit 77
fi
work="$(mktemp -d "${TMPDIR:-/tmp}/pennant-run-script.XXXXXX")"
script_pid=""
cleanup() {
  if [ -n "$script_pid" ]; then
    kill "$script_pid" 2>/dev/null || true
    wait "$script_pid" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "run script test: $*" >&2
  sed 's/^/  /' "$work/run.log" >&2 || true
  exit 1
}

# A tree of its own: the real scripts and program, with the set-up (packages
# and build) already done.
mkdir -p "$work/tree/scripts" "$work/tree/build/bin" "$work/config"
cp "$source_dir/scripts/run.sh" "$source_dir/scripts/desktop-services.sh" "$work/tree/scripts/"
printf '#!/bin/sh\nexit 0\n' >"$work/tree/scripts/setup.sh"
chmod +x "$work/tree/scripts/setup.sh"
ln -s "$build/bin/pennant" "$work/tree/build/bin/pennant"

env -u DISPLAY -u PULSE_SERVER XDG_CONFIG_HOME="$work/config" "$work/tree/scripts/run.sh" >"$work/run.log" 2>&1 &
script_pid=$!

display=""
for _ in $(seq 200); do
  display="$(sed -n 's/^run: no display; the bar runs on the private X server \(:[0-9]*\)$/\1/p' "$work/run.log")"
  [ -n "$display" ] && DISPLAY="$display" xwininfo -name Pennant >/dev/null 2>&1 && break
  kill -0 "$script_pid" 2>/dev/null || fail "run.sh ended before the bar showed"
  sleep 0.1
done
[ -n "$display" ] || fail "run.sh named no private X server"
DISPLAY="$display" xwininfo -name Pennant >/dev/null 2>&1 || fail "no bar on $display"

kill -TERM "$script_pid"
for _ in $(seq 100); do kill -0 "$script_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$script_pid" 2>/dev/null && fail "run.sh still runs after SIGTERM"
script_pid=""
[ -f "$work/config/pennant/PENNANT.INI" ] || fail "the bar did not save its configuration"
echo "run script test: the bar ran on $display and saved when the script was stopped"

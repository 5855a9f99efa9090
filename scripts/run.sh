#!/usr/bin/env bash
# Sets up, builds and runs the bar. On a desktop it shows the bar there; with
# no display it runs it on a private virtual X server (stop it with Ctrl+C).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
top="$(dirname "$here")"
"$here/setup.sh" "$top/build"
if [ -z "${DISPLAY:-}" ]; then
  # shellcheck source=desktop-services.sh
  . "$here/desktop-services.sh"
  start_x11
  start_pulseaudio
  echo "run: no display; the bar runs on the private X server $DISPLAY"
  "$top/build/bin/pennant" "$@" &
  pid=$!
  # The bar saves on the signal; its X server stops (on exit) only after that.
  trap 'kill "$pid" 2>/dev/null || true; wait "$pid" || true; exit 0' INT TERM
  wait "$pid"
else
  exec "$top/build/bin/pennant" "$@"
fi

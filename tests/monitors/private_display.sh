#!/usr/bin/env bash
# Runs a command on an X server of its own whose monitors it may change,
# with openbox managing it.
#   private_display.sh <command...>
# Without that server it exits 77 (skipped); under CI=true it fails.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# shellcheck source=../../scripts/desktop-services.sh
. "$here/../../scripts/desktop-services.sh"
unset DISPLAY
start_resizable_x11
if [ -z "${DISPLAY:-}" ]; then exit 77; fi
"$@"

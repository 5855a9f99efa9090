#!/usr/bin/env bash
# Fails when a system header that must stay behind the platform layer is
# included outside its backends: Qt, xcb, X11, PulseAudio, libsndfile,
# GLib/GIO or D-Bus in the parts (src/ but for src/pm, src/hook and
# src/main.cpp) or in the seam itself (src/pm/*.h, *.cpp), and the parts
# include no backend's header either. Only code counts: comments are taken
# out first (by the compiler's own reading of them, so a "/*" in a string
# is no comment).
#   scripts/layering.sh [src-folder]
set -euo pipefail
cd "${1:-$(dirname "${BASH_SOURCE[0]}")/../src}"

system='<(Q[A-Za-z]|Qt[A-Za-z]*/|q[a-z0-9_]+\.h>|xcb/|X11/|pulse/|sndfile\.hh?>|glib|gio/|gobject/|gmodule|dbus/|systemd/sd-bus)'
backend='"pm/(qt|x11|xcb|posix|sound|dbus|gio)/'

checked=()
while IFS= read -r -d '' file; do checked+=("$file"); done < <(
  find . -path ./pm -prune -o -path ./hook -prune -o -path ./main.cpp -prune -o \
    \( -name '*.cpp' -o -name '*.h' \) -print0
  find ./pm -maxdepth 1 \( -name '*.cpp' -o -name '*.h' \) -print0)

found=0
for file in "${checked[@]}"; do
  code=$(g++ -fpreprocessed -dD -E -P -x c++ "$file" 2>/dev/null) || {
    echo "layering: cannot read $file" >&2
    found=1
    continue
  }
  while IFS= read -r line; do
    echo "${file#./}: $line" >&2
    found=1
  done < <(grep -E "^[[:space:]]*#[[:space:]]*include[[:space:]]*($system|$backend)" <<<"$code" || true)
done
if ((found)); then
  echo "layering: the includes above belong behind src/pm's backends (or src/hook, src/main.cpp)" >&2
  exit 1
fi

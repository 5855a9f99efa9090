#!/usr/bin/env bash
# scripts/layering.sh over small source trees of its own: each case is one
# file and whether the check must refuse it.
#   layering_test.sh <source-dir>
set -euo pipefail
source_dir="$1"
work="$(mktemp -d "${TMPDIR:-/tmp}/pennant-layering.XXXXXX")"
trap 'rm -rf "$work"' EXIT

failures=0
# check NAME PATH EXPECTED CONTENT: EXPECTED is "refused" or "passed".
check() {
  local name="$1" path="$2" expected="$3" content="$4"
  rm -rf "$work/src" && mkdir -p "$work/src/$(dirname "$path")"
  printf '%b\n' "$content" >"$work/src/$path"
  local got=passed
  "$source_dir/scripts/layering.sh" "$work/src" >"$work/log" 2>&1 || got=refused
  if [ "$got" != "$expected" ]; then
    echo "layering test: $name: $got, expected $expected" >&2
    sed 's/^/  /' "$work/log" >&2
    failures=$((failures + 1))
  fi
}

check "Qt in a part" shell/a.cpp refused '#include <QWidget>'
check "Qt module path in a part" clock/a.cpp refused '#include <QtCore/qglobal.h>'
check "xcb in a part" launch/a.h refused '#include <xcb/xcb.h>'
check "Xlib in a part" bar/a.cpp refused '#  include <X11/Xlib.h>'
check "PulseAudio in a part" clock/a.cpp refused '#include <pulse/simple.h>'
check "libsndfile in a part" clock/a.cpp refused '#include <sndfile.h>'
check "GLib in a part" editor/a.cpp refused '#include <glib.h>'
check "GIO in a part" editor/a.cpp refused '#include <gio/gdesktopappinfo.h>'
check "libdbus in a part" shell/a.cpp refused '#include <dbus/dbus.h>'
check "QtDBus in a part" shell/a.cpp refused '#include <QDBusConnection>'
check "a backend's header in a part" scheduler/a.cpp refused '#include "pm/qt/pm_dialog.h"'
check "Qt in the seam itself" pm/window.h refused '#include <QString>'
check "the standard library in a part" state/a.cpp passed '#include <string>\n#include <cstdio>'
check "the seam in a part" state/a.cpp passed '#include "pm/window.h"\n#include "pm/dbus_name.h"'
check "xcb named in a comment" shell/a.cpp passed '// The xcb backend answers; see <xcb/xcb.h>.\nint a;'
check "an include in a block comment" shell/a.cpp passed '/* #include <QWidget>\n   #include <pulse/simple.h> */\nint a;'
check "a comment opener in a string" shell/a.cpp refused 'const char* glob = "/home/*.WAV";\n#include <X11/Xlib.h>\nconst char* end = "*/";'
check "Qt in a backend" pm/qt/a.cpp passed '#include <QWidget>'
check "xcb in the hook library" hook/a.cpp passed '#include <xcb/xcb.h>'
check "Qt in main.cpp" main.cpp passed '#include <QApplication>'

exit $((failures > 0))

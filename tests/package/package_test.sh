#!/usr/bin/env bash
# Builds the Debian package from a build folder, unpacks it into a
# temporary root and runs the program from there.
#   package_test.sh <build-dir>
set -euo pipefail
build="$1"
work="$(mktemp -d "${TMPDIR:-/tmp}/pennant-package.XXXXXX")"
trap 'rm -rf "$work"' EXIT
fail() { echo "package test: $*" >&2; exit 1; }

cpack -G DEB -B "$work/out" --config "$build/CPackConfig.cmake" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log" >&2; fail "cpack failed"; }
version="$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")/\1/p' "$build/CPackConfig.cmake")"
deb="$work/out/pennant_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || fail "no $(basename "$deb") among: $(ls "$work/out")"

# The libraries it links are named, and so is Qt's X11 platform plugin.
depends="$(dpkg-deb -f "$deb" Depends)"
for needed in libqt6widgets6 libxcb1 libsndfile1 libpulse0 libglib2.0-0 qt6-qpa-plugins; do
  [[ "$depends" == *"$needed"* ]] || fail "Depends lacks $needed: $depends"
done

root="$work/root"
dpkg -x "$deb" "$root"
data=()
for file in "$build"/share/pennant/*; do data+=("usr/share/pennant/$(basename "$file")"); done
for file in usr/bin/pennant usr/share/pennant/CHIME.WAV "${data[@]}" \
  usr/share/pennant/pennant-autostart.desktop usr/share/applications/pennant.desktop \
  usr/share/icons/hicolor/scalable/apps/pennant.svg usr/share/man/man1/pennant.1.gz; do
  [ -f "$root/$file" ] || fail "the package lacks /$file"
done
grep -qx 'Categories=System;Utility;' "$root/usr/share/applications/pennant.desktop" ||
  fail "the desktop entry has no System;Utility; categories"

output="$(env -u DISPLAY QT_QPA_PLATFORM=offscreen "$root/usr/bin/pennant" --version)"
[ "$output" = "Pennant $version" ] || fail "pennant --version said '$output'"
echo "package test: $(basename "$deb") runs from $root"

#!/usr/bin/env bash
# Builds the Debian package from a build folder, checks it with lintian,
# unpacks it into a temporary root and runs the program from there.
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

# apt shows the extended description as written: each line starts with one
# space (two would make apt show it unwrapped, as preformatted text).
description="$(dpkg-deb -f "$deb" Description | tail -n +2)"
[ -n "$description" ] || fail "the Description has no extended lines"
if grep -qv '^ [^ ]' <<<"$description"; then
  fail "extended Description lines must start with exactly one space:
$description"
fi

# The private sound module is not a shared library of the system: no
# maintainer script calls ldconfig for it.
scripts="$work/control"
dpkg-deb -e "$deb" "$scripts"
if grep -qs ldconfig "$scripts"/postinst "$scripts"/postrm; then
  fail "a maintainer script calls ldconfig"
fi

# Debian's own checks, pedantic ones included.
lintian_log="$work/lintian.log"
lintian --pedantic --display-info --fail-on error,warning,info,pedantic "$deb" >"$lintian_log" 2>&1 ||
  { cat "$lintian_log" >&2; fail "lintian found faults in the package"; }

root="$work/root"
dpkg -x "$deb" "$root"
data=()
for file in "$build"/share/pennant/*; do data+=("usr/share/pennant/$(basename "$file")"); done
module="$(find "$root/usr/lib" -name pennant-sound.so -printf '%P\n')"
[ -n "$module" ] || fail "the package lacks the sound module pennant-sound.so"
for file in usr/bin/pennant usr/share/pennant/CHIME.WAV "${data[@]}" "usr/lib/$module" \
  usr/share/pennant/pennant-autostart.desktop usr/share/applications/pennant.desktop \
  usr/share/icons/hicolor/scalable/apps/pennant.svg usr/share/man/man1/pennant.1.gz \
  usr/share/doc/pennant/copyright usr/share/doc/pennant/changelog.gz; do
  [ -f "$root/$file" ] || fail "the package lacks /$file"
done
# One main category, and an entry the validator takes without a hint.
grep -qx 'Categories=Utility;' "$root/usr/share/applications/pennant.desktop" ||
  fail "the desktop entry's categories are not Utility;"
for entry in usr/share/applications/pennant.desktop usr/share/pennant/pennant-autostart.desktop; do
  said="$(desktop-file-validate "$root/$entry" 2>&1)" || fail "desktop-file-validate on /$entry: $said"
  [ -z "$said" ] || fail "desktop-file-validate on /$entry: $said"
done
zcat "$root/usr/share/doc/pennant/changelog.gz" | head -1 | grep -q "^pennant ($version) " ||
  fail "the changelog's newest entry is not $version"

output="$(env -u DISPLAY QT_QPA_PLATFORM=offscreen "$root/usr/bin/pennant" --version)"
[ "$output" = "Pennant $version" ] || fail "pennant --version said '$output'"
echo "package test: $(basename "$deb") runs from $root"

#!/usr/bin/env bash
# Fails when two folders of src/ include each other, directly or around a
# longer circle: every folder's includes must point one way, down.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../src"
edges=$(grep -rHoE --include='*.cpp' --include='*.h' '^#include "[^"]+/[^"/]+"' . |
  grep -v '^\./[^/]*:' |
  sed -E 's#^\./##; s#^(.*)/[^/]+:\#include "(.*)/[^/]+"$#\1 \2#' |
  awk '$1 != $2' | sort -u)
if ! loops=$(printf '%s\n' "$edges" | tsort 2>&1 >/dev/null) || [ -n "$loops" ]; then
  echo "folder-circles: folders of src/ that include each other:" >&2
  echo "$loops" >&2
  exit 1
fi

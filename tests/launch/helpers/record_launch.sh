#!/bin/sh
# Stands in for a launched program or a helper (terminal emulator, DOSBox,
# Wine, xdg-open): writes how it was started -- its name, working folder,
# arguments, process and session ids, open descriptors and environment, one
# per line -- to a new file in $PENNANT_RECORD_DIR, named after itself and its process id.
# Uses no program from PATH, so it runs whatever PATH a test sets.
dir="${PENNANT_RECORD_DIR:-/tmp}"
name="${0##*/}"
out="$dir/$name.$$"
{
    printf 'name=%s\n' "$name"
    printf 'cwd=%s\n' "$(pwd)"
    for arg in "$@"; do printf 'arg=%s\n' "$arg"; done
    # /proc/<pid>/stat: pid (name) state ppid pgrp session ...
    read -r stat </proc/$$/stat
    set -- ${stat##*) } && printf 'pid=%s\nsession=%s\n' "$$" "$4"
    for fd in /proc/$$/fd/*; do printf 'fd=%s\n' "${fd##*/}"; done
    /usr/bin/env | while IFS= read -r line; do printf 'env=%s\n' "$line"; done
} >"$out.part"
/bin/mv "$out.part" "$out"

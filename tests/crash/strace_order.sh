#!/usr/bin/env bash
# Traces one save of every user file and checks that each is flushed as "<name>.tmp", renamed
# over "<name>", and that the folder is synced after the rename; no file may be opened for
# writing under its own name. Skips (exit 77) where strace is missing or cannot trace.
set -euo pipefail
bin=$1
if ! command -v strace >/dev/null 2>&1; then
  echo "strace is not installed: skipping"; exit 77
fi
work=$(mktemp -d /tmp/rangedrill-strace-XXXXXX)
trap 'rm -rf "$work"' EXIT
folder=$work/trainer_data
mkdir -p "$folder"
calls=open,openat,fsync,fdatasync,rename,renameat,renameat2,close
if ! strace -f -qq -o "$work/log" -e trace=$calls "$bin" --save-once "$folder"; then
  if [ ! -s "$work/log" ]; then echo "strace cannot trace here: skipping"; exit 77; fi
  echo "the traced save failed"; exit 1
fi
"$bin" --check-strace "$work/log" "$folder"

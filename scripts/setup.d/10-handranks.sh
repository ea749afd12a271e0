#!/usr/bin/env bash
# Unpacks the committed hand-rank data: data/handranks.enc.xz -> data/handranks.enc and
# data/handranks.equity.xz -> data/handranks.equity, whenever a file is missing or differs
# from data/handranks.record. Every file, packed and unpacked, is checked against the SHA-256
# in the record; nothing unverified is left under the real name.
#   ROOT  repository root (default: two levels above this script)
set -euo pipefail

root=${ROOT:-$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)}
data=$root/data
record=$data/handranks.record

fail() { printf '10-handranks: error: %s\n' "$*" >&2; exit 1; }

[ -f "$record" ] || fail "missing $record (the hand-rank data release record)"
command -v xz >/dev/null 2>&1 || fail "xz is not installed (Debian package xz-utils)"
command -v sha256sum >/dev/null 2>&1 || fail "sha256sum is not installed (Debian package coreutils)"

# The record lists "<sha256>  <file name>" lines.
expected() {
  local sum
  sum=$(awk -v name="$1" '$2 == name && length($1) == 64 && $1 ~ /^[0-9a-f]+$/ { print $1; exit }' "$record")
  [ -n "$sum" ] || fail "$record has no SHA-256 for $1"
  printf '%s' "$sum"
}

actual() { sha256sum "$1" | awk '{ print $1 }'; }

unpack() {
  local name=$1
  local target=$data/$name packed=$data/$name.xz
  local want_plain want_packed
  want_plain=$(expected "$name")
  if [ -f "$target" ] && [ "$(actual "$target")" = "$want_plain" ]; then
    printf '10-handranks: %s is up to date\n' "$name"
    return
  fi
  [ -f "$packed" ] || fail "missing $packed"
  want_packed=$(expected "$name.xz")
  [ "$(actual "$packed")" = "$want_packed" ] \
    || fail "$packed does not match its SHA-256 in $record (damaged or incomplete checkout?)"
  printf '10-handranks: unpacking %s\n' "$name.xz"
  local tmp=$target.tmp
  rm -f "$tmp"
  xz -dc -T2 "$packed" > "$tmp" || { rm -f "$tmp"; fail "could not unpack $packed"; }
  if [ "$(actual "$tmp")" != "$want_plain" ]; then
    rm -f "$tmp"
    fail "$packed unpacks to a file that does not match its SHA-256 in $record"
  fi
  mv -f "$tmp" "$target"
}

unpack handranks.enc
unpack handranks.equity

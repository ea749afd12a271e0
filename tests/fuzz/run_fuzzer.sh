#!/usr/bin/env bash
# run_fuzzer.sh FUZZER SEEDS WORK SECONDS [libFuzzer options...]
#   SECONDS 0: replay the seed corpus once and stop; otherwise fuzz for that long, starting from
#   the seeds and keeping new inputs in WORK (the committed seeds are never written).
set -euo pipefail
fuzzer=$1 seeds=$2 work=$3 seconds=$4
shift 4
mkdir -p "$work"
if [ "$seconds" = 0 ]; then
  exec "$fuzzer" -runs=0 "$@" "$seeds"
fi
exec "$fuzzer" -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$work/" "$@" \
  "$work" "$seeds"

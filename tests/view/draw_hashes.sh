#!/bin/bash
# tests/view/draw_hashes.sh <build folder> <output file>
# Writes a hash of the draw data of every frame the views draw in the headless view and
# application tests (one test at a time, each line labelled with the test's name) and in every
# state of the view gallery (under Xvfb). Two builds that write the same file drew the same
# frames: the check of a change of structure that must change no picture. A test that draws
# off the real clock (the decision timer's bar) draws other frames on every run; compare two
# runs of one build to see which.
set -euo pipefail
build=$1
out=$2
repo=$(cd "$(dirname "$0")/../.." && pwd)
log=$(mktemp)
trap 'rm -f "$log"' EXIT
: >"$out"
for program in test_view test_app; do
    for test in $("$build/bin/$program" --gtest_list_tests |
        awk '/^[^ ]/ { suite = $1 } /^  / { print suite $1 }'); do
        : >"$log"
        RANGEDRILL_DRAW_LOG="$log" "$build/bin/$program" --gtest_filter="$test" >/dev/null 2>&1 || true
        sed "s|^|$program.$test |" "$log" >>"$out"
    done
done
xvfb-run -a -s "-screen 0 1920x1080x24" "$build/bin/view_gallery" "$repo/assets" hashes |
    grep " frame " >>"$out"

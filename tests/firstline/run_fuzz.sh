#!/bin/sh
# Bounded fuzzing of grent's copy loop: run_fuzz.sh <build-dir> <seconds>
set -eu

here=$(cd "$(dirname "$0")" && pwd)
name=fuzz_grent_copy
. "$here/../common/fuzz_setup.sh"
# Seeds: the sample source behind a few buffer sizes (the first byte; 0
# stands for the program's own block size).
for size in 001 002 143 000; do
    { printf "\\$size"; cat "$here/fixtures/sample.c"; } >"$corpus/seed-$size"
done

"$fuzzer" "$corpus" -max_total_time="$seconds" -max_len=8192 -print_final_stats=1 \
    -artifact_prefix="$build/grent-fuzz-"

#!/usr/bin/env bash
# Bounded fuzzing of tolven's block scanner: run_fuzz.sh <build-dir> <seconds>
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
name=fuzz_tolven_scan
. "$here/../common/fuzz_setup.sh"
# Seeds: the real sources, as they are and with CRLF line ends, in both
# modes, behind small and large buffers (the first two bytes).
i=0
for source in "$here"/fixtures/real/*.c; do
    for mode in '\000\007' '\001\040' '\002\377' '\003\001' '\000\207' '\001\240'; do
        { printf "$mode"; cat "$source"; } >"$corpus/seed-$((i++))"
        { printf "$mode"; sed 's/$/\r/' "$source"; } >"$corpus/seed-$((i++))"
    done
done

"$fuzzer" "$corpus" -dict="$here/fuzz_tolven.dict" -max_total_time="$seconds" -max_len=2048 \
    -print_final_stats=1 -artifact_prefix="$build/tolven-fuzz-"

#!/bin/sh
# Bounded fuzzing of the library's routines: run_fuzz.sh <build-dir> <seconds>
set -eu

here=$(cd "$(dirname "$0")" && pwd)
name=fuzz_library
. "$here/../common/fuzz_setup.sh"
# Seeds: the first byte picks the mode (bit 0: window mode, bit 2: heap
# failures), the rest is read as calls; any bytes make some sequence, so
# these only start the fuzzer off with windows opened, written to and
# closed in either mode.
printf '\001\000\025\000\005\000\012\000\050\000\003\002\021\000\000\000\002\001\000' \
    >"$corpus/window-mode"
printf '\000\000\025\000\005\000\012\000\050\000\001\002\000\007\000\030\377\377\377\177' \
    >"$corpus/free-mode"
printf '\003\001\034\000\003\000\004\000\002Hi\000\006\001\033\002\002\000\011\010\001\000' \
    >"$corpus/menus-mono"
head -c 600 /dev/zero | tr '\000' '\253' >"$corpus/long"

"$fuzzer" "$corpus" -max_total_time="$seconds" -max_len=2048 -timeout=60 -print_final_stats=1 \
    -artifact_prefix="$build/library-fuzz-"

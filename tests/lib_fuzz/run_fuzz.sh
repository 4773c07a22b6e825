#!/bin/sh
# Bounded fuzzing of the library's routines: run_fuzz.sh <build-dir> <seconds>
set -eu

here=$(cd "$(dirname "$0")" && pwd)
name=fuzz_library
. "$here/../common/fuzz_setup.sh"
# Seeds, in seeds/ (new inputs go to the scratch corpus). Numbers are read
# from the end of an input, strings' bytes from its front: the last byte
# picks the mode (bit 0: window mode, bit 1: mono, bit 2: heap failures),
# the bytes before it the calls. window-mode and free-mode open two windows,
# write to them and close them; menus-mono opens a menu in mono, runs it and
# closes it; long is one byte over and over; wedit-insert-at-int-max is an
# edit field at column INT_MAX with the keys Ins, a, Left, b, whose insert
# puts the cursor one past the end of int.
"$fuzzer" "$corpus" "$here/seeds" -max_total_time="$seconds" -max_len=2048 -timeout=60 -print_final_stats=1 \
    -artifact_prefix="$build/library-fuzz-"

#!/bin/sh
# Bounded fuzzing of the key decoder: run_fuzz.sh <build-dir> <seconds>
set -eu

here=$(cd "$(dirname "$0")" && pwd)
name=fuzz_key_decoder
. "$here/../common/fuzz_setup.sh"
# Seeds: what terminals send for cursor and function keys, Alt keys, a
# mouse report and UTF-8 text (as one event a character: FF and 3 bytes).
printf '\033[A\033[1;5B\033OP\033[15~\033[[A\033x\033[M !!' >"$corpus/sequences"
printf 'ab\033\033\033[\001\377\000\045\224\377\000\000\351' >"$corpus/mixed"
printf '\340\341\342\343\350\351\352\360\371\372' >"$corpus/named"
# The modified forms, the kitty protocol and SGR mouse reports.
printf '\033[1;5P\033[24;3~\033[27;5;9~\033[97:65;2u\033[57441;2:3u\033[?15u\033[<0;10;5M\033[<65;1;1m' \
    >"$corpus/modified"

"$fuzzer" "$corpus" -max_total_time="$seconds" -max_len=512 -print_final_stats=1 \
    -artifact_prefix="$build/keys-fuzz-"

#!/bin/sh
# Bounded fuzzing of the key decoder: run_fuzz.sh <build-dir> <seconds>
# The build must be configured with clang and -DZENFOLD_FUZZ=ON.
set -eu

if [ $# -ne 2 ]; then
    echo "usage: $0 <build-dir> <seconds>" >&2
    exit 2
fi
build=$1
seconds=$2
fuzzer=$build/bin/fuzz_key_decoder
if [ ! -x "$fuzzer" ]; then
    echo "run_fuzz.sh: $fuzzer not found (configure with clang and -DZENFOLD_FUZZ=ON)" >&2
    exit 1
fi

corpus=$(mktemp -d "${TMPDIR:-/tmp}/keys-corpus-XXXXXX")
trap 'rm -rf "$corpus"' EXIT
# Seeds: what terminals send for cursor and function keys, Alt keys, a
# mouse report and UTF-8 text (as one event a character: FF and 3 bytes).
printf '\033[A\033[1;5B\033OP\033[15~\033[[A\033x\033[M !!' >"$corpus/sequences"
printf 'ab\033\033\033[\001\377\000\045\224\377\000\000\351' >"$corpus/mixed"
printf '\340\341\342\343\350\351\352\360\371\372' >"$corpus/named"

"$fuzzer" "$corpus" -max_total_time="$seconds" -max_len=512 -print_final_stats=1 \
    -artifact_prefix="$build/keys-fuzz-"

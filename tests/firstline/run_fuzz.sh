#!/bin/sh
# Bounded fuzzing of grent's copy loop: run_fuzz.sh <build-dir> <seconds>
# The build must be configured with clang and -DZENFOLD_FUZZ=ON.
set -eu

if [ $# -ne 2 ]; then
    echo "usage: $0 <build-dir> <seconds>" >&2
    exit 2
fi
build=$1
seconds=$2
fuzzer=$build/bin/fuzz_grent_copy
if [ ! -x "$fuzzer" ]; then
    echo "run_fuzz.sh: $fuzzer not found (configure with clang and -DZENFOLD_FUZZ=ON)" >&2
    exit 1
fi

here=$(cd "$(dirname "$0")" && pwd)
corpus=$(mktemp -d "${TMPDIR:-/tmp}/grent-corpus-XXXXXX")
trap 'rm -rf "$corpus"' EXIT
# Seeds: the sample source behind a few buffer sizes (the first byte; 0
# stands for the program's own block size).
for size in 001 002 143 000; do
    { printf "\\$size"; cat "$here/fixtures/sample.c"; } >"$corpus/seed-$size"
done

"$fuzzer" "$corpus" -max_total_time="$seconds" -max_len=8192 -print_final_stats=1 \
    -artifact_prefix="$build/grent-fuzz-"

#!/usr/bin/env bash
# Bounded fuzzing of tolven's block scanner: run_fuzz.sh <build-dir> <seconds>
# The build must be configured with clang and -DZENFOLD_FUZZ=ON.
set -euo pipefail

if [[ $# -ne 2 ]]; then
    echo "usage: $0 <build-dir> <seconds>" >&2
    exit 2
fi
build=$1
seconds=$2
fuzzer=$build/bin/fuzz_tolven_scan
if [[ ! -x $fuzzer ]]; then
    echo "run_fuzz.sh: $fuzzer not found (configure with clang and -DZENFOLD_FUZZ=ON)" >&2
    exit 1
fi

here=$(cd "$(dirname "$0")" && pwd)
corpus=$(mktemp -d "${TMPDIR:-/tmp}/tolven-corpus-XXXXXX")
trap 'rm -rf "$corpus"' EXIT
# Seeds: the real sources, as they are and with CRLF line ends, in both
# modes, behind small and large buffers (the first two bytes).
i=0
for source in "$here"/fixtures/real/*.c; do
    for mode in '\000\007' '\001\040' '\002\377' '\003\001'; do
        { printf "$mode"; cat "$source"; } >"$corpus/seed-$((i++))"
        { printf "$mode"; sed 's/$/\r/' "$source"; } >"$corpus/seed-$((i++))"
    done
done

"$fuzzer" "$corpus" -dict="$here/fuzz_tolven.dict" -max_total_time="$seconds" -max_len=2048 \
    -print_final_stats=1 -artifact_prefix="$build/tolven-fuzz-"

#!/usr/bin/env bash
# Times tolven and tolven /A on the headers corpus behind a 384 KB comment of
# lines with one apostrophe each: the chunks that start inside the comment
# would keep a message per line from ordinary text, more than they may, and
# must cost only themselves. Best wall time of `rounds`, for each build.
#   overflow_chunk.sh <build-dir> [rounds] [other-build-dir]
set -euo pipefail

if [[ $# -lt 1 ]]; then
    echo "usage: $0 <build-dir> [rounds] [other-build-dir]" >&2
    exit 2
fi
here=$(cd "$(dirname "$0")" && pwd)
dir=${TOLVEN_BENCH_DIR:-/tmp/tolven-bench}
"$here/make_corpora.sh" "$dir"
rounds=${2:-7}
corpus=$dir/overflow.c
if [[ ! -s $corpus ]]; then
    { printf '/*\n'; head -c 393216 < <(yes "it's a comment line"); printf '*/\n'; cat "$dir/headers.c"; } >"$corpus"
fi
cat "$corpus" >/dev/null  # into the page cache

best() {
    local least=0 start end ns
    for ((i = 0; i < rounds; i++)); do
        start=$(date +%s%N)
        "$@" >"$dir/out.txt" || true
        end=$(date +%s%N)
        ns=$((end - start))
        if ((least == 0 || ns < least)); then least=$ns; fi
    done
    awk -v n="$least" 'BEGIN { printf "%7.1f ms", n / 1e6 }'
}

for build in "$1" ${3:+"$3"}; do
    echo "$build: tolven $(best "$build/bin/tolven" "$corpus")  tolven /A $(best "$build/bin/tolven" /A "$corpus")"
done

#!/usr/bin/env bash
# Times tolven and tolven /A against wc -l and grep -c '(' on one ~200 MB
# concatenation of the C sources and headers on this machine.
#   run.sh <build-dir> [runs]
# The corpus is made once under ${TOLVEN_BENCH_DIR:-/tmp/tolven-bench};
# each tool runs `runs` times (default 5) and its best time counts.
set -euo pipefail

if [[ $# -lt 1 ]]; then
    echo "usage: $0 <build-dir> [runs]" >&2
    exit 2
fi
tolven=$1/bin/tolven
runs=${2:-5}
if [[ ! -x $tolven ]]; then
    echo "run.sh: $tolven not found (build the tolven target first)" >&2
    exit 1
fi

dir=${TOLVEN_BENCH_DIR:-/tmp/tolven-bench}
corpus=$dir/corpus.c
size=200000000
mkdir -p "$dir"
if [[ ! -f $corpus || $(stat -c %s "$corpus") -ne $size ]]; then
    list=$dir/sources.txt
    { find /usr/include -type f -name '*.h'; find /usr/share -type f -name '*.c'; } 2>/dev/null |
        LC_ALL=C sort >"$list"
    if [[ ! -s $list ]]; then
        echo "run.sh: no C sources found under /usr/include or /usr/share" >&2
        exit 1
    fi
    : >"$corpus"
    while [[ $(stat -c %s "$corpus") -lt $size ]]; do
        xargs -d '\n' cat <"$list" >>"$corpus"
    done
    truncate -s "$size" "$corpus"
fi
cat "$corpus" >/dev/null  # into the page cache

out=$dir/out.txt
# Best wall time of `runs` runs, in nanoseconds. Output goes to a file:
# some tools stop early when they see it is /dev/null.
best() {
    local least=
    for ((i = 0; i < runs; i++)); do
        local start end
        start=$(date +%s%N)
        "$@" >"$out" || true
        end=$(date +%s%N)
        if [[ -z $least || $((end - start)) -lt $least ]]; then least=$((end - start)); fi
    done
    echo "$least"
}

wc_ns=$(best wc -l "$corpus")
grep_ns=$(best grep -c '(' "$corpus")
tolven_ns=$(best "$tolven" "$corpus")
analyze_ns=$(best "$tolven" /A "$corpus")

report() {
    awk -v name="$1" -v ns="$2" -v wc="$wc_ns" -v bytes="$size" 'BEGIN {
        printf "%-14s %8.1f ms %8.0f MB/s %6.2f x wc -l\n", name, ns / 1e6, bytes / 1e6 / (ns / 1e9), ns / wc
    }'
}
echo "corpus: $corpus ($((size / 1000000)) MB), best of $runs runs"
report "wc -l" "$wc_ns"
report "grep -c '('" "$grep_ns"
report "tolven" "$tolven_ns"
report "tolven /A" "$analyze_ns"
awk -v t="$tolven_ns" -v a="$analyze_ns" -v w="$wc_ns" -v g="$grep_ns" 'BEGIN {
    printf "goals: tolven <= 2 x wc -l: %s; tolven < grep -c: %s; tolven /A <= 4 x wc -l: %s\n",
        (t <= 2 * w ? "met" : "missed"), (t < g ? "met" : "missed"), (a <= 4 * w ? "met" : "missed")
}'

#!/usr/bin/env bash
# Times tolven and tolven /A against wc -l on three ~200 MB corpora of real
# C (the kernel, the C library, and the system's headers with the C files
# under /usr/share; see make_corpora.sh), and prints each one's ratios to
# wc -l, tolven's largest resident set and its processor time (all threads:
# large files are checked on several).
#   run.sh [--switch /L] <build-dir> [rounds] [baseline-build-dir]
# --switch adds that switch before the file in every tolven run (/A runs
# get it too), so that one setting's times can be set beside another's.
# The corpora are made once under ${TOLVEN_BENCH_DIR:-/tmp/tolven-bench}.
# Each round runs the three commands once each, one after the other, so
# that a busy machine slows them alike; the best time of `rounds` rounds
# (default 7) counts. With a baseline build, each round also runs that
# build's tolven in both modes, and its ratios are printed below each corpus.
set -euo pipefail

switch=()
if [[ ${1:-} == --switch ]]; then
    switch=("$2")
    shift 2
fi
if [[ $# -lt 1 ]]; then
    echo "usage: $0 [--switch /L] <build-dir> [rounds] [baseline-build-dir]" >&2
    exit 2
fi
tolven=$1/bin/tolven
rounds=${2:-7}
baseline=${3:+$3/bin/tolven}
for program in "$tolven" ${baseline:+"$baseline"}; do
    if [[ ! -x $program ]]; then
        echo "run.sh: $program not found (build the tolven target first)" >&2
        exit 1
    fi
done

here=$(cd "$(dirname "$0")" && pwd)
dir=${TOLVEN_BENCH_DIR:-/tmp/tolven-bench}
"$here/make_corpora.sh" "$dir"
out=$dir/out.txt

# Wall time of one run in nanoseconds. Output goes to a file: some tools
# stop early when they see it is /dev/null.
once() {
    local start end
    start=$(date +%s%N)
    "$@" >"$out" || true
    end=$(date +%s%N)
    echo $((end - start))
}

# The largest resident set of one run in kB, and its processor time (user
# and system, all threads) in ms.
rss_and_cpu() {
    if [[ -x /usr/bin/time ]]; then
        { /usr/bin/time -f "%M %U %S" "$@" 2>&1 >"$out" || true; } | tail -n 1 |
            awk '{ printf "%s %.0f\n", $1, ($2 + $3) * 1000 }'
    else
        echo "? ?"
    fi
}

printf "%-9s %9s %9s %9s %8s %8s %10s %10s %8s %8s\n" corpus "wc -l" tolven "tolven/A" ratio "ratio/A" \
    "rss kB" "rss/A kB" "cpu ms" "cpu/A ms"
met=yes
for name in kernel libc headers; do
    corpus=$dir/$name.c
    cat "$corpus" >/dev/null  # into the page cache
    wc_ns=0 check_ns=0 analyze_ns=0 base_check_ns=0 base_analyze_ns=0
    least() { if (($1 == 0 || $2 < $1)); then echo "$2"; else echo "$1"; fi; }
    for ((i = 0; i < rounds; i++)); do
        wc_ns=$(least "$wc_ns" "$(once wc -l "$corpus")")
        check_ns=$(least "$check_ns" "$(once "$tolven" "${switch[@]}" "$corpus")")
        analyze_ns=$(least "$analyze_ns" "$(once "$tolven" /A "${switch[@]}" "$corpus")")
        if [[ -n $baseline ]]; then
            base_check_ns=$(least "$base_check_ns" "$(once "$baseline" "$corpus")")
            base_analyze_ns=$(least "$base_analyze_ns" "$(once "$baseline" /A "$corpus")")
        fi
    done
    read -r rss cpu < <(rss_and_cpu "$tolven" "${switch[@]}" "$corpus")
    read -r rss_a cpu_a < <(rss_and_cpu "$tolven" /A "${switch[@]}" "$corpus")
    line=$(awk -v n="$name" -v w="$wc_ns" -v c="$check_ns" -v a="$analyze_ns" -v r="$rss" -v ra="$rss_a" \
        -v u="$cpu" -v ua="$cpu_a" 'BEGIN {
        printf "%-9s %6.1f ms %6.1f ms %6.1f ms %7.2fx %7.2fx %10s %10s %8s %8s %s\n",
            n, w / 1e6, c / 1e6, a / 1e6, c / w, a / w, r, ra, u, ua, (c <= 1.5 * w && a <= 3 * w) ? "" : "missed"
    }')
    if [[ $line == *missed ]]; then met=no; fi
    echo "${line% missed}"
    if [[ -n $baseline ]]; then
        awk -v w="$wc_ns" -v c="$base_check_ns" -v a="$base_analyze_ns" 'BEGIN {
            printf "%-9s %9s %6.1f ms %6.1f ms %7.2fx %7.2fx\n", "  base", "", c / 1e6, a / 1e6, c / w, a / w
        }'
    fi
done
echo "best of $rounds interleaved rounds; goals (tolven <= 1.5 x wc -l, tolven /A <= 3 x wc -l on every corpus): $([[ $met == yes ]] && echo met || echo missed)"

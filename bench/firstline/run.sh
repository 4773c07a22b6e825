#!/usr/bin/env bash
# Times grent against grep -v '^[[:space:]]' and cat on ~200 MB of real C
# source, each writing to a file: run.sh <build-dir> [megabytes] [runs]
# Prints the best of several runs as MB/s and the ratios the goals name:
# faster than grep, within 1.5 times cat; then grent's peak memory on that
# file and on one made of a single huge line, which must not differ much.
set -euo pipefail

if [[ $# -lt 1 || $# -gt 3 ]]; then
    echo "usage: $0 <build-dir> [megabytes=200] [runs=3]" >&2
    exit 2
fi
grent=$1/bin/grent
megabytes=${2:-200}
runs=${3:-3}
if [[ ! -x $grent ]]; then
    echo "run.sh: $grent not found; build the grent target first" >&2
    exit 1
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/grent-bench-XXXXXX")
trap 'rm -rf "$work"' EXIT
source_file=$work/source.c

# Real C source: every header and C file under /usr/include, repeated.
find /usr/include -type f \( -name '*.h' -o -name '*.c' \) -print0 | sort -z |
    xargs -0 cat >"$work/seed.c"
if [[ ! -s $work/seed.c ]]; then
    echo "run.sh: no C sources found under /usr/include" >&2
    exit 1
fi
: >"$source_file"
while (($(stat -c %s "$source_file") < megabytes * 1000000)); do
    cat "$work/seed.c" >>"$source_file"
done
rm "$work/seed.c"
bytes=$(stat -c %s "$source_file")
cat "$source_file" >/dev/null  # into the page cache, for every contender alike

# Best wall time in nanoseconds of `runs` runs; the output is removed before
# each run so every contender creates its file afresh.
best_ns() {
    local best=0 start end
    for ((i = 0; i < runs; i++)); do
        rm -f "$work/out"
        start=$(date +%s%N)
        "$@"
        end=$(date +%s%N)
        if ((best == 0 || end - start < best)); then best=$((end - start)); fi
    done
    echo "$best"
}

run_grent() { "$grent" "$source_file" "$work/out" >/dev/null; }
run_grep() { LC_ALL=C grep -v '^[[:space:]]' "$source_file" >"$work/out" || true; }
run_cat() { cat "$source_file" >"$work/out"; }

# grep keeps empty lines, grent does not: drop those before comparing.
run_grent
tail -n +3 "$work/out" >"$work/grent.txt"
LC_ALL=C grep -a -v -e '^[[:space:]]' -e '^$' "$source_file" >"$work/grep.txt" || true
if ! cmp -s "$work/grent.txt" "$work/grep.txt"; then
    echo "run.sh: grent's output differs from grep's" >&2
    exit 1
fi
rm "$work/grent.txt" "$work/grep.txt"

grent_ns=$(best_ns run_grent)
grep_ns=$(best_ns run_grep)
cat_ns=$(best_ns run_cat)

awk -v bytes="$bytes" -v g="$grent_ns" -v r="$grep_ns" -v c="$cat_ns" -v runs="$runs" 'BEGIN {
    mb = bytes / 1e6
    printf "input: %.1f MB of C source, best of %d runs\n", mb, runs
    printf "%-6s %8.3f s %9.1f MB/s\n", "grent", g / 1e9, mb / (g / 1e9)
    printf "%-6s %8.3f s %9.1f MB/s\n", "grep", r / 1e9, mb / (r / 1e9)
    printf "%-6s %8.3f s %9.1f MB/s\n", "cat", c / 1e9, mb / (c / 1e9)
    printf "grep time / grent time: %.2f (goal > 1)\n", r / g
    printf "grent time / cat time:  %.2f (goal <= 1.5)\n", g / c
}'

if [[ -x /usr/bin/time ]]; then
    rss() { /usr/bin/time -f %M "$grent" "$1" "$work/out" 2>&1 >/dev/null | tail -n 1; }
    echo "grent peak memory: $(rss "$source_file") KB on the C source"
    head -c 100000000 /dev/zero | tr '\0' x >"$source_file"
    echo "grent peak memory: $(rss "$source_file") KB on one 100 MB line"
fi

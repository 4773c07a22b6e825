#!/usr/bin/env bash
# Checks every header under a directory (default /usr/include) with and
# without /L and counts the headers reported with a missing quote; with
# -v it lists, for /L, each such header and the lines reported.
#   system_headers.sh <build-dir> [dir] [-v]
set -euo pipefail

tolven=$1/bin/tolven
dir=${2:-/usr/include}
verbose=${3:-}
total=0 plain=0 lines=0
while IFS= read -r -d '' header; do
    total=$((total + 1))
    # tolven's status says there were errors, not which.
    report=$("$tolven" "$header" || true)
    if [[ $report == *"Missing "*" quote."* ]]; then plain=$((plain + 1)); fi
    report=$("$tolven" /L "$header" || true)
    if [[ $report == *"Missing "*" quote."* ]]; then
        found=$(grep 'Missing .* quote' <<<"$report")
        lines=$((lines + 1))
        if [[ $verbose == -v ]]; then
            echo "$header"
            echo "$found" | sed 's/^/    /'
        fi
    fi
done < <(find "$dir" -name '*.h' -type f -print0)
echo "$total headers; with a missing quote: $plain without /L, $lines with /L"

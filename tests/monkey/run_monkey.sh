#!/bin/sh
# Monkey runs of both programs at once, each for the given wall time:
# run_monkey.sh <build-dir> <seconds>. Fails when any run failed; each
# failure is printed with the line that replays it.
set -eu

if [ $# -ne 2 ]; then
    echo "usage: $0 <build-dir> <seconds>" >&2
    exit 64
fi
build=$1
seconds=$2
monkey="$build/bin/monkey"
[ -x "$monkey" ] || { echo "$0: no $monkey (build with ZENFOLD_TESTS=ON)" >&2; exit 1; }
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}"

log=$(mktemp -d)
trap 'rm -rf "$log"' EXIT
"$monkey" --program demo --seconds "$seconds" >"$log/demo" 2>&1 &
demo=$!
"$monkey" --program order --seconds "$seconds" >"$log/order" 2>&1 &
order=$!
status=0
wait "$demo" || status=1
wait "$order" || status=1
cat "$log/demo" "$log/order"
exit "$status"

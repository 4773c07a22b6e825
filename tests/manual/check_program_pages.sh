#!/bin/sh
# The sessions that tolven(1) and grent(1) show are what the programs do:
# each page's example is cut at its "$ " command lines, the files it shows
# are written, the commands run, and what they print (and tolven's exit
# status) must be what the page shows.
# Usage: check_program_pages.sh BIN_DIR SOURCE_DIR
set -eu
bin=$1
man=$2/docs/man
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0

# Splits the first display of a page's EXAMPLES into work/part.N, one part
# after each "$ " line, the command lines themselves in work/commands.
split_example() {
    rm -f "$work"/part.* "$work/commands"
    awk -v dir="$work" '
        /^\.Sh EXAMPLES/ { on = 1; next }
        on && /^\.Bd -literal/ { inside = 1; next }
        inside && /^\.Ed/ { exit }
        inside {
            gsub(/\\e/, "\\")
            gsub(/\\&/, "")
            if ($0 ~ /^\$ /) {
                print substr($0, 3) >> (dir "/commands")
                ++n
                printf "" > (dir "/part." n)
                next
            }
            if (n > 0) print >> (dir "/part." n)
        }' "$1"
}

differs() {
    if ! cmp -s "$2" "$3"; then
        echo "$1: the page shows"
        cat "$2"
        echo "but the program gives"
        cat "$3"
        status=1
    fi
}

# tolven(1): $ cat broken.c / $ tolven /A broken.c / $ echo $?
split_example "$man/tolven.1"
cp "$work/part.1" "$work/broken.c"
(cd "$work" && "$bin/tolven" /A broken.c >got.report) && code=0 || code=$?
differs "tolven /A broken.c" "$work/part.2" "$work/got.report"
echo "$code" >"$work/got.status"
differs "tolven's exit status" "$work/part.3" "$work/got.status"

# grent(1): $ cat sum.c / $ grent sum.c sum.txt / $ cat sum.txt
split_example "$man/grent.1"
cp "$work/part.1" "$work/sum.c"
(cd "$work" && "$bin/grent" sum.c sum.txt >got.messages) || status=1
differs "grent sum.c sum.txt" "$work/part.2" "$work/got.messages"
differs "grent's sum.txt" "$work/part.3" "$work/sum.txt"

[ $status -eq 0 ] && echo "program pages: the tolven and grent sessions are what the programs print"
exit $status

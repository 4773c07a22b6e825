#!/bin/sh
# TOLVEN and GRENT built for Windows (run under wine) give the same bytes
# and the same status as the Linux programs for the same input: line ends
# as the programs write them, CR LF and Ctrl-Z in the input read as bytes.
# Usage: same_output.sh LINUX_BIN WINDOWS_BIN SOURCE_DIR
set -u
linux=$(cd "$1" && pwd) windows=$(cd "$2" && pwd) src=$(cd "$3" && pwd)
wine=${WINE:-wine}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

mkdir "$work/in"
cp "$src"/tests/checker/fixtures/real/*.c "$src"/tests/firstline/fixtures/sample.c "$work/in/"
# Windows line ends, a Ctrl-Z mid-file, an unterminated comment, no final newline.
printf 'int main(void)\r\n{\r\n  return f((1);\r\n}\r\n' > "$work/in/crlf.c"
printf 'char c = 26;\n\032/* after the Ctrl-Z\nint x = (1;\n' > "$work/in/ctrlz.c"
printf 'void g(void) { /* open' > "$work/in/unended.c"

# Runs one program both ways in the input folder and compares what came out.
compare() {
    what=$1
    shift
    for side in linux windows; do
        rm -rf "$work/$side" && cp -r "$work/in" "$work/$side"
        if [ $side = linux ]; then
            (cd "$work/$side" && timeout 20 "$linux/$what" "$@" > ../$side.out 2>&1)
        else
            (cd "$work/$side" && timeout 20 $wine "$windows/$what.exe" "$@" > ../$side.out 2>&1)
        fi
        echo $? > "$work/$side.status"
    done
    if ! cmp -s "$work/linux.out" "$work/windows.out" ||
        ! cmp -s "$work/linux.status" "$work/windows.status" ||
        ! diff -r "$work/linux" "$work/windows" > /dev/null; then
        echo "FAIL: $what $*"
        diff "$work/linux.out" "$work/windows.out" | head -5
        echo "status: $(cat "$work/linux.status") and $(cat "$work/windows.status")"
        failed=$((failed + 1))
    fi
}

for f in "$work"/in/*.c; do
    name=$(basename "$f")
    compare tolven "$name"
    compare tolven /A "$name"
    compare grent "$name" out.txt
done
compare tolven banner.c calc.c missing.c
compare tolven
compare grent sample.c sample.c
compare grent missing.c out.txt
compare grent

if [ $failed -ne 0 ]; then
    echo "$failed comparisons differ"
    exit 1
fi
echo "TOLVEN and GRENT give the same output on Windows as on Linux"

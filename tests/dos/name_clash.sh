#!/bin/sh
# A program with both compat.h and the DOS headers and no word on which
# meaning the shared names take does not compile, in either include
# order, and the message names the way out.
# Usage: name_clash.sh CC SOURCE_DIR GENERATED_INCLUDE_DIR
set -eu
cc=$1
src=$2
generated=$3
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
status=0
for order in dos_first library_first; do
    if [ $order = dos_first ]; then
        printf '#include <conio.h>\n#include <zenfold/compat.h>\nint main(void) { gotoxy(1, 2); return 0; }\n' >"$tmp/p.c"
    else
        printf '#include <zenfold/compat.h>\n#include <dos.h>\nint main(void) { delay(1); return 0; }\n' >"$tmp/p.c"
    fi
    if "$cc" -std=c99 -fsyntax-only -I"$src/include" -I"$generated" \
        -I"$src/include/zenfold/dos" "$tmp/p.c" 2>"$tmp/err"; then
        echo "$order: compiled without saying which gotoxy and delay it means"
        status=1
    elif ! grep -q 'ZF_DOS_NAMES.*ZF_LIBRARY_NAMES' "$tmp/err"; then
        echo "$order: stopped without naming the way out:"
        cat "$tmp/err"
        status=1
    fi
done
exit $status

#!/bin/sh
# The shared library exports what the installed headers declare and nothing
# else: every routine of the C headers, every routine of the C++ headers,
# and no name of the library's own insides. The runtime exports nothing of
# the headless host; the headless kit exports its routines too.
#   exports.sh <library> <soname> <include folder> runtime|headless
set -eu
lib=$1
soname=$2
include=$3
unit=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
fail() {
    echo "$lib: $*" >&2
    status=1
}

readelf -d "$lib" | grep -q "SONAME.*\[$soname\]" || fail "soname is not $soname"
nm -D --defined-only "$lib" | awk '$2 != "A" { sub(/@.*/, "", $3); print $3 }' | sort -u \
    >"$work/raw"
c++filt <"$work/raw" | sort -u >"$work/names"

# Every exported name is one of the public forms (or, in a sanitizer
# build, one of the leak checker's hooks) ...
grep -v -E '^(zf_|zfdos_|pc_headless_|zf::|pc::|(typeinfo|typeinfo name|vtable) for (zf|pc)::|__lsan_default_)' \
    "$work/names" >"$work/stray" || true
[ -s "$work/stray" ] && fail "exports names outside the public surface:
$(head -20 "$work/stray")"

# ... and a C++ one is a name the public headers declare: the last part
# of its qualified name, before the arguments, is a word of those headers.
cat "$include"/*.h "$include"/version.h.in "$include"/pc/*.h >"$work/headers"
sed -n -E 's/^(typeinfo name for |typeinfo for |vtable for )?((zf|pc)::[A-Za-z_0-9:~]*).*/\2/p' \
    "$work/names" | sort -u | while read -r qualified; do
    word=${qualified##*::}
    word=${word#\~}
    grep -q -w -- "$word" "$work/headers" || echo "$qualified"
done >"$work/internal"
[ -s "$work/internal" ] && fail "exports names no public header declares:
$(head -20 "$work/internal")"

# Every routine the headers declare is there: the C names, and the zf
# routines of the C++ headers (their declarations start a line).
c_headers="$include/c.h $include/version.h.in"
[ "$unit" = headless ] && c_headers="$c_headers $include/pc/headless_c.h"
{
    # shellcheck disable=SC2086 # the list is meant to be split
    grep -h -v '^static inline' $c_headers |
        grep -o -E '\b(zf|pc_headless)_[a-z_0-9]+\(' | tr -d '('
    # The old compilers' routines of include/zenfold/dos, in the runtime.
    if [ "$unit" = runtime ]; then
        grep -h -o -E 'ZFDOS_API [^;]*\bzfdos_[a-z_0-9]+' "$include"/dos/*.h "$include"/dos/sys/*.h |
            grep -o -E 'zfdos_[a-z_0-9]+$'
    fi
} | sort -u >"$work/c_declared"
comm -23 "$work/c_declared" "$work/raw" >"$work/c_missing"
[ -s "$work/c_missing" ] && fail "does not export $(tr '\n' ' ' <"$work/c_missing")"
for h in screen input menu pcserv dir; do
    grep -h -o -E '^[A-Za-z][A-Za-z_ :<>,*&]* \**[a-z_0-9]+\(' "$include/$h.h" |
        grep -o -E '[a-z_0-9]+\($' | tr -d '('
done | sort -u | while read -r routine; do
    grep -q -F "zf::$routine(" "$work/names" || echo "zf::$routine"
done >"$work/cxx_missing"
[ -s "$work/cxx_missing" ] && fail "does not export $(tr '\n' ' ' <"$work/cxx_missing")"
if [ "$unit" = headless ]; then
    # A program catches the headless host's exception by its type.
    grep -q -x 'typeinfo for pc::ScriptExhausted' "$work/names" ||
        fail "does not export the type of pc::ScriptExhausted"
else
    grep -E '^(pc_headless_|pc::headless\(|pc::Headless|(typeinfo|typeinfo name|vtable) for pc::ScriptExhausted)' \
        "$work/names" >"$work/headless" || true
    [ -s "$work/headless" ] && fail "exports the headless host:
$(head -20 "$work/headless")"
fi
exit $status

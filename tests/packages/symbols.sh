#!/bin/sh
# A shared library's dynamic symbols against its committed list
# (debian/libzenfold0.symbols for the runtime, libzenfold-headless0.symbols
# for the headless kit, in the format of Debian's symbols files): a
# listed symbol that is gone or has changed (a changed signature is another
# mangled name) breaks every program built against the list, and fails
# here. A new one fails too, until it is added to the list on purpose:
#   symbols.sh <library> <list>            the check
#   symbols.sh <library> <list> --write    adds the new symbols to the list
#                                          at the library's version
set -eu
lib=$1
list=$2
write=${3:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

soname=$(readelf -d "$lib" | sed -n 's/.*(SONAME).*\[\(.*\)\]/\1/p')
version=$(readlink -f "$lib" | sed -n 's/.*\.so\.\([0-9][0-9.]*\)$/\1/p')
# name@node for every defined symbol, and each version node itself; a
# sanitizer build's leak checker hooks are no part of the interface.
nm -D --defined-only --with-symbol-versions "$lib" |
    awk '{ name = $NF; sub(/@@/, "@", name); if ($2 == "A") name = name "@" name; print name }' |
    grep -v '^__lsan_' | sort -u >"$work/exported"
sed -n 's/^ \([^ ]*\) .*/\1/p' "$list" | sort -u >"$work/listed"

status=0
comm -23 "$work/listed" "$work/exported" >"$work/gone"
if [ -s "$work/gone" ]; then
    echo "$lib no longer exports these symbols of $list (a removed or changed public routine" >&2
    echo "breaks the programs built against it; keep it, or raise the soname):" >&2
    sed 's/^/  /' "$work/gone" >&2
    status=1
fi
comm -13 "$work/listed" "$work/exported" >"$work/new"
if [ -s "$work/new" ]; then
    if [ "$write" = --write ]; then
        {
            cat "$list"
            sed "s/\$/ $version/; s/^/ /" "$work/new"
        } >"$work/list"
        # The header lines first, then the symbols in order.
        { grep -v '^ ' "$work/list"; grep '^ ' "$work/list" | LC_ALL=C sort -u; } >"$list"
        echo "added $(wc -l <"$work/new") symbols to $list at $version"
    else
        echo "$lib exports symbols $list does not list:" >&2
        sed 's/^/  /' "$work/new" >&2
        echo "If they were added on purpose, list them with" >&2
        echo "  sh tests/packages/symbols.sh $lib $list --write" >&2
        status=1
    fi
fi
if ! head -n 1 "$list" | grep -q "^$soname "; then
    echo "$list does not start with the line for $soname" >&2
    status=1
fi
exit $status

#!/bin/sh
# What a program linking the shared library loads at start: not SDL, whose
# audio is loaded when the first tone plays (it brings some fifty libraries
# of its own); the rest of the library's dependencies are its own, named by
# the library, not by the program.
#   start_libraries.sh <library>
set -eu
lib=$1
needed=$(readelf -d "$lib" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
if echo "$needed" | grep -q '^libSDL2'; then
    echo "$lib loads SDL at start: $(echo "$needed" | tr "\n" " ")" >&2
    exit 1
fi
# What the library needs is found: nothing left for the program to name.
if ldd "$lib" | grep -q 'not found'; then
    ldd "$lib" | grep 'not found' >&2
    exit 1
fi

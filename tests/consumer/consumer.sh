#!/bin/sh
# shellcheck disable=SC2046 # pkg-config's flags are meant to be split into words
# Installs the built library into a scratch prefix and builds programs
# against it the ways other projects do: find_package (the shared library
# and the archive, from C++ and from a C-only project), the plain
# pkg-config call and its --static form, and the project as a subproject.
# Then runs the installed programs from the prefix.
set -eu
build=$1
source=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null
libdir=$(cd "$prefix" && find . -name 'libzenfold.so.0' -printf '%h\n')
libdir=$prefix/${libdir#./}
export PKG_CONFIG_PATH="$libdir/pkgconfig"

fail() {
    echo "consumer: $*" >&2
    exit 1
}
# needs <program> <library>: the program's own dynamic section names it.
needs() {
    readelf -d "$1" | grep -q "NEEDED.*\[$2" || fail "$1 does not load $2"
}
lacks() {
    if readelf -d "$1" | grep -q "NEEDED.*\[$2"; then fail "$1 loads $2 itself"; fi
}
# The archive in place of the shared library, with what --static adds.
static_libs() {
    pkg-config --libs --static "$1" | sed "s/-l$1 /-Wl,-Bstatic -l$1 -Wl,-Bdynamic /"
}

for form in shared static; do
    cmake -S "$source/tests/consumer/app" -B "$work/app_$form" -DCMAKE_PREFIX_PATH="$prefix" \
        -DZENFOLD_FORM=$form >/dev/null
    cmake --build "$work/app_$form" >/dev/null
    cmake -S "$source/tests/consumer/app_c" -B "$work/app_c_$form" -DCMAKE_PREFIX_PATH="$prefix" \
        -DZENFOLD_FORM=$form -DZENFOLD_EXAMPLE="$source/examples/c_tour.c" >/dev/null
    cmake --build "$work/app_c_$form" >/dev/null
    "$work/app_$form/consumer"
    "$work/app_c_$form/c_consumer"
done
needs "$work/app_shared/consumer" libzenfold-headless.so.0
needs "$work/app_c_shared/c_consumer" libzenfold-headless.so.0
needs "$work/app_c_shared/c_tour" libzenfold.so.0
lacks "$work/app_c_shared/c_tour" libzenfold-headless
lacks "$work/app_static/consumer" libzenfold
lacks "$work/app_c_static/c_consumer" libzenfold

# The plain call links the shared library and nothing else of the
# library's: its own dependencies come with it.
cc -std=c99 "$source/tests/consumer/app_c/main.c" $(pkg-config --cflags --libs zenfold-headless) \
    -o "$work/pkgapp_c"
cc -std=c99 "$source/examples/c_tour.c" $(pkg-config --cflags --libs zenfold) -o "$work/pkgtour_c"
c++ -std=c++20 "$source/tests/consumer/app/main.cpp" $(pkg-config --cflags --libs zenfold-headless) \
    -o "$work/pkgapp"
needs "$work/pkgtour_c" libzenfold.so.0
needs "$work/pkgapp_c" libzenfold-headless.so.0
needs "$work/pkgapp" libzenfold-headless.so.0
for program in pkgapp_c pkgtour_c pkgapp; do
    lacks "$work/$program" libcairo
    lacks "$work/$program" libSDL2
done
LD_LIBRARY_PATH="$libdir" "$work/pkgapp_c"
LD_LIBRARY_PATH="$libdir" "$work/pkgapp"
cc -std=c99 "$source/tests/consumer/app_c/main.c" $(pkg-config --cflags zenfold-headless) \
    $(static_libs zenfold-headless) \
    -o "$work/pkgapp_c_static"
lacks "$work/pkgapp_c_static" libzenfold
"$work/pkgapp_c_static"

# An old compiler's program through its headers: on the runtime, as the
# zenfold-dos module gives it, and on the shared headless kit for tests.
cc -std=c99 $(pkg-config --cflags zenfold-dos) "$source/examples/dos/vidscreen.c" \
    $(pkg-config --libs zenfold-dos) -o "$work/dos_vidscreen"
needs "$work/dos_vidscreen" libzenfold.so.0
cc -std=c99 $(pkg-config --cflags zenfold-dos) "$source/examples/dos/vidscreen.c" \
    $(pkg-config --libs zenfold-headless) -o "$work/dos_vidscreen_headless"
needs "$work/dos_vidscreen_headless" libzenfold-headless.so.0

# The installed programs find the library beside them through their run path.
needs "$prefix/bin/zfkorder" libzenfold.so.0
lacks "$prefix/bin/zfkdemo" libzenfold
for program in zfkdemo zfkorder; do
    if ldd "$prefix/bin/$program" | grep -q 'not found'; then
        fail "$program: $(ldd "$prefix/bin/$program" | grep 'not found')"
    fi
done
printf 'int main(void) { return 0; }\n' >"$work/probe.c"
"$prefix/bin/tolven" "$work/probe.c" >/dev/null
"$prefix/bin/grent" "$work/probe.c" "$work/probe.txt"
grep -q '^int main' "$work/probe.txt" || fail "grent copied nothing"

cmake -S "$source/tests/consumer/app" -B "$work/sub" -DZENFOLD_AS_SUBPROJECT="$source" >/dev/null
echo "consumer builds passed"

#!/bin/sh
# Installs the built library into a scratch prefix and builds a program
# against it with find_package and with pkg-config; then configures the
# project as a subproject of another.
set -eu
build=$1
source=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cmake --install "$build" --prefix "$work/prefix" >/dev/null
cmake -S "$source/tests/consumer/app" -B "$work/app" -DCMAKE_PREFIX_PATH="$work/prefix" >/dev/null
cmake --build "$work/app" >/dev/null
"$work/app/consumer"
PKG_CONFIG_PATH="$work/prefix/lib/pkgconfig" c++ -std=c++20 "$source/tests/consumer/app/main.cpp" \
    $(PKG_CONFIG_PATH="$work/prefix/lib/pkgconfig" pkg-config --cflags --libs --static zenfold) \
    -o "$work/pkgapp"
"$work/pkgapp"
cmake -S "$source/tests/consumer/app" -B "$work/sub" -DZENFOLD_AS_SUBPROJECT="$source" >/dev/null
# A C program: the C example and a check, with find_package in a C-only
# project and with pkg-config and the C compiler.
cmake -S "$source/tests/consumer/app_c" -B "$work/app_c" -DCMAKE_PREFIX_PATH="$work/prefix" \
    -DZENFOLD_EXAMPLE="$source/examples/c_tour.c" >/dev/null
cmake --build "$work/app_c" >/dev/null
"$work/app_c/c_consumer"
zenfold_c=$(PKG_CONFIG_PATH="$work/prefix/lib/pkgconfig" pkg-config --cflags --libs --static zenfold)
cc -std=c99 "$source/tests/consumer/app_c/main.c" $zenfold_c -o "$work/pkgapp_c"
"$work/pkgapp_c"
cc -std=c99 "$source/examples/c_tour.c" $zenfold_c -o "$work/pkgtour_c"
echo "consumer builds passed"

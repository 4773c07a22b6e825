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
echo "consumer builds passed"

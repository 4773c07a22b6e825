#!/bin/sh
# shellcheck disable=SC2046 # pkg-config's flags are meant to be split into words
# The Debian packages in a folder (tools/packages makes them in
# build/packages/), checked as they would be on a fresh machine without
# installing them into this one: lintian finds no error in them; apt-get
# (simulating) can install them with what they depend on; each holds what
# it should; unpacked with dpkg -x into a scratch root, a C program builds
# from the plain pkg-config line and from find_package and runs, and the
# programs run.
#   install_test.sh <folder of .deb files> <source folder>
set -eu
debs=$(cd "$1" && pwd)
source=$(cd "$2" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
lib=usr/lib/$multiarch
fail() {
    echo "install_test: $*" >&2
    exit 1
}
deb() {
    set -- "$debs/$1"_*.deb
    [ -f "$1" ] || fail "no $1"
    echo "$1"
}
runtime=$(deb libzenfold0)
kit=$(deb libzenfold-headless0)
dev=$(deb libzenfold-dev)
programs=$(deb zenfold-programs)

# lintian: errors fail; warnings are listed.
if command -v lintian >/dev/null; then
    lintian --fail-on error "$runtime" "$kit" "$dev" "$programs" || fail "lintian reports errors"
else
    echo "install_test: no lintian here, its check is left out" >&2
fi

# What each package holds and asks for.
holds() {
    dpkg-deb -c "$1" | awk '{ print $6 }' | grep -q -x "./$2" || fail "$(basename "$1") lacks /$2"
}
lacks() {
    if dpkg-deb -c "$1" | awk '{ print $6 }' | grep -q -x "./$2"; then
        fail "$(basename "$1") holds /$2"
    fi
}
for name in libzenfold libzenfold-headless; do
    package=$runtime
    [ $name = libzenfold-headless ] && package=$kit
    holds "$package" "$lib/$name.so.0"
    lacks "$package" "$lib/$name.so"
    holds "$dev" "$lib/$name.so"
    holds "$dev" "$lib/$name.a"
done
lacks "$runtime" "$lib/libzenfold-headless.so.0"
# The demonstration's copy of the library is linked into zfkdemo alone.
for package in "$runtime" "$kit" "$dev"; do
    dpkg-deb -c "$package" | grep -q libzenfold_demo && fail "$(basename "$package") holds libzenfold_demo"
done
holds "$dev" "$lib/pkgconfig/zenfold.pc"
holds "$dev" "$lib/pkgconfig/zenfold-headless.pc"
holds "$dev" usr/include/zenfold/version.h
holds "$dev" "$lib/cmake/zenfold/zenfoldConfig.cmake"
holds "$dev" usr/include/zenfold/c.h
lacks "$dev" usr/include/zenfold/maker.h
for program in zfkdemo zfkorder tolven grent; do holds "$programs" "usr/bin/$program"; done
for package in "$runtime" "$kit" "$dev" "$programs"; do
    name=$(dpkg-deb -f "$package" Package)
    holds "$package" "usr/share/doc/$name/copyright"
    holds "$package" "usr/share/doc/$name/changelog.Debian.gz"
done
# Man pages where the manual installs them: section 1 with the programs,
# 3 and 7 with the development files.
dpkg-deb -c "$runtime" | grep -q '/share/man/' && fail "libzenfold0 holds manual pages"
dpkg-deb -c "$dev" | grep -q '/share/man/man1/' && fail "libzenfold-dev holds section 1 pages"
dpkg-deb -c "$programs" | grep -q -E '/share/man/man[37]/' &&
    fail "zenfold-programs holds section 3 or 7 pages"
depends() {
    dpkg-deb -f "$1" Depends | tr ',' '\n' | grep -q -E "^ *$2( |$)" ||
        fail "$(basename "$1") does not depend on $2: $(dpkg-deb -f "$1" Depends)"
}
version=$(dpkg-deb -f "$runtime" Version)
depends "$programs" libzenfold0
depends "$dev" "libzenfold0 \(= $version\)"
depends "$dev" "libzenfold-headless0 \(= $version\)"
# cairo and qpdf for the PDF writer program, which the package holds.
for package in libc6 libstdc\\+\\+6 libncursesw6 libcairo2 libqpdf29; do
    depends "$runtime" "$package"
done
# SDL is loaded when a tone first plays, and the bell stands in without it;
# libsndfile when a WAV file is first written.
for package in libsdl2-2.0-0 libsndfile1; do
    dpkg-deb -f "$runtime" Recommends | grep -q "$package" ||
        fail "libzenfold0 does not recommend $package"
done

# apt-get can install the three with what they depend on.
if command -v apt-get >/dev/null; then
    apt-get install -s --no-install-recommends "$runtime" "$kit" "$dev" "$programs" >"$work/apt" 2>&1 ||
        fail "apt-get cannot install them: $(tail -5 "$work/apt")"
    for name in libzenfold0 libzenfold-headless0 libzenfold-dev zenfold-programs; do
        grep -q "^Inst $name " "$work/apt" || fail "apt-get would not install $name"
    done
fi

# Unpacked into a scratch root, used from there.
root=$work/root
for package in "$runtime" "$kit" "$dev" "$programs"; do dpkg -x "$package" "$root"; done
export PKG_CONFIG_LIBDIR="$root/$lib/pkgconfig" PKG_CONFIG_SYSROOT_DIR="$root"
export PKG_CONFIG_ALLOW_SYSTEM_CFLAGS=1 PKG_CONFIG_ALLOW_SYSTEM_LIBS=1
export LD_LIBRARY_PATH="$root/$lib"
cc -std=c99 "$source/tests/consumer/app_c/main.c" $(pkg-config --cflags --libs zenfold-headless) \
    -o "$work/probe_c"
"$work/probe_c"
readelf -d "$work/probe_c" | grep -q 'NEEDED.*\[libzenfold-headless.so.0\]' ||
    fail "probe_c: no libzenfold-headless.so.0"
cc -std=c99 "$source/examples/c_tour.c" $(pkg-config --cflags --libs zenfold) -o "$work/tour_c"
readelf -d "$work/tour_c" | grep -q 'NEEDED.*\[libzenfold.so.0\]' || fail "tour_c: no libzenfold.so.0"
c++ -std=c++20 "$source/tests/consumer/app/main.cpp" $(pkg-config --cflags --libs zenfold-headless) \
    -o "$work/probe_cxx"
"$work/probe_cxx"
cmake -S "$source/tests/consumer/app" -B "$work/app" -DCMAKE_PREFIX_PATH="$root/usr" >/dev/null
cmake -S "$source/tests/consumer/app_c" -B "$work/app_c" -DCMAKE_PREFIX_PATH="$root/usr" \
    -DZENFOLD_EXAMPLE="$source/examples/c_tour.c" >/dev/null
for app in app app_c; do cmake --build "$work/$app" >/dev/null; done
"$work/app/consumer"
"$work/app_c/c_consumer"

# The programs: no run path of their own, the library found where it is installed.
for program in zfkdemo zfkorder tolven grent; do
    if readelf -d "$root/usr/bin/$program" | grep -q -E 'RPATH|RUNPATH'; then
        fail "$program has a run path"
    fi
done
ldd "$root/usr/bin/zfkorder" | grep -q "libzenfold.so.0 => $root/$lib/" ||
    fail "zfkorder does not load the packaged library: $(ldd "$root/usr/bin/zfkorder")"
printf 'int main(void) { return (1); }\n' >"$work/probe.c"
"$root/usr/bin/tolven" "$work/probe.c" >/dev/null
"$root/usr/bin/grent" "$work/probe.c" "$work/probe.txt" >/dev/null
grep -q '^int main' "$work/probe.txt" || fail "grent copied nothing"
# The PDF writer program the library runs for a printer named *.pdf: one
# page through it as the library sends it (a data message, then the end).
writer=$root/$lib/zenfold/zenfold-pdf-writer
[ -x "$writer" ] || fail "libzenfold0 holds no $writer"
printf 'D\005\000\000\000page\014E' | "$writer" "$work/printed.pdf" >"$work/writer.out" ||
    fail "the PDF writer failed: $(cat "$work/writer.out")"
grep -q '^done 1 0$' "$work/writer.out" || fail "the PDF writer said: $(cat "$work/writer.out")"
head -c 5 "$work/printed.pdf" | grep -q '^%PDF-' || fail "the PDF writer wrote no PDF"
echo "packages install test passed"

#!/bin/sh
# shellcheck disable=SC2046 # pkg-config's flags are meant to be split into words
# The Debian packages in a folder (tools/packages makes them in
# build/packages/), checked as they would be on a fresh machine without
# installing them into this one: lintian finds no error or warning in them;
# apt-get (simulating) can install them with what they depend on; each
# holds what it should; unpacked with dpkg -x into a scratch root, C and C++
# programs build from the plain pkg-config line, from find_package (the
# archive too, whose every link-time dependency libzenfold-dev names) and
# from the guide's own build lines, and run; and the programs run.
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
packages="$runtime $kit $dev $programs"
debug="$(deb libzenfold0-dbgsym) $(deb libzenfold-headless0-dbgsym) $(deb zenfold-programs-dbgsym)"

# lintian: no error and no warning in the packages or the source package
# (overrides in debian/ say why).
if command -v lintian >/dev/null; then
    set -- "$debs"/zenfold_*.dsc
    [ -f "$1" ] || fail "no source package"
    # shellcheck disable=SC2086
    lintian --fail-on error,warning "$1" $packages $debug >"$work/lintian" 2>&1 ||
        fail "lintian: $(grep -v '^running with root' "$work/lintian")"
else
    echo "install_test: no lintian here, its check is left out" >&2
fi

# What each package holds and asks for.
contents() { dpkg-deb -c "$1" | awk '{ print $6 }'; }
holds() {
    contents "$1" | grep -q -x "./$2" || fail "$(basename "$1") lacks /$2"
}
lacks() {
    if contents "$1" | grep -q -x "./$2"; then fail "$(basename "$1") holds /$2"; fi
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
for package in $packages; do
    contents "$package" | grep -q 'libzenfold_demo' && fail "$(basename "$package") holds libzenfold_demo"
done
holds "$dev" "$lib/pkgconfig/zenfold.pc"
holds "$dev" "$lib/pkgconfig/zenfold-headless.pc"
holds "$dev" usr/include/zenfold/version.h
holds "$dev" "$lib/cmake/zenfold/zenfoldConfig.cmake"
holds "$dev" usr/include/zenfold/c.h
lacks "$dev" usr/include/zenfold/maker.h
for program in zfkdemo zfkorder tolven grent; do holds "$programs" "usr/bin/$program"; done
for package in $packages; do
    name=$(dpkg-deb -f "$package" Package)
    holds "$package" "usr/share/doc/$name/copyright"
    holds "$package" "usr/share/doc/$name/changelog.gz"
    dpkg-deb --fsys-tarfile "$package" | tar -xOf - "./usr/share/doc/$name/copyright" |
        grep -q '^License: Expat' || fail "$name: its copyright file gives no Expat licence"
done
# The programmer's documents beside the development files.
holds "$dev" usr/share/doc/libzenfold-dev/guide.md.gz
for example in "$source"/examples/*.c; do
    holds "$dev" "usr/share/doc/libzenfold-dev/examples/$(basename "$example")"
done
# The debugging symbols, found by build id.
for package in $debug; do
    contents "$package" | grep -q '^\./usr/lib/debug/\.build-id/../.*\.debug$' ||
        fail "$(basename "$package") holds no debugging symbols"
done
# Man pages where the manual installs them: section 1 with the programs,
# 3 and 7 with the development files.
contents "$runtime" | grep -q '/share/man/' && fail "libzenfold0 holds manual pages"
contents "$dev" | grep -q '/share/man/man1/' && fail "libzenfold-dev holds section 1 pages"
contents "$programs" | grep -q -E '/share/man/man[37]/' &&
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

# apt-get can install the packages with what they depend on.
if command -v apt-get >/dev/null; then
    # shellcheck disable=SC2086
    apt-get install -s --no-install-recommends $packages >"$work/apt" 2>&1 ||
        fail "apt-get cannot install them: $(tail -5 "$work/apt")"
    for package in $packages; do
        name=$(dpkg-deb -f "$package" Package)
        grep -q "^Inst $name " "$work/apt" || fail "apt-get would not install $name"
    done
fi

# Unpacked into a scratch root, used from there.
root=$work/root
for package in $packages; do dpkg -x "$package" "$root"; done
export PKG_CONFIG_LIBDIR="$root/$lib/pkgconfig" PKG_CONFIG_SYSROOT_DIR="$root"
export PKG_CONFIG_ALLOW_SYSTEM_CFLAGS=1 PKG_CONFIG_ALLOW_SYSTEM_LIBS=1
export LD_LIBRARY_PATH="$root/$lib"
# Tests on the headless kit, a program on the runtime.
cc -std=c99 "$source/tests/consumer/app_c/main.c" $(pkg-config --cflags --libs zenfold-headless) \
    -o "$work/probe_c"
"$work/probe_c"
readelf -d "$work/probe_c" | grep -q 'NEEDED.*\[libzenfold-headless.so.0\]' ||
    fail "probe_c: no libzenfold-headless.so.0"
c++ -std=c++20 "$source/tests/consumer/app/main.cpp" $(pkg-config --cflags --libs zenfold-headless) \
    -o "$work/probe_cxx"
"$work/probe_cxx"
cc -std=c99 "$source/examples/c_tour.c" $(pkg-config --cflags --libs zenfold) -o "$work/tour_c"
readelf -d "$work/tour_c" | grep -q 'NEEDED.*\[libzenfold.so.0\]' || fail "tour_c: no libzenfold.so.0"
# CMake finds the package by its prefix and what the archives need where
# the system keeps it, as on a machine with the packages installed.
cmake_() { env -u PKG_CONFIG_LIBDIR -u PKG_CONFIG_SYSROOT_DIR cmake "$@"; }
for form in shared static; do
    cmake_ -S "$source/tests/consumer/app" -B "$work/app_$form" -DCMAKE_PREFIX_PATH="$root/usr" \
        -DZENFOLD_FORM=$form >/dev/null
    # The linker names every file it reads: the archive's dependencies.
    cmake_ -S "$source/tests/consumer/app_c" -B "$work/app_c_$form" -DCMAKE_PREFIX_PATH="$root/usr" \
        -DZENFOLD_FORM=$form -DZENFOLD_EXAMPLE="$source/examples/c_tour.c" \
        -DCMAKE_EXE_LINKER_FLAGS=-Wl,--trace >/dev/null
    for app in app app_c; do
        cmake --build "$work/${app}_$form" >"$work/${app}_$form.log" 2>&1 ||
            fail "$app ($form) does not build: $(tail -5 "$work/${app}_$form.log")"
    done
    "$work/app_$form/consumer"
    "$work/app_c_$form/c_consumer"
done
# Every development file the archive linked comes from a package that
# libzenfold-dev depends on, or with the compiler.
grep -o -E '/[^ ()]*/lib[^ /()]*\.(so|a)([ )]|$)' "$work/app_c_static.log" | sed 's/[ )]$//' |
    grep -v "^$root/" |
    sort -u | while read -r file; do
    # By its folder's real path: /lib is a link to /usr/lib.
    file=$(realpath "$(dirname "$file")")/$(basename "$file")
    owner=$(dpkg -S "$file" 2>/dev/null | sed -n '1s/:.*//p')
    case $owner in
    libc6-dev | libgcc-*-dev | libstdc++-*-dev) continue ;;
    "") fail "no package holds $file, which the archive linked" ;;
    esac
    depends "$dev" "$owner"
done

# The guide's build lines, as they stand, on its own first program.
awk '/^```c$/ && !c { c = 1; on = 1; next } /^```cpp$/ && !p { p = 1; on = 2; next }
    /^```/ { on = 0 } on == 1 { print > "'"$work"'/first.c" } on == 2 { print > "'"$work"'/first.cpp" }' \
    "$source/docs/guide.md"
awk '/^## / { building = ($0 == "## Building it") } building && /^```sh$/ { on = 1; next }
    /^```/ { on = 0 } on && /^(cc|c\+\+) / { print }' "$source/docs/guide.md" >"$work/guide.sh"
[ -s "$work/guide.sh" ] || fail "the guide has no build lines"
(cd "$work" && sh -e guide.sh) || fail "the guide's build lines fail: $(cat "$work/guide.sh")"
mkdir "$work/guide_cmake"
cp "$work/first.c" "$work/first.cpp" "$work/guide_cmake/"
awk '/^## / { building = ($0 == "## Building it") } building && /^```cmake$/ { on = 1; next }
    /^```/ { on = 0 } on { print }' "$source/docs/guide.md" >"$work/guide_cmake/CMakeLists.txt"
[ -s "$work/guide_cmake/CMakeLists.txt" ] || fail "the guide has no CMake lines"
{ cmake_ -S "$work/guide_cmake" -B "$work/guide_cmake/build" -DCMAKE_PREFIX_PATH="$root/usr" &&
    cmake --build "$work/guide_cmake/build"; } >"$work/guide_cmake.log" 2>&1 ||
    fail "the guide's CMake lines fail: $(tail -5 "$work/guide_cmake.log")"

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

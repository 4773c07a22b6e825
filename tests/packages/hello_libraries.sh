#!/bin/sh
# shellcheck disable=SC2046 # pkg-config's flags are meant to be split into words
# A hello-window program built with the plain `pkg-config --libs zenfold`
# line against the installed runtime loads the C++ runtime, the C and
# maths libraries and curses, and nothing else: no cairo, fontconfig,
# freetype, libpng, qpdf, libsndfile or SDL (those load, if ever, when a
# program first prints a PDF, records a WAV or sounds the speaker). Both
# what the program needs (ldd) and what the loader really loads when it
# opens a window in a terminal (LD_DEBUG=libs) are checked.
#   hello_libraries.sh <build dir> <source dir>
set -eu
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null
libdir=$(cd "$prefix" && find . -name 'libzenfold.so.0' -printf '%h\n')
libdir=$prefix/${libdir#./}
export PKG_CONFIG_PATH="$libdir/pkgconfig"

cat >"$work/hello.c" <<'C'
#include <zenfold/c.h>

int main(void) {
    int w = zf_wopen(5, 10, 9, 40, 1);
    zf_wputs(w, "Hello, window");
    zf_wclose(w);
    return 0;
}
C
cc -std=c99 "$work/hello.c" $(pkg-config --cflags --libs zenfold) -o "$work/hello"

# The names a library may have: the runtime, the C++ runtime and its
# support, libc and libm, the loader, and curses (ncursesw, tinfo).
allowed='^(linux-vdso[^ ]*|linux-gate[^ ]*|ld-linux[^ ]*|libzenfold\.so\.0|libstdc\+\+\.so\.6|libgcc_s\.so\.1|libc\.so\.6|libm\.so\.6|libncursesw\.so\.6|libtinfo\.so\.6)$'
status=0
LD_LIBRARY_PATH="$libdir" ldd "$work/hello" | awk '{ print $1 }' | sed 's|.*/||' |
    sort -u >"$work/needed"
if grep -v -E "$allowed" "$work/needed" >"$work/stray"; then
    echo "hello (ldd) needs more than the runtime and curses:" >&2
    sed 's/^/  /' "$work/stray" >&2
    status=1
fi

# Run in a pseudo-terminal, so that the terminal host opens and draws.
LD_DEBUG=libs LD_DEBUG_OUTPUT="$work/loaded" LD_LIBRARY_PATH="$libdir" TERM=xterm \
    script -q -e -c "$work/hello" /dev/null >/dev/null </dev/null ||
    { echo "hello did not run in a pseudo-terminal" >&2; status=1; }
cat "$work/loaded".* | sed -n 's/.*calling init: \(.*\)/\1/p' | sed 's|.*/||' | sort -u \
    >"$work/started"
[ -s "$work/started" ] || { echo "LD_DEBUG showed no library started" >&2; status=1; }
if grep -v -E "$allowed" "$work/started" >"$work/stray"; then
    echo "hello (LD_DEBUG=libs) loads more than the runtime and curses:" >&2
    sed 's/^/  /' "$work/stray" >&2
    status=1
fi
exit $status

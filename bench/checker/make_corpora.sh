#!/usr/bin/env bash
# Builds the checker benchmark's three corpora of real C, each one file of
# exactly `size` bytes (default 200000000), in <dir>:
#   kernel.c   the kernel's kernel/, fs/ and net/ sources (linux-source-6.1)
#   libc.c     the C library's sources and headers (glibc-source)
#   headers.c  /usr/include's headers and the C files under /usr/share
# A corpus shorter than `size` is repeated until it is long enough. The two
# source packages are fetched with apt-get download into <dir>/debs the
# first time. Files that exist at the right size are kept.
#   make_corpora.sh <dir> [size]
set -euo pipefail

if [[ $# -lt 1 ]]; then
    echo "usage: $0 <dir> [size]" >&2
    exit 2
fi
dir=$1
size=${2:-200000000}
mkdir -p "$dir/debs"

ready() { [[ -f $1 && $(stat -c %s "$1") -eq $size ]]; }

# The newest .deb of package $1 in <dir>/debs, fetched if there is none.
deb_of() {
    local found
    found=$(ls "$dir/debs/$1"_*.deb 2>/dev/null | tail -n 1 || true)
    if [[ -z $found ]]; then
        if ! (cd "$dir/debs" && apt-get download "$1" >&2); then
            echo "make_corpora.sh: cannot download $1 (run apt-get update first)" >&2
            exit 1
        fi
        found=$(ls "$dir/debs/$1"_*.deb | tail -n 1)
    fi
    echo "$found"
}

# Stretches the file $1 to exactly `size` bytes by repeating it.
fill() {
    local once=$1.once
    mv "$1" "$once"
    if [[ ! -s $once ]]; then
        echo "make_corpora.sh: no C text for $1" >&2
        exit 1
    fi
    : >"$1"
    while [[ $(stat -c %s "$1") -lt $size ]]; do cat "$once" >>"$1"; done
    truncate -s "$size" "$1"
    rm -f "$once"
}

# The C files of the source tarball inside package $1 (at path $2 in the
# package), whose members match the patterns that follow, in archive order.
from_package() {
    local deb
    deb=$(deb_of "$1")
    local tarball=$2
    shift 2
    dpkg-deb --fsys-tarfile "$deb" | tar -xOf - --wildcards "$tarball" | xz -dc |
        tar -xOf - --wildcards "$@"
}

kernel=$dir/kernel.c
if ! ready "$kernel"; then
    echo "make_corpora.sh: building $kernel" >&2
    from_package linux-source-6.1 ./usr/src/linux-source-6.1.tar.xz \
        'linux-source-6.1/kernel/*.[ch]' 'linux-source-6.1/fs/*.[ch]' \
        'linux-source-6.1/net/*.[ch]' >"$kernel"
    fill "$kernel"
fi

libc=$dir/libc.c
if ! ready "$libc"; then
    echo "make_corpora.sh: building $libc" >&2
    from_package glibc-source './usr/src/glibc/glibc-*.tar.xz' '*.[ch]' >"$libc"
    fill "$libc"
fi

headers=$dir/headers.c
if ! ready "$headers"; then
    echo "make_corpora.sh: building $headers" >&2
    { find /usr/include -type f -name '*.h'; find /usr/share -type f -name '*.c'; } 2>/dev/null |
        LC_ALL=C sort | xargs -d '\n' cat >"$headers"
    fill "$headers"
fi

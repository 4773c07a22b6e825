#!/bin/sh
# Installs the manual's part of the build into a scratch prefix and checks
# what `man` will find there: every routine of <zenfold/c.h> as
# share/man/man3/zf_NAME.3, a page or a link to its page, the four
# programs in man1 and the overview in man7, and every link resolving to a
# page mandoc reads.
# Usage: check_install.sh BUILD_DIR SOURCE_DIR
set -eu
build=$1
src=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake -DCMAKE_INSTALL_PREFIX="$prefix" -P "$build/docs/cmake_install.cmake" >/dev/null
man=$prefix/share/man
status=0
missing() {
    echo "not installed: $1"
    status=1
}
grep -v '^ *\(/\*\|\*\)' "$src/include/zenfold/c.h" | grep -o 'zf_[a-z0-9_]*(' | tr -d '(' |
    sort -u >"$prefix/routines"
while read -r name; do
    [ -f "$man/man3/$name.3" ] || missing "man3/$name.3"
done <"$prefix/routines"
for page in zfkdemo.1 zfkorder.1 tolven.1 grent.1; do
    [ -f "$man/man1/$page" ] || missing "man1/$page"
done
[ -f "$man/man7/zenfold.7" ] || missing "man7/zenfold.7"
for link in "$man"/man*/*; do
    if [ -L "$link" ]; then
        # Relative to its own folder, so the tree can move as a package does.
        case $(readlink "$link") in
        */*)
            echo "link with a directory in it: $link"
            status=1
            ;;
        esac
    fi
    mandoc -T ascii "$link" >/dev/null 2>&1 || {
        echo "does not read: $link"
        status=1
    }
done
[ $status -eq 0 ] && echo "manual install: $(find "$man" -type f | wc -l) pages, $(find "$man" -type l | wc -l) links"
exit $status

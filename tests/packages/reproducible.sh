#!/bin/sh
# Builds the Debian packages twice, each from a clone of the committed tree
# at a path of its own, with a different umask, time zone and locale, and
# compares the .deb files byte for byte. A difference is named, with
# diffoscope's account of it where diffoscope is installed.
#   reproducible.sh <source folder>
set -eu
source=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
    echo "reproducible: $*" >&2
    exit 1
}
if ! git -C "$source" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    echo "reproducible: $source is no git checkout, the check is left out" >&2
    exit 0
fi
git clone -q "$source" "$work/first"
git clone -q "$source" "$work/second/a/longer/path"
(cd "$work/first" && umask 022 && TZ=UTC LC_ALL=C tools/packages >/dev/null) ||
    fail "the first build failed"
(cd "$work/second/a/longer/path" && umask 002 && TZ=Pacific/Kiritimati LC_ALL=C.UTF-8 \
    tools/packages >/dev/null) || fail "the second build failed"
first=$work/first/build/packages
second=$work/second/a/longer/path/build/packages
different=""
for deb in "$first"/*.deb; do
    name=$(basename "$deb")
    [ -f "$second/$name" ] || fail "the second build made no $name"
    cmp -s "$deb" "$second/$name" || different="$different $name"
done
[ "$(ls "$second"/*.deb | wc -l)" -eq "$(ls "$first"/*.deb | wc -l)" ] ||
    fail "the builds made different packages: $(cd "$first" && ls ./*.deb) / $(cd "$second" && ls ./*.deb)"
if [ -n "$different" ]; then
    if command -v diffoscope >/dev/null; then
        for name in $different; do
            diffoscope "$first/$name" "$second/$name" >&2 || true
        done
    fi
    fail "two builds differ in$different"
fi
echo "reproducible: two builds gave the same $(ls "$first"/*.deb | wc -l) packages"

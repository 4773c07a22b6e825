#!/bin/sh
# The HTML copy in docs/manual/ is the pages as they stand: rendered again
# into a scratch folder, it must be the same, file for file.
# Usage: check_html.sh SOURCE_DIR
set -eu
src=$1
fresh=$(mktemp -d)
trap 'rm -rf "$fresh"' EXIT
sh "$src/docs/man/html.sh" mandoc "$src/docs/man" "$fresh"
if ! diff -r "$src/docs/manual" "$fresh" >"$fresh.diff" 2>&1; then
    head -n 40 "$fresh.diff"
    rm -f "$fresh.diff"
    echo "docs/manual/ is not the pages as they stand:" \
        "cmake --build build --target manual_html, and commit it"
    exit 1
fi
rm -f "$fresh.diff"
echo "manual html: docs/manual/ matches the pages"

#!/bin/sh
# Lints every page of the manual with mandoc: any warning or worse fails.
# Usage: lint.sh SOURCE_DIR
set -eu
man=${1:-.}/docs/man
out=$(mandoc -T lint -W warning "$man"/*.[137] 2>&1) || true
if [ -n "$out" ]; then
    echo "$out"
    exit 1
fi
echo "manual lint: $(ls "$man"/*.[137] | wc -l) pages, no warnings"

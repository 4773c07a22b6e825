#!/bin/sh
# Lints every page of the manual with mandoc, where any warning or worse
# fails, and reads each at 80 columns: no line of the page as a terminal
# shows it may be wider (a code line of an example, typically).
# Usage: lint.sh SOURCE_DIR
set -eu
man=${1:-.}/docs/man
out=$(mandoc -T lint -W warning "$man"/*.[137] 2>&1) || true
status=0
if [ -n "$out" ]; then
    echo "$out"
    status=1
fi
for page in "$man"/*.[137]; do
    # The terminal form, its overstrikes for bold and underline taken out.
    wide=$(mandoc -T ascii -O width=80 "$page" | sed 's/.\x08//g' | awk 'length($0) > 80')
    if [ -n "$wide" ]; then
        echo "$page: lines wider than 80 columns:"
        echo "$wide"
        status=1
    fi
done
[ $status -eq 0 ] && echo "manual lint: $(ls "$man"/*.[137] | wc -l) pages, no warnings, 80 columns"
exit $status

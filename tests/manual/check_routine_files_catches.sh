#!/bin/sh
# check_routine_files.sh against a copy of the tree with one file of five
# routines taken away: each gap must be reported, naming the routine and
# the file, and the check must fail.
# Usage: check_routine_files_catches.sh SOURCE_DIR
set -eu
src=${1:-.}
here=$(dirname "$0")
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
mkdir -p "$copy/include" "$copy/lib" "$copy/docs" "$copy/tests"
cp -R "$src/include/zenfold" "$copy/include/"
cp -R "$src/lib/capi" "$copy/lib/"
cp -R "$src/docs/man" "$copy/docs/"
cp -R "$src/tests/lib_fuzz" "$copy/tests/"

# File, the line to take out, and what the report must then say.
while IFS='|' read -r file line expect; do
    if ! grep -qxF "$line" "$copy/$file"; then
        echo "$file no longer has the line: $line"
        exit 1
    fi
    grep -vxF "$line" "$copy/$file" >"$copy/edited" || true
    mv "$copy/edited" "$copy/$file"
    echo "$expect" >>"$copy/expected"
done <<'EOF'
include/zenfold/screen.h|int wcols(int w);|zf_wcols: include/zenfold/*.h declares no zf::wcols
lib/capi/screen_c.cpp|int zf_wrows(int w) {|zf_wrows: lib/capi/*.cpp defines no zf_wrows
include/zenfold/compat.h|#define wopen zf_wopen|zf_wopen: include/zenfold/compat.h has no
docs/man/zf_delay.3|.Nm zf_timer ,|zf_timer: no page in docs/man/ has
tests/lib_fuzz/service_calls.cpp|    {"leapyear", false, [](CallInput& in, Session&) { zf_leapyear(in.number()); }},|zf_leapyear: tests/lib_fuzz/*_calls.cpp has no
EOF

status=0
if out=$(sh "$here/check_routine_files.sh" "$copy"); then
    echo "check_routine_files.sh passed a tree with five gaps"
    status=1
fi
while read -r expect; do
    echo "$out" | grep -qF "$expect" || {
        echo "not reported: $expect"
        status=1
    }
done <"$copy/expected"
[ $status -eq 0 ] && echo "routine files check: all five gaps reported"
exit $status

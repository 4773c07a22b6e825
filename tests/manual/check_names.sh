#!/bin/sh
# Holds the manual to the headers: every routine of <zenfold/c.h> is named
# on a page (.Nm), every C++ routine of namespace zf appears as zf::name,
# and a page names (.Nm, .Fn, zf::) only routines that exist. Cross
# references to the library's own pages point at pages that exist.
# Usage: check_names.sh SOURCE_DIR
set -eu
src=${1:-.}
man=$src/docs/man
inc=$src/include/zenfold
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# Declarations only: comment lines start with "/*", " *" or "//".
grep -h -v '^ *\(/\*\|\*\|//\)' "$inc/c.h" "$inc/version.h.in" | grep -o 'zf_[a-z0-9_]*(' | tr -d '(' | sort -u >"$tmp/c"
for h in "$inc"/*.h; do
    case $h in */c.h | */compat.h | */maker.h | */zenfold.h) continue ;; esac
    grep '^[a-z].*[a-z0-9_]*(' "$h" | grep -v '^ *//' |
        sed 's/(.*//; s/.*[ *]//' >>"$tmp/cxx.raw"
done
# The version header is generated from its .in; its C++ routine is the
# one without the zf_ prefix.
grep '^[a-z].*[a-z0-9_]*(' "$inc/version.h.in" | sed 's/(.*//; s/.*[ *]//' | grep -v '^zf_' \
    >>"$tmp/cxx.raw"
grep -v "^$" "$tmp/cxx.raw" | sort -u >"$tmp/cxx"
grep -v '^ *\(/\*\|\*\)' "$inc/pc/headless_c.h" | grep -o 'pc_headless_[a-z_]*(' | tr -d '(' |
    sort -u >"$tmp/headless"

# The old compilers' routines, declared by the headers of zenfold/dos
# (not the headers' own static start-up).
grep -h -v '^ *\(/\*\|\*\|//\)' "$inc"/dos/*.h "$inc"/dos/sys/*.h | grep -v 'static' | grep -o 'zfdos_[a-z0-9_]*(' |
    tr -d '(' |
    sort -u >"$tmp/dos"

pages=$(ls "$man"/*.[137])
# What the pages name as their own routines, and what they mention.
awk 'FNR == 1 { on = 1 } /^\.Nd / { on = 0 } on && /^\.Nm / { for (i = 2; i <= NF; ++i) print $i }' $pages | tr -d ',' |
    grep '^zf_' | sort -u >"$tmp/named"
awk 'FNR == 1 { on = 1 } /^\.Nd / { on = 0 } on && /^\.Nm / { for (i = 2; i <= NF; ++i) print $i }' $pages | tr -d ',' |
    grep '^zfdos_' | sort -u >"$tmp/dos_named"
grep -ho 'zf_[A-Za-z0-9][A-Za-z0-9_]*' $pages | sort -u >"$tmp/mentioned"
grep -ho 'zf::[A-Za-z0-9_]*' $pages | sed 's/zf:://' | sort -u >"$tmp/cxx_mentioned"
grep -ho 'pc_headless_[a-z][a-z_]*' $pages | sort -u >"$tmp/headless_mentioned"

status=0
report() {
    if [ -s "$2" ]; then
        echo "$1:"
        sed 's/^/    /' "$2"
        status=1
    fi
}
comm -23 "$tmp/c" "$tmp/named" >"$tmp/out"
report "routines of zenfold/c.h with no page naming them" "$tmp/out"
comm -23 "$tmp/dos" "$tmp/dos_named" >"$tmp/out"
report "routines of zenfold/dos with no page naming them" "$tmp/out"
comm -13 "$tmp/dos" "$tmp/dos_named" >"$tmp/out"
report "zfdos_ names on the pages that zenfold/dos does not declare" "$tmp/out"
comm -23 "$tmp/cxx" "$tmp/cxx_mentioned" >"$tmp/out"
report "C++ routines of namespace zf that no page names as zf::NAME" "$tmp/out"
# zf_FindData and zf_IdleFunction are the two types of the C header; the
# pages' own names (zf_video) are not routines.
for page in $pages; do basename "$page" | sed 's/\.[137]$//'; done >"$tmp/page_names"
comm -13 "$tmp/c" "$tmp/mentioned" | grep -v '^zf_\(FindData\|IdleFunction\)$' |
    grep -vxF -f "$tmp/page_names" >"$tmp/out" || true
report "zf_ names on the pages that zenfold/c.h does not declare" "$tmp/out"
comm -13 "$tmp/cxx" "$tmp/cxx_mentioned" | grep -v '^\(FindData\|IdleFunction\|maker\)$' \
    >"$tmp/out" || true
report "zf:: names on the pages that the C++ headers do not declare" "$tmp/out"
comm -13 "$tmp/headless" "$tmp/headless_mentioned" >"$tmp/out"
report "pc_headless_ names on the pages that zenfold/pc/headless_c.h does not declare" "$tmp/out"

# .Xr to a page of this manual (zf_*, zenfold*, the programs) that is not there.
for page in $pages; do
    awk '/^\.Xr / { print $2 "." $3 }' "$page"
done | sort -u | grep '^\(zf_\|zenfold\|zfkdemo\.\|zfkorder\.\|tolven\.\|grent\.\)' |
    while read -r ref; do
        [ -f "$man/$ref" ] || echo "$ref"
    done >"$tmp/out"
report "cross references to pages that do not exist" "$tmp/out"

# zenfold(7)'s ROUTINES index lists every routine of section 3 with its
# page, and no other.
for page in "$man"/*.3; do
    file=$(basename "$page" .3)
    sed -n '/^\.Nd /q; s/^\.Nm \([^ ]*\).*/\1/p' "$page" | sed "s/\$/ $file/"
done | sort >"$tmp/index_want"
sed -n '/^\.Sh ROUTINES/,/^\.El/ s/^\.It Fn \([^ ]*\) Ta Xr \([^ ]*\) 3$/\1 \2/p' \
    "$man/zenfold.7" | sort >"$tmp/index_has"
diff "$tmp/index_want" "$tmp/index_has" | sed -n 's/^</missing:/p; s/^>/wrong:/p' >"$tmp/out" || true
report "zenfold(7)'s ROUTINES index against the pages (missing: what to add, wrong: what to take out)" \
    "$tmp/out"

[ $status -eq 0 ] && echo "manual names: $(wc -l <"$tmp/c") C routines, $(wc -l <"$tmp/cxx") C++ routines, $(wc -l <"$tmp/dos") old-compiler routines, all on their pages"
exit $status

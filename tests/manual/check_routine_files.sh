#!/bin/sh
# Holds every routine of <zenfold/c.h> (and of a generated header's .in) to
# the files a routine is made of: its C++ declaration in a public header
# (zf::, or pc:: for a console routine), its C wrapper in lib/capi, its bare
# name in compat.h, a man page that names it, and its entry in the library
# fuzzer's table. A routine that needs no such file is listed below with
# the reason, and a listing that no longer applies fails as well.
# Usage: check_routine_files.sh SOURCE_DIR
set -eu
src=${1:-.}
inc=$src/include/zenfold
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# Routine (without zf_), the file it goes without, and why.
cat >"$tmp/excused" <<'EOF'
findname cxx zf::FindData's member name() is its C++ form
findname capi static inline in c.h: there is no call to wrap
findname fuzz it reads the block that the fuzzer's dirfirst and dirnext calls check
vwprintf cxx C only: C++ formats with vsnprintf and writes with zf::wputs
vlprintf cxx C only: C++ formats with vsnprintf and prints with zf::lputs
version compat a macro named version would rename every identifier of that name
shiftstate cxx pc::shift_state in zenfold/pc/console.h is its C++ form
shiftstate compat a name of this library's own, with no older bare form to keep
EOF

# The C routines: c.h's and those of the headers the build generates from
# a .in (the version's). Declarations only: comment lines start with "/*",
# " *" or "//".
for h in "$inc/c.h" "$inc"/*.h.in; do
    [ -f "$h" ] || continue
    grep -v '^ *\(/\*\|\*\|//\)' "$h" | grep -o 'zf_[a-z0-9_]*(' | tr -d '(' | sed 's/^zf_//'
done | sort -u >"$tmp/routines"

# What each kind of file provides, one routine name (without zf_) a line.
# The C++ forms are in namespace zf, and the console routines' in pc.
: >"$tmp/cxx"
for h in "$inc"/*.h "$inc"/*.h.in "$inc/pc/console.h"; do
    case $h in */c.h | */compat.h | */maker.h) continue ;; esac
    [ -f "$h" ] || continue
    grep -v '^ *\(/\*\|\*\|//\)' "$h" | grep -o '[ *][a-z_][a-z0-9_]*(' | tr -d ' *(' >>"$tmp/cxx"
done
grep -h '^[a-z].*[ *]zf_[a-z0-9_]*(.*[^;]$' "$src"/lib/capi/*.cpp |
    sed 's/(.*//; s/.*[ *]zf_//' >"$tmp/capi"
sed -n 's/^#define \([a-z0-9_]*\) zf_\1$/\1/p' "$inc/compat.h" >"$tmp/compat"
sed -n 's/^\.Nm zf_\([a-z0-9_]*\)\( ,\)\{0,1\}$/\1/p' "$src"/docs/man/*.3 >"$tmp/page"
grep -ho '{"[a-z0-9_]*",' "$src"/tests/lib_fuzz/*_calls.cpp | tr -d '{",' >"$tmp/fuzz"

# Where each kind is, and what its absence means, for the report.
where() {
    case $1 in
    cxx) echo "include/zenfold/*.h declares no zf::$2 (the C++ routine; pc:: in pc/console.h)" ;;
    capi) echo "lib/capi/*.cpp defines no zf_$2 (the C wrapper)" ;;
    compat) echo "include/zenfold/compat.h has no '#define $2 zf_$2' (the bare name)" ;;
    page) echo "no page in docs/man/ has '.Nm zf_$2' in its NAME section" ;;
    fuzz) echo "tests/lib_fuzz/*_calls.cpp has no {\"$2\", ...} call (the fuzzer's table)" ;;
    esac
}

status=0
while read -r name; do
    for part in cxx capi compat page fuzz; do
        grep -qx "$name" "$tmp/$part" && continue
        grep -q "^$name $part " "$tmp/excused" && continue
        echo "zf_$name: $(where $part "$name")"
        status=1
    done
done <"$tmp/routines"

# A listing for a routine that is gone, or that has the file after all.
while read -r name part why; do
    if ! grep -qx "$name" "$tmp/routines"; then
        echo "check_routine_files.sh excuses zf_$name ($part), which c.h no longer declares"
        status=1
    elif [ ! -f "$tmp/$part" ]; then
        echo "check_routine_files.sh excuses zf_$name from '$part', which is no kind of file"
        status=1
    elif grep -qx "$name" "$tmp/$part"; then
        echo "check_routine_files.sh excuses zf_$name ($part: $why), but the file is there now"
        status=1
    fi
done <"$tmp/excused"

[ $status -eq 0 ] && echo "routine files: $(wc -l <"$tmp/routines") routines of c.h, each with its C++ form, wrapper, bare name, page and fuzzer call"
exit $status

#!/bin/sh
# Renders every page to HTML: MANDOC PAGES_DIR OUTPUT_DIR. Each page is
# NAME.SECTION.html, cross references between the pages are links, and
# index.html lists them by section.
set -eu
mandoc=$1
src=$2
out=$3
mkdir -p "$out"
rm -f "$out"/*.html
cp "$src/style.css" "$out/style.css"
for page in "$src"/*.[137]; do
    file=$(basename "$page")
    "$mandoc" -T html -O style=style.css,man=%N.%S.html "$page" >"$out/$file.html"
done
{
    echo '<!DOCTYPE html>'
    echo '<html><head><meta charset="utf-8"><title>The Zenfold manual</title>'
    echo '<link rel="stylesheet" href="style.css"></head><body>'
    echo '<h1>The Zenfold manual</h1>'
    for s in 7 1 3; do
        case $s in
            7) echo '<h2>Overview</h2>' ;;
            1) echo '<h2>Programs (section 1)</h2>' ;;
            3) echo '<h2>Library routines (section 3)</h2>' ;;
        esac
        echo '<dl>'
        for page in "$src"/*."$s"; do
            file=$(basename "$page")
            title=${file%.*}
            what=$(sed -n 's/^\.Nd //p' "$page")
            # The page's own names, the first few when it has many.
            names=$(sed -n '/^\.Nd /q; s/^\.Nm \([^ ]*\).*/\1/p' "$page")
            count=$(echo "$names" | wc -l)
            names=$(echo "$names" | head -n 10 | paste -sd, - | sed 's/,/, /g')
            [ "$count" -gt 10 ] && names="$names, ... ($count names)"
            echo "<dt><a href=\"$file.html\">$title($s)</a></dt><dd>$names: $what</dd>"
        done
        echo '</dl>'
    done
    echo '<p>The guide to a first program: <a href="../guide.md">docs/guide.md</a>.</p>'
    echo '</body></html>'
} >"$out/index.html"

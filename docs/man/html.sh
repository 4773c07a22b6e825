#!/bin/sh
# Renders every page to HTML: MANDOC PAGES_DIR OUTPUT_DIR. Each page is
# NAME.SECTION.html, cross references between the pages are links (to
# pages the manual has: html_links.awk), index.html lists them by section
# and every routine by the page it is on, and guide.html is the guide.
set -eu
mandoc=$1
src=$2
out=$3
mkdir -p "$out"
rm -f "$out"/*.html
cp "$src/style.css" "$out/style.css"
for page in "$src"/*.[137]; do
    file=$(basename "$page")
    "$mandoc" -T html -O style=style.css,man=%N.%S.html "$page" >"$out/$file.html.raw"
done
# Every routine and the page that describes it, and whether the page has
# an anchor for it: "name file 0|1", by name.
routines=$out/routines.txt
for page in "$src"/*.[137]; do
    file=$(basename "$page").html
    for name in $(sed -n '/^\.Nd /q; s/^\.Nm \([^ ]*\).*/\1/p' "$page"); do
        has=0
        grep -q "id=\"$name\"" "$out/$file.raw" 2>/dev/null && has=1
        echo "$name $file $has"
    done
done | sort >"$routines"
for raw in "$out"/*.raw; do
    file=$(basename "$raw" .raw)
    awk -v page="$file" -f "$src/html_links.awk" "$routines" "$raw" >"$out/$file"
    rm -f "$raw"
done
awk -f "$src/guide_html.awk" "$src/../guide.md" >"$out/guide.html"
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
    echo '<h2>Routines</h2>'
    echo '<p>Each routine and the page that describes it.</p>'
    echo '<dl class="routines">'
    while read -r name file has; do
        fragment=
        [ "$has" = 1 ] && fragment="#$name"
        echo "<dt><code>$name</code></dt><dd><a href=\"$file$fragment\">${file%.html}</a></dd>"
    done <"$routines"
    echo '</dl>'
    echo '<p>The guide to a first program: <a href="guide.html">A first Zenfold program</a>.</p>'
    echo '</body></html>'
} >"$out/index.html"
rm -f "$routines"

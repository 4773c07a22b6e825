#!/bin/sh
# Every link of the HTML manual resolves: the file is there, and so is the
# anchor a link names; every page links back to the index.
# Usage: check_links.sh MANUAL_DIR
set -eu
dir=$1
status=0
for html in "$dir"/*.html; do
    page=$(basename "$html")
    [ "$page" = index.html ] || grep -q 'href="index.html"' "$html" || {
        echo "$page: no link back to the index"
        status=1
    }
    for href in $(grep -o 'href="[^"]*"' "$html" | sed 's/^href="//; s/"$//' | sort -u); do
        case $href in http://* | https://* | mailto:*) continue ;; esac
        file=${href%%#*}
        [ -n "$file" ] || file=$page
        if [ ! -f "$dir/$file" ]; then
            echo "$page: $href: no such page"
            status=1
            continue
        fi
        case $href in
            *#*)
                id=${href#*#}
                grep -q "id=\"$id\"" "$dir/$file" || {
                    echo "$page: $href: no such anchor"
                    status=1
                }
                ;;
        esac
    done
done
[ "$status" = 0 ] && echo "manual html: every link resolves"
exit "$status"

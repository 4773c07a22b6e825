# The links of one rendered page: awk -v page=NAME.S.html -f html_links.awk
# ROUTINES PAGE_HTML, where ROUTINES lines are "name file has-anchor".
# A reference to a page the manual does not have (the C library's, other
# programs') is text, not a dead link; a routine named in running text
# links to the page that describes it; every page links back to the index.
FNR == NR {
    where[$1] = $2
    anchor[$1] = $3
    pages[$2] = 1
    next
}
function target(name) {
    return where[name] (anchor[name] ? "#" name : "")
}
# Rewrites each match of `re` in `s` through fix(), kind by kind.
function each(s, re, kind, out, m) {
    out = ""
    while (match(s, re)) {
        m = substr(s, RSTART, RLENGTH)
        out = out substr(s, 1, RSTART - 1) fix(kind, m, substr(s, 1, RSTART - 1))
        s = substr(s, RSTART + RLENGTH)
    }
    return out s
}
function fix(kind, m, before, href, text, name) {
    if (kind == "xr") {
        href = m
        sub(/^<a class="Xr" href="/, "", href)
        sub(/".*/, "", href)
        if (href in pages) return m
        text = m
        sub(/^<a[^>]*>/, "", text)
        sub(/<\/a>$/, "", text)
        return "<span class=\"Xr\">" text "</span>"
    }
    name = m
    sub(/^.*<code class="Fn"[^>]*>/, "", name)
    sub(/<\/code>.*$/, "", name)
    if (!(name in where) || where[name] == page) return m
    if (kind == "permalink")
        return "<a class=\"Xr\" href=\"" target(name) "\"><code class=\"Fn\">" name "</code></a>"
    # A bare mention; one inside a link already is left.
    if (before ~ />$/) return m
    return "<a class=\"Xr\" href=\"" target(name) "\">" m "</a>"
}
{
    line = each($0, "<a class=\"Xr\" href=\"[^\"]*\">[^<]*</a>", "xr")
    line = each(line, "<a class=\"permalink\" href=\"#[^\"]*\"><code class=\"Fn\"[^>]*>[^<]*</code></a>",
        "permalink")
    line = each(line, "<code class=\"Fn\">[^<]*</code>", "bare")
    print line
    if (line ~ /^<body>/) print "<p class=\"index\"><a href=\"index.html\">The Zenfold manual</a></p>"
}

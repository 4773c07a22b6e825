# The guide's Markdown as HTML, for the HTML manual: the little Markdown the
# guide uses (headings, paragraphs, fenced code, numbered lists, inline code
# and bold), with no converter to install. HTML comments (the examples'
# marks for the tests) are left out.
function esc(s) {
    gsub(/&/, "\\&amp;", s)
    gsub(/</, "\\&lt;", s)
    gsub(/>/, "\\&gt;", s)
    return s
}
# Inline code and bold in a line of text.
function inline(s, out, i) {
    s = esc(s)
    out = ""
    while ((i = index(s, "`")) > 0) {
        out = out substr(s, 1, i - 1)
        s = substr(s, i + 1)
        i = index(s, "`")
        if (i == 0) {
            out = out "`"
            break
        }
        out = out "<code>" substr(s, 1, i - 1) "</code>"
        s = substr(s, i + 1)
    }
    out = out s
    while (match(out, /\*\*[^*]+\*\*/))
        out = substr(out, 1, RSTART - 1) "<strong>" substr(out, RSTART + 2, RLENGTH - 4) \
            "</strong>" substr(out, RSTART + RLENGTH)
    return out
}
function close_block() {
    if (para != "") print "<p>" para "</p>"
    para = ""
    if (list) print "</li></ol>"
    list = 0
}
BEGIN {
    print "<!DOCTYPE html>"
    print "<html><head><meta charset=\"utf-8\"><title>A first Zenfold program</title>"
    print "<link rel=\"stylesheet\" href=\"style.css\"></head><body>"
    print "<p><a href=\"index.html\">The Zenfold manual</a></p>"
}
code && /^```/ {
    print "</code></pre>"
    code = 0
    next
}
code {
    print esc($0)
    next
}
/^```/ {
    close_block()
    printf "<pre><code>"
    code = 1
    next
}
/^<!--.*-->$/ { next }
/^#+ / {
    close_block()
    n = index($0, " ") - 1
    print "<h" n ">" inline(substr($0, n + 2)) "</h" n ">"
    next
}
/^[0-9]+\. / {
    if (para != "") print "<p>" para "</p>"
    para = ""
    print (list ? "</li><li>" : "<ol><li>") inline(substr($0, index($0, " ") + 1))
    list = 1
    next
}
/^[ \t]*$/ {
    close_block()
    next
}
list && /^   / {
    print inline(substr($0, 4))
    next
}
{
    para = para (para == "" ? "" : "\n") inline($0)
}
END {
    close_block()
    print "</body></html>"
}

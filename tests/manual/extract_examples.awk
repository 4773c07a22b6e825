# Pulls the examples out of the manual pages and the guide.
#
# A page marks each example with a comment line, then the display:
#     .\" zf-example c keys: 13 s80 27
#     .Bd -literal
#     ...
#     .Ed
# and the guide the same way with an HTML comment before a fenced block:
#     <!-- zf-example c++ keys: t=Ada 13 -->
# Each example is written to OUT/NAME.c or OUT/NAME.cpp, and one line
# "NAME LANGUAGE SOURCE KEYS..." to OUT/examples.txt. An unmarked display
# in a page's EXAMPLES section, or an unmarked C or C++ block in the guide,
# is an error: every example of the library's pages is one that is built
# and run.
function fail(msg) {
    printf "%s:%d: %s\n", FILENAME, FNR, msg > "/dev/stderr"
    failed = 1
}
function base(path, b) {
    b = path
    sub(/.*\//, "", b)
    gsub(/[^A-Za-z0-9]/, "_", b)
    return b
}
function start(lang, keys) {
    ++count[FILENAME]
    name = base(FILENAME) "_" count[FILENAME]
    file = out "/" name (lang == "c" ? ".c" : ".cpp")
    printf "" > file
    printf "%s %s %s %s\n", name, lang, FILENAME, keys >> (out "/examples.txt")
    inside = 1
}
function unroff(line) {
    gsub(/\\e/, "\001", line)
    gsub(/\\&/, "", line)
    gsub(/\\\(aq/, "'", line)
    gsub(/\\\(dq/, "\"", line)
    gsub(/\\-/, "-", line)
    gsub(/\001/, "\\", line)
    return line
}
BEGIN {
    printf "" > (out "/examples.txt")
}
FNR == 1 {
    markdown = FILENAME ~ /\.md$/
    section = ""
    pending = ""
    inside = 0
}
# Pages.
!markdown && /^\.Sh / {
    section = $2
}
!markdown && /^\.\\" zf-example / {
    pending = $0
    sub(/^\.\\" zf-example /, "", pending)
    next
}
!markdown && !inside && /^\.Bd -literal/ {
    if (pending != "") {
        lang = pending
        sub(/ .*/, "", lang)
        keys = pending
        sub(/^[^:]*:? */, "", keys)
        if (lang != "c" && lang != "c++") fail("the language is c or c++")
        start(lang, keys)
        pending = ""
    } else if (section == "EXAMPLES" && FILENAME ~ /\.[37]$/) {
        # Section 1 shows shell sessions; the library's pages show programs.
        fail("an example without a zf-example line")
    }
    next
}
!markdown && inside && /^\.Ed/ {
    inside = 0
    close(file)
    next
}
!markdown && inside {
    print unroff($0) >> file
    next
}
# The guide.
markdown && /^<!-- zf-example / {
    pending = $0
    sub(/^<!-- zf-example /, "", pending)
    sub(/ *-->.*/, "", pending)
    next
}
markdown && !inside && /^```/ {
    fence = substr($0, 4)
    if (pending != "") {
        lang = pending
        sub(/ .*/, "", lang)
        keys = pending
        sub(/^[^:]*:? */, "", keys)
        start(lang, keys)
        pending = ""
    } else if (fence == "c" || fence == "cpp" || fence == "c++") {
        fail("a C or C++ block without a zf-example comment")
        skipping = 1
    } else {
        skipping = 1
    }
    next
}
markdown && inside && /^```/ {
    inside = 0
    close(file)
    next
}
markdown && skipping && /^```/ {
    skipping = 0
    next
}
markdown && inside {
    print >> file
    next
}
END {
    if (inside) fail("an example that is never closed")
    exit failed
}

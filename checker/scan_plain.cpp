// The one-character reference scan that the block scan is checked against.
#define TOLVEN_ISA portable

#include "scan_plain.h"

#include "analysis_rules.h"
#include "rules.h"

namespace tolven {

namespace {

// A character stream over bytes in memory, with getc/ungetc's contract.
class ByteStream {
public:
    // Only the span is kept, so the bytes must outlive the stream.
    explicit ByteStream(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
    int get() { return at_ < bytes_.size() ? bytes_[at_++] : kEof; }
    void unget(int ch) {
        // get does not advance at the end of the bytes, so stepping back for kEof would deliver
        // the last byte a second time.
        if (ch != kEof) --at_;
    }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t at_ = 0;
};

// One character inside quoted text; true when it is the closing quote.
bool closes_quote(scanstate& s, int c, int quote) {
    // An even run of backslashes escapes only itself: after two the quote closes the text, after
    // one it does not and falls through to end the run.
    if (c == quote && s.backslashes % 2 == 0) return true;
    if (c == '\\') {
        ++s.backslashes;
    } else {
        // The return ends the run, so its length is saved first in case a newline follows and the
        // pair turns out to be a splice.
        if (c == '\r') s.backslashes_before_cr = s.backslashes;
        s.backslashes = 0;
    }
    return false;
}

void count_ordinary(scanstate& s, int c) {
    switch (c) {
        case '"':
            s.indouble = true;
            // Backslashes are counted only inside quoted text, so a run left over from earlier
            // text must not escape the first quote in this one.
            s.backslashes = 0;
            break;
        case '\'':
            s.insingle = true;
            s.backslashes = 0;
            break;
        case '/':
            // As with "/*", the pair is two adjacent bytes, whatever the
            // first of them closed.
            if (s.line_comments && s.prev1 == '/') s.inlinecomment = true;
            break;
        case '*':
            if (s.prev1 == '/') {
                s.incomment = true;
                s.commentline = s.lineno;
            }
            break;
        case '(':
            ++s.parens;
            ++s.openparens;
            break;
        case ')':
            --s.parens;
            --s.openparens;
            break;
        case '[':
            ++s.brackets;
            ++s.openbrackets;
            break;
        case ']':
            --s.brackets;
            --s.openbrackets;
            break;
        case '{':
            ++s.braces;
            ++s.openbraces;
            break;
        case '}':
            --s.braces;
            --s.openbraces;
            break;
        default:
            break;
    }
}

}  // namespace

void scan_plain(std::span<const std::uint8_t> bytes, scanstate& s, Sink& out) {
    scanstate fresh;
    fresh.set(s.settings());
    s = fresh;
    ByteStream in(bytes);
    do {
        // The history moves for every character, in comments and quoted text too, since the
        // two-byte tests rely on adjacent bytes. Each `continue` below goes to the loop's test, so
        // kEof ends the scan in whatever state it is.
        s.prev3 = s.prev2;
        s.prev2 = s.prev1;
        s.prev1 = s.c;
        s.c = in.get();
        const int c = s.c;

        if (c == '\n') {
            const bool spliced = s.prev1 == '\\' || (s.prev1 == '\r' && s.prev2 == '\\');
            if (s.inlinecomment && !spliced) s.inlinecomment = false;
            const bool quoted = s.insingle || s.indouble;
            if (quoted && s.prev1 == '\\') {
                // With one backslash before the newline the run drops from 1 to 0, and a quote
                // that starts the next line closes the text.
                --s.backslashes;  // a spliced line: the backslash goes with it
            } else if (quoted && s.prev1 == '\r' && s.prev2 == '\\') {
                // The carriage return has already set backslashes to 0, so the run is taken from
                // the saved copy, again less the splicing one.
                s.backslashes = s.backslashes_before_cr - 1;
            } else if (quoted) {
                missing_quote(s, out);
            }
            // Raised only after missing_quote, whose message belongs to the line just ended.
            ++s.lineno;
            continue;
        }
        if (s.indouble) {
            if (closes_quote(s, c, '"')) s.indouble = false;
            continue;
        }
        if (s.incomment) {
            if (c == '/' && s.prev1 == '*') s.incomment = false;
            continue;
        }
        if (s.insingle) {
            if (closes_quote(s, c, '\'')) s.insingle = false;
            continue;
        }
        if (s.inlinecomment) continue;

        count_ordinary(s, c);
        if (!s.analyze) continue;
        // Runs after count_ordinary, so the rules see open counts that already include `c`.
        portable::apply_rules(s, c, s.prev1, s.prev2, s.prev3, out);
        if (s.forlook) {
            // The next character is only peeked at: it is pushed back and comes round again as
            // `c`, to be counted and checked in its turn.
            const int next = in.get();
            portable::settle_for(s, next);
            in.unget(next);
        }
    } while (s.c != kEof);
}

}  // namespace tolven

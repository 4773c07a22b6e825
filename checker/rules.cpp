// The texts of the per-line messages and the counters each diagnostic resets.
#include "rules.h"

#include <cstddef>
#include <string_view>

namespace tolven {

namespace {

// What a diagnostic shows between its two texts.
enum class Shown {
    nothing,
    open_parens,
    open_parens_size,  // the magnitude, for too many )'s
    open_brackets,
    open_brackets_size,
    for_extra_semicolons,  // past the for statement's two
};

// The counter a diagnostic resets.
enum class Resets { nothing, open_parens, open_brackets, open_braces };

// The output is `before`, the number chosen by `shown`, then `after`. With Shown::nothing the
// number is left out and the whole text sits in `before`.
struct Message {
    Diagnostic d;  // only to check the order
    std::string_view before;
    Shown shown;
    std::string_view after;
    Resets resets;
};

using enum Diagnostic;
// diagnose indexes this table by the value of the Diagnostic, so a row must stand at its
// enumerator's position. A row for parentheses or brackets resets the same counter that it shows;
// the two for rows reset nothing and leave forcount as it is.
constexpr Message kMessages[] = {
    {function_start_open_parens, "New function started with ", Shown::open_parens, " ('s open.",
     Resets::open_parens},
    {function_end_open_parens, "Function ended with ", Shown::open_parens, " ('s open.",
     Resets::open_parens},
    {block_start_open_parens, "Block started with ", Shown::open_parens, " ('s open.",
     Resets::open_parens},
    {block_end_open_parens, "Block ended with ", Shown::open_parens, " ('s open.",
     Resets::open_parens},
    {extra_close_parens, "", Shown::open_parens_size, " extra )'s or missing ('s.",
     Resets::open_parens},
    {semicolon_open_parens, "Semicolon with ", Shown::open_parens, " extra ('s or missing )'s.",
     Resets::open_parens},
    {function_start_open_brackets, "New function started with ", Shown::open_brackets, " ['s open.",
     Resets::open_brackets},
    {function_end_open_brackets, "Function ended with ", Shown::open_brackets, " ['s open.",
     Resets::open_brackets},
    {block_start_open_brackets, "Block started with ", Shown::open_brackets, " ['s open.",
     Resets::open_brackets},
    {block_end_open_brackets, "Block ended with ", Shown::open_brackets, " ['s open.",
     Resets::open_brackets},
    {extra_close_brackets, "", Shown::open_brackets_size, " extra ]'s or missing ['s.",
     Resets::open_brackets},
    {semicolon_open_brackets, "Semicolon with ", Shown::open_brackets, " extra ['s or missing ]'s.",
     Resets::open_brackets},
    {extra_close_brace, "An extra } or missing {.", Shown::nothing, "", Resets::open_braces},
    {for_extra_semicolons, "A for statement with ", Shown::for_extra_semicolons, " extra ;'s.",
     Resets::nothing},
    {for_without_two_semicolons, "A for statement without two ;'s.", Shown::nothing, "",
     Resets::nothing},
};

// The loop catches a row out of place; the size test catches rows missing at the end, where the
// remaining ones would still be in order. The last enumerator is named here, so a diagnostic added
// after it must take its place in this line of the check.
constexpr bool in_order() {
    for (std::size_t i = 0; i < std::size(kMessages); ++i) {
        if (static_cast<std::size_t>(kMessages[i].d) != i) return false;
    }
    return std::size(kMessages) == static_cast<std::size_t>(for_without_two_semicolons) + 1;
}
static_assert(in_order(), "kMessages follows the order of Diagnostic");

std::int64_t magnitude(std::int64_t value) {
    return value < 0 ? -value : value;
}

std::int64_t value_shown(const scanstate& s, Shown shown) {
    switch (shown) {
        case Shown::open_parens:
            return s.openparens;
        case Shown::open_parens_size:
            // The count is negative when closers are in excess: openparens at -1 shows as 1.
            return magnitude(s.openparens);
        case Shown::open_brackets:
            return s.openbrackets;
        case Shown::open_brackets_size:
            return magnitude(s.openbrackets);
        case Shown::for_extra_semicolons:
            // The excess over two semicolons is forcount less 3, so forcount runs one ahead of the
            // semicolons it stands for: at 5 the message shows 2 extra.
            return s.forcount - 3;
        case Shown::nothing:
            break;
    }
    return 0;
}

}  // namespace

// Only the open counts are reset here. The file balances keep the imbalance for the summary and
// the error count at the end.
void diagnose(scanstate& s, Diagnostic d, Sink& out) {
    const Message& message = kMessages[static_cast<std::size_t>(d)];
    // The mark must come before the text: a deferred sink records it as the start of the message,
    // so that replay can write the line number with its offset.
    out.put_line_mark(s.lineno);
    out.put(message.before);
    // The number has to be read before the switch below clears its counter, or each resetting
    // message would show 0.
    if (message.shown != Shown::nothing) out.put_number(value_shown(s, message.shown));
    out.put(message.after);
    out.put("\n");

    switch (message.resets) {
        case Resets::open_parens:
            s.openparens = 0;
            break;
        case Resets::open_brackets:
            s.openbrackets = 0;
            break;
        case Resets::open_braces:
            s.openbraces = 0;
            break;
        case Resets::nothing:
            break;
    }
}

// Expects one of insingle and indouble to be set, since anything but insingle is reported as a
// double quote. The caller must raise lineno afterwards, so that the message names the line the
// quote was left open on.
void missing_quote(scanstate& s, Sink& out) {
    out.put_line_mark(s.lineno);
    out.put(s.insingle ? "Missing single quote.  Diagnostics now inaccurate.\n"
                       : "Missing double quote.  Diagnostics now inaccurate.\n");
    s.insingle = false;
    s.indouble = false;
    ++s.quoteerrors;
}

}  // namespace tolven

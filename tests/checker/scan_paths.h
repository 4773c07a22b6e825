#pragma once

// Runs the one-character reference scan and the block scanner over the same
// text, so tests and the fuzzer can hold them to the same result.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "fast_scanner.h"
#include "scan_plain.h"
#include "scan_state.h"
#include "sink.h"

namespace tolven_test {

struct ScanRun {
    std::string messages;
    std::string state;  // every field the report or the rules read, as text
};

inline std::string describe(const tolven::scanstate& s) {
    std::string text;
    auto add = [&](const char* name, std::int64_t value) {
        text += name;
        text += '=';
        text += std::to_string(value);
        text += ' ';
    };
    add("c", s.c);
    add("prev1", s.prev1);
    add("prev2", s.prev2);
    add("prev3", s.prev3);
    add("lineno", s.lineno);
    add("incomment", s.incomment);
    add("commentline", s.commentline);
    add("insingle", s.insingle);
    add("indouble", s.indouble);
    add("parens", s.parens);
    add("brackets", s.brackets);
    add("braces", s.braces);
    add("openparens", s.openparens);
    add("openbrackets", s.openbrackets);
    add("openbraces", s.openbraces);
    add("quoteerrors", s.quoteerrors);
    add("forseen", s.forseen);
    add("forcount", s.forcount);
    return text;
}

inline std::span<const std::uint8_t> bytes_of(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

inline ScanRun run_plain(std::string_view text, bool analyze) {
    tolven::Sink out;
    tolven::scanstate s;
    s.analyze = analyze;
    tolven::scan_plain(bytes_of(text), s, out);
    return {out.text(), describe(s)};
}

// The block scanner with a buffer of `chunk` bytes, fed in pieces of
// `piece` bytes (both at least 1), so that piece and block ends fall
// anywhere.
inline ScanRun run_fast(std::string_view text, bool analyze, tolven::Isa isa, std::size_t chunk,
                        std::size_t piece) {
    tolven::Sink out;
    tolven::FastScanner scanner(analyze, out, isa, chunk);
    for (std::size_t at = 0; at < text.size(); at += piece) {
        scanner.feed(bytes_of(text.substr(at, piece)));
    }
    scanner.finish();
    return {out.text(), describe(scanner.state())};
}

}  // namespace tolven_test

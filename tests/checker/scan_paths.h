#pragma once

// Runs the one-character reference scan and the block scanner over the same
// text, so tests and the fuzzer can hold them to the same result.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>

#include "fast_scanner.h"
#include "parallel_scan.h"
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
    add("inlinecomment", s.inlinecomment);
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

inline ScanRun run_plain(std::string_view text, const tolven::ScanSettings& settings) {
    tolven::Sink out;
    tolven::scanstate s;
    s.set(settings);
    tolven::scan_plain(bytes_of(text), s, out);
    return {out.text(), describe(s)};
}

// The block scanner with a buffer of `chunk` bytes, fed in pieces of
// `piece` bytes (both at least 1), so that piece and block ends fall
// anywhere.
inline ScanRun run_fast(std::string_view text, const tolven::ScanSettings& settings,
                        tolven::Isa isa, std::size_t chunk, std::size_t piece) {
    tolven::Sink out;
    tolven::FastScanner scanner(settings, out, isa, chunk);
    for (std::size_t at = 0; at < text.size(); at += piece) {
        scanner.feed(bytes_of(text.substr(at, piece)));
    }
    scanner.finish();
    return {out.text(), describe(scanner.state())};
}

// A file in memory, read at any offset; reads that reach `fail_at` fail
// there (after a short read up to it).
class MemorySource : public tolven::PositionalSource {
public:
    explicit MemorySource(std::string_view text, std::size_t fail_at = SIZE_MAX)
        : text_(text), fail_at_(fail_at) {}
    std::ptrdiff_t read_at(std::uint8_t* into, std::size_t room, std::uint64_t offset) override {
        if (offset >= fail_at_) return -1;
        if (offset >= text_.size()) return 0;
        const std::size_t end = std::min({text_.size(), fail_at_, offset + room});
        std::memcpy(into, text_.data() + offset, end - offset);
        return static_cast<std::ptrdiff_t>(end - offset);
    }
    std::uint64_t size() const override { return text_.size(); }

private:
    std::string_view text_;
    std::size_t fail_at_;
};

// A plan for chunks of `chunk` bytes read `piece` at a time (at least
// `chunk`), with `workers` threads, `cap` bytes of kept messages and events,
// and chunks running up to `overrun` bytes past their end.
inline tolven::ParallelPlan chunk_plan(std::uint64_t chunk, std::size_t piece, unsigned workers,
                                       std::size_t cap = std::size_t{1} << 18,
                                       std::uint64_t overrun = std::uint64_t{1} << 20) {
    tolven::ParallelPlan plan;
    plan.chunks = {chunk, std::max<std::size_t>(piece, chunk), cap, overrun};
    plan.workers = workers;
    plan.isa = tolven::usable_isas().back();
    return plan;
}

// The scan in chunks; `ok` is what it returned, `chunked` how many bytes
// the chunks took before the scan in order went on.
struct ChunkRun : ScanRun {
    bool ok = false;
    std::uint64_t chunked = 0;
};
inline ChunkRun run_chunked(tolven::PositionalSource& in, const tolven::ScanSettings& settings,
                            const tolven::ParallelPlan& plan) {
    tolven::Sink out;
    tolven::scanstate s;
    s.set(settings);
    ChunkRun run;
    tolven::ChunkStats stats;
    run.ok = tolven::scan_parallel(in, s, out, plan, &stats);
    run.chunked = stats.bytes;
    run.messages = out.text();
    run.state = describe(s);
    return run;
}
inline ChunkRun run_chunked(std::string_view text, const tolven::ScanSettings& settings,
                            const tolven::ParallelPlan& plan) {
    MemorySource in(text);
    return run_chunked(in, settings, plan);
}

// The same, without "//" comments.
inline ScanRun run_plain(std::string_view text, bool analyze) {
    return run_plain(text, tolven::ScanSettings{analyze, false});
}
inline ScanRun run_fast(std::string_view text, bool analyze, tolven::Isa isa, std::size_t chunk,
                        std::size_t piece) {
    return run_fast(text, tolven::ScanSettings{analyze, false}, isa, chunk, piece);
}
inline ChunkRun run_chunked(tolven::PositionalSource& in, bool analyze,
                            const tolven::ParallelPlan& plan) {
    return run_chunked(in, tolven::ScanSettings{analyze, false}, plan);
}
inline ChunkRun run_chunked(std::string_view text, bool analyze, const tolven::ParallelPlan& plan) {
    return run_chunked(text, tolven::ScanSettings{analyze, false}, plan);
}

}  // namespace tolven_test

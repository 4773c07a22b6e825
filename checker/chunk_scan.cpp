// A chunk's scan from ordinary text and from a comment at once: the two
// agree from the first "*/" on, unless ordinary text was inside a quote
// there, so the second costs a search and a snapshot.
#include "chunk_scan.h"

#include <algorithm>
#include <cstring>

namespace tolven {

namespace {

bool in_ordinary_text(const scanstate& s) {
    return !s.incomment && !s.insingle && !s.indouble && !s.inlinecomment;
}

// The first i in [from, to) with a boundary just after d[i], or `to`.
std::size_t find_boundary(const std::uint8_t* d, std::size_t from, std::size_t to) {
    while (from < to) {
        const void* hit = std::memchr(d + from, '\n', to - from);
        if (hit == nullptr) return to;
        from = static_cast<std::size_t>(static_cast<const std::uint8_t*>(hit) - d);
        if (is_boundary(d + from + 1)) return from;
        ++from;
    }
    return to;
}

scanstate chunk_start(std::int64_t lineno = 0) {
    scanstate s;
    s.lineno = lineno;
    s.commentline = kNoComment;
    return s;
}

// The two scans of one chunk, fed its bytes piece by piece.
class Hypotheses {
public:
    Hypotheses(BlockRun run, ChunkResult& r, bool from_comment_too)
        : run_(run), r_(r), phase_(from_comment_too ? kSearching : kOrdinaryOnly) {}

    // Scans d[0, n); the bytes before d are the file's.
    void feed(const std::uint8_t* d, std::size_t n) {
        if (phase_ == kSearching) {
            const std::uint8_t* end = d + n;
            for (const std::uint8_t* p = d; p < end; ++p) {
                p = static_cast<const std::uint8_t*>(
                    std::memchr(p, '/', static_cast<std::size_t>(end - p)));
                if (p == nullptr) break;
                if (p[-1] != '*') continue;
                // A comment would end here.
                const auto upto = static_cast<std::size_t>(p + 1 - d);
                scan(ordinary_, r_.ordinary_messages, d, upto);
                snapshot_ = ordinary_;
                snapshot_at_ = r_.ordinary_messages.position();
                if (in_ordinary_text(ordinary_)) {
                    phase_ = kAgreed;
                    ordinary_.commentline = kNoComment;  // from here on
                } else {
                    phase_ = kApart;
                    comment_ = chunk_start(ordinary_.lineno);
                }
                d += upto;
                n -= upto;
                break;
            }
        }
        scan(ordinary_, r_.ordinary_messages, d, n);
        if (phase_ == kApart) scan(comment_, r_.comment_messages, d, n);
    }

    void finish() {
        Outcome& ordinary = r_.from_ordinary;
        Outcome& comment = r_.from_comment;
        ordinary = {ordinary_, &r_.ordinary_messages, {}};
        comment = {chunk_start(ordinary_.lineno), &r_.comment_messages, {}};
        switch (phase_) {
            case kOrdinaryOnly:
                break;
            case kSearching:
                // Not one "*/": a comment at the start lasts the whole chunk.
                comment.end.incomment = true;
                break;
            case kAgreed: {
                if (ordinary.end.commentline == kNoComment) {
                    ordinary.end.commentline = snapshot_.commentline;
                }
                scanstate& e = comment.end;
                e = ordinary_;
                e.parens -= snapshot_.parens;
                e.brackets -= snapshot_.brackets;
                e.braces -= snapshot_.braces;
                e.openparens -= snapshot_.openparens;
                e.openbrackets -= snapshot_.openbrackets;
                e.openbraces -= snapshot_.openbraces;
                e.quoteerrors -= snapshot_.quoteerrors;
                comment.messages = &r_.ordinary_messages;
                comment.from = snapshot_at_;
                break;
            }
            case kApart:
                comment.end = comment_;
                break;
        }
    }

private:
    enum Phase {
        kOrdinaryOnly,  // chunk 0: the file starts in ordinary text
        kSearching,     // for the first "*/"
        kAgreed,        // the two scans agree from snapshot_ on
        kApart,         // ordinary text was quoted there: two scans
    };

    void scan(scanstate& s, Sink& out, const std::uint8_t* d, std::size_t n) {
        if (n != 0) run_(s, out, d, n);
    }

    BlockRun run_;
    ChunkResult& r_;
    Phase phase_;
    scanstate ordinary_ = chunk_start();
    scanstate comment_ = chunk_start();
    scanstate snapshot_;
    Sink::Position snapshot_at_;
};

}  // namespace

ChunkScanner::ChunkScanner(PositionalSource& in, const ChunkPlan& plan, BlockRun run)
    : in_(in), plan_(plan), run_(run), buffer_(kHistory + plan.piece + kSlack, 0) {}

bool ChunkScanner::read_fully(std::uint8_t* into, std::size_t room, std::uint64_t offset,
                              std::size_t& got) {
    got = 0;
    while (got < room) {
        const std::ptrdiff_t n = in_.read_at(into + got, room - got, offset + got);
        if (n < 0) return false;
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    return true;
}

bool ChunkScanner::fill_first(std::uint64_t offset) {
    const std::size_t history = static_cast<std::size_t>(std::min<std::uint64_t>(kHistory, offset));
    std::memset(buffer_.data(), 0, kHistory - history);
    std::size_t got = 0;
    if (!read_fully(data() - history, history + plan_.piece, offset - history, got)) return false;
    offset_ = offset;
    held_ = got > history ? got - history : 0;
    return true;
}

bool ChunkScanner::fill_next() {
    // The last bytes become the history in front of the next piece.
    std::memmove(buffer_.data(), buffer_.data() + held_, kHistory);
    offset_ += held_;
    return read_fully(data(), plan_.piece, offset_, held_);
}

void ChunkScanner::scan(std::uint64_t k, ChunkResult& r) {
    r.status = ChunkResult::kTrouble;
    r.ordinary_messages.clear();
    r.comment_messages.clear();
    const std::uint64_t first = k * plan_.chunk;
    const std::uint64_t next = first + plan_.chunk;
    if (!fill_first(first)) return;

    const std::uint8_t* d = data();
    std::size_t at = 0;
    if (k != 0) {
        const auto limit = static_cast<std::size_t>(std::min<std::uint64_t>(plan_.chunk, held_));
        at = find_boundary(d, 0, limit);
        if (at == limit) {
            r.status = ChunkResult::kEmpty;
            return;
        }
        ++at;
    }
    r.start = first + at;

    Hypotheses scans(run_, r, k != 0);
    for (;;) {
        // The chunk ends at the first boundary after byte `next`.
        const std::size_t from =
            next > offset_
                ? static_cast<std::size_t>(std::min<std::uint64_t>(next - offset_, held_))
                : 0;
        const std::size_t i = find_boundary(d, std::max(from, at), held_);
        const bool ends = i < held_;
        const std::size_t end = ends ? i + 1 : held_;
        scans.feed(d + at, end - at);
        if (ends || held_ < plan_.piece) {
            r.end = offset_ + end;
            std::memcpy(r.tail.data(), d + end - kHistory, kHistory);
            break;
        }
        // Lines this long are rare enough to leave to the scan in order,
        // and searching them newline by newline for a boundary would be slow.
        if (offset_ + held_ - next > plan_.overrun) return;
        if (!fill_next()) return;
        at = 0;
    }
    scans.finish();
    if (r.ordinary_messages.overflowed() || r.comment_messages.overflowed()) return;
    r.status = ChunkResult::kScanned;
}

}  // namespace tolven

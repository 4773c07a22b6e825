// Large files in chunks on several threads, taken in order by the caller.
//
// Every chunk is scanned on its own from both states it can start in; the
// caller picks the outcome that fits the state the chunk before left, and
// adds it up. The analysis rules depend on too much of what came before to
// be applied ahead, so in the analysis the threads only collect the events
// of ordinary text, and the caller takes them through the rules. A chunk
// that could not be scanned (a failed read, too many messages, no memory, a
// line too long to find its end) is scanned in order by the caller instead,
// up to the next chunk that was, and that scan meets the trouble itself;
// without memory for the chunks at all, the whole file goes in order.
#include "parallel_scan.h"

#include <sched.h>

#include <algorithm>
#include <memory>
#include <new>
#include <span>
#include <thread>

#include "chunk_ring.h"
#include "event_rules.h"

namespace tolven {

namespace {

unsigned processors() {
#ifdef __linux__
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0) return static_cast<unsigned>(CPU_COUNT(&set));
#endif
    return std::max(1u, std::thread::hardware_concurrency());
}

// The file read in order from `offset` on.
class ReadOn : public Source {
public:
    ReadOn(PositionalSource& in, std::uint64_t offset) : in_(in), offset_(offset) {}
    std::size_t read(std::uint8_t* into, std::size_t room) override {
        const std::ptrdiff_t got = failed_ ? 0 : in_.read_at(into, room, offset_);
        if (got < 0) {
            failed_ = true;
            return 0;
        }
        offset_ += static_cast<std::uint64_t>(got);
        return static_cast<std::size_t>(got);
    }
    bool failed() const override { return failed_; }

private:
    PositionalSource& in_;
    std::uint64_t offset_;
    bool failed_ = false;
};

// The stretches of the file that no chunk took, scanned in order by the
// caller, through a scanner made before the chunks so that falling back to
// it needs no more memory.
class InOrder {
public:
    InOrder(PositionalSource& in, const ScanSettings& settings, Isa isa, Sink& out)
        : in_(in), scanner_(settings, out, isa) {}

    // Scans [offset, end) on from `s`, leaving in `s` and `history` the
    // state and the bytes at `end`; false when a read failed (`s` then
    // holds the state where it did).
    bool scan(scanstate& s, History& history, std::uint64_t offset, std::uint64_t end) {
        scanner_.resume(s, history);
        while (offset < end) {
            const std::span<std::uint8_t> space = scanner_.space();
            const auto room =
                static_cast<std::size_t>(std::min<std::uint64_t>(space.size(), end - offset));
            const std::ptrdiff_t got = in_.read_at(space.data(), room, offset);
            if (got <= 0) {
                s = scanner_.state();
                history = scanner_.history();
                return got == 0;
            }
            scanner_.scan(static_cast<std::size_t>(got));
            offset += static_cast<std::uint64_t>(got);
        }
        s = scanner_.state();
        history = scanner_.history();
        return true;
    }
    // The rest of the file from `offset` on, to its end.
    bool finish(const scanstate& s, const History& history, std::uint64_t offset,
                scanstate& state) {
        scanner_.resume(s, history);
        ReadOn rest(in_, offset);
        return scan_to_end(scanner_, rest, state);
    }

private:
    PositionalSource& in_;
    FastScanner scanner_;
};

struct ScanWork {
    ChunkScanner scanner;
    void operator()(std::uint64_t k, ChunkResult& r) {
        try {
            scanner.scan(k, r);
        } catch (...) {
            r.status = ChunkResult::kTrouble;
        }
    }
};

// Adds one chunk's outcome to the state at its start: in the check, its
// messages and balances; in the analysis, its events through the rules.
void add(scanstate& s, const Outcome& o, Sink& out) {
    const scanstate& e = o.end;
    const std::int64_t line_base = s.lineno;
    if (s.analyze) {
        apply_events(s, *o.messages, o.from, line_base, out);
        s.forlook = e.forlook;
    } else {
        Sink::Position at = o.from;
        o.messages->replay(out, line_base, at);
        s.parens += e.parens;
        s.brackets += e.brackets;
        s.braces += e.braces;
        s.openparens += e.openparens;
        s.openbrackets += e.openbrackets;
        s.openbraces += e.openbraces;
    }
    s.quoteerrors += e.quoteerrors;
    if (e.commentline != kNoComment) s.commentline = line_base + e.commentline;
    s.lineno = line_base + e.lineno;
    s.incomment = e.incomment;
    s.insingle = e.insingle;
    s.indouble = e.indouble;
    s.inlinecomment = e.inlinecomment;  // only at the end of the file
    s.backslashes = e.backslashes;
    s.backslashes_before_cr = e.backslashes_before_cr;
}

}  // namespace

ParallelPlan default_parallel_plan() {
    ParallelPlan plan;
    plan.chunks.chunk = std::uint64_t{1} << 18;
    plan.chunks.piece = (std::size_t{1} << 18) + (std::size_t{1} << 13);
    plan.chunks.message_cap = std::size_t{1} << 18;
    plan.chunks.overrun = std::uint64_t{1} << 20;
    plan.workers = std::min(processors(), 4u) - 1;
    plan.isa = usable_isas().back();
    return plan;
}

bool worth_parallel(std::uint64_t size, const ParallelPlan& plan) {
    // Below about 8 MB, starting the threads costs more than they save.
    return plan.workers > 0 && size >= 32 * plan.chunks.chunk;
}

bool scan_parallel(PositionalSource& in, scanstate& state, Sink& out, const ParallelPlan& plan,
                   ChunkStats* stats) {
    scanstate s;
    s.set(state.settings());
    InOrder in_order(in, s.settings(), plan.isa, out);
    std::uint64_t offset = 0;  // where the bytes taken so far end
    History history{};
    ChunkStats counted;
    try {
        const BlockRun run =
            block_run(plan.isa, s.analyze ? Pass::collect : Pass::check, s.line_comments);
        const std::uint64_t chunks = (in.size() + plan.chunks.chunk - 1) / plan.chunks.chunk;
        ChunkRing<ScanWork, ChunkResult> ring(
            plan.workers, chunks, [&] { return ScanWork{ChunkScanner(in, plan.chunks, run)}; },
            [&] { return std::make_unique<ChunkResult>(plan.chunks.message_cap); });
        for (std::uint64_t k = 0; k < chunks; ++k) {
            // A chunk that could not be scanned costs only its own bytes:
            // they are scanned in order up to the next chunk that was
            // (whose start is a boundary, where both its outcomes hold). An
            // empty chunk's bytes are the chunk before's.
            const ChunkResult& r = ring.take(k);
            if (r.status == ChunkResult::kScanned && r.start >= offset) {
                if (r.start > offset) {
                    counted.in_order += r.start - offset;
                    if (!in_order.scan(s, history, offset, r.start)) {
                        if (stats != nullptr) *stats = counted;
                        state = s;
                        return false;
                    }
                    offset = r.start;
                }
                if (!s.insingle && !s.indouble && !s.inlinecomment && !s.forlook) {
                    add(s, s.incomment ? r.from_comment : r.from_ordinary, out);
                    counted.bytes += r.end - r.start;
                    offset = r.end;
                    history = r.tail;
                }
            }
            ring.release(k);
        }
    } catch (const std::bad_alloc&) {
        // No memory for the chunks (their scanners or their results): the
        // rest goes in order.
    }
    counted.in_order += in.size() > offset ? in.size() - offset : 0;
    if (stats != nullptr) *stats = counted;
    // Normally nothing is left, as the last chunk ran to the end.
    return in_order.finish(s, history, offset, state);
}

}  // namespace tolven

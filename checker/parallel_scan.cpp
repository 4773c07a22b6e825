// Large files in chunks on several threads, taken in order by the caller.
//
// Every chunk is scanned on its own from both states it can start in; the
// caller picks the outcome that fits the state the chunk before left, and
// adds it up. The analysis rules depend on too much of what came before to
// be applied ahead, so in the analysis the threads only collect the events
// of ordinary text, and the caller takes them through the rules. Anything
// unusual (a failed read, too many messages, chunks that do not meet) hands
// the rest of the file to the scan in order, from where the chunks stopped,
// and that scan meets the trouble itself.
#include "parallel_scan.h"

#include <sched.h>

#include <algorithm>
#include <memory>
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

// The rest of the file, in order, from `offset` on.
bool scan_rest(PositionalSource& in, std::uint64_t offset, const scanstate& s,
               const History& history, scanstate& state, Sink& out, Isa isa) {
    FastScanner scanner(s.settings(), out, isa);
    scanner.resume(s, history);
    ReadOn rest(in, offset);
    return scan_to_end(scanner, rest, state);
}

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
    std::uint64_t offset = 0;  // where the chunks taken so far end
    bool at_eof = false;
    History history{};
    {
        const BlockRun run =
            block_run(plan.isa, s.analyze ? Pass::collect : Pass::check, s.line_comments);
        const std::uint64_t chunks = (in.size() + plan.chunks.chunk - 1) / plan.chunks.chunk;
        ChunkRing<ScanWork, ChunkResult> ring(
            plan.workers, chunks, [&] { return ScanWork{ChunkScanner(in, plan.chunks, run)}; },
            [&] { return std::make_unique<ChunkResult>(plan.chunks.message_cap); });
        for (std::uint64_t k = 0; k < chunks; ++k) {
            const ChunkResult& r = ring.take(k);
            if (r.status == ChunkResult::kTrouble) break;
            if (r.status == ChunkResult::kEmpty) {
                // Its bytes are the chunk before's, which must have run past it.
                if (!at_eof && offset <= (k + 1) * plan.chunks.chunk) break;
            } else {
                if (r.start != offset || s.insingle || s.indouble || s.inlinecomment || s.forlook) {
                    break;
                }
                add(s, s.incomment ? r.from_comment : r.from_ordinary, out);
                offset = r.end;
                at_eof = r.at_eof;
                history = r.tail;
            }
            ring.release(k);
        }
    }
    if (stats != nullptr) stats->bytes = offset;
    // Normally nothing is left, as the last chunk ran to the end.
    return scan_rest(in, offset, s, history, state, out, plan.isa);
}

}  // namespace tolven

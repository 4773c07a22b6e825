// The block scan of one file fed through a buffer of fixed size, and the choice of variant.
#define TOLVEN_ISA portable

#include "fast_scanner.h"

#include <algorithm>
#include <cstring>

#include "analysis_rules.h"
#include "parallel_scan.h"

namespace tolven {

namespace {

// The AVX2 variant is offered only if the processor also has popcnt and bmi; on other compilers or
// architectures the answer is a plain no.
bool cpu_has_avx2() {
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
    return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("popcnt") &&
           __builtin_cpu_supports("bmi");
#else
    return false;
#endif
}

}  // namespace

BlockRun block_run(Isa isa, Pass pass, bool line_comments) {
    BlockRun run = nullptr;
    if (isa == Isa::sse2) run = sse2::block_run(pass, line_comments);
    if (isa == Isa::avx2) run = avx2::block_run(pass, line_comments);
    // A variant the build lacks gives a null pointer, which ends here as the portable scan, so the
    // result can be called unchecked.
    return run != nullptr ? run : portable::block_run(pass, line_comments);
}

std::vector<Isa> usable_isas() {
    std::vector<Isa> isas{Isa::portable};
    if (sse2::block_run(Pass::check, false) != nullptr) isas.push_back(Isa::sse2);
    // Being compiled in is not enough here, since the processor must have the instructions too.
    // The order of the list matters: callers take back() as the default.
    if (avx2::block_run(Pass::check, false) != nullptr && cpu_has_avx2()) isas.push_back(Isa::avx2);
    return isas;
}

FastScanner::FastScanner(const ScanSettings& settings, Sink& out, Isa isa, std::size_t chunk)
    : out_(out),
      run_(block_run(isa, settings.analyze ? Pass::analyze : Pass::check, settings.line_comments)),
      chunk_(std::max<std::size_t>(chunk, 1)),
      buffer_(kHistory + chunk_ + kSlack, 0) {
    state_.set(settings);
}

// The history is moved with memmove because a piece shorter than it overlaps its own destination:
// after n = 10, the last 54 old history bytes slide down and the 10 new ones follow.
void FastScanner::scan(std::size_t n) {
    if (n == 0) return;
    std::uint8_t* d = buffer_.data() + kHistory;
    // Clears what a longer earlier piece may have left just past the end of this one.
    std::memset(d + n, 0, kSlack);
    run_(state_, out_, d, n);
    // The last bytes become the history in front of the next piece.
    std::memmove(buffer_.data(), d + n - kHistory, kHistory);
}

void FastScanner::feed(std::span<const std::uint8_t> bytes) {
    while (!bytes.empty()) {
        const std::size_t n = std::min(bytes.size(), chunk_);
        std::memcpy(space().data(), bytes.data(), n);
        scan(n);
        bytes = bytes.subspan(n);
    }
}

void FastScanner::finish() {
    scanstate& s = state_;
    // scan() has already moved the last bytes in front of space(), so they are read from there,
    // however short the last piece was.
    const std::uint8_t* end = buffer_.data() + kHistory;
    s.c = kEof;
    s.prev1 = end[-1];
    s.prev2 = end[-2];
    s.prev3 = end[-3];
    // The end of the file is not a name character, and it goes through the
    // rules like any other character of ordinary text.
    if (s.forlook) portable::settle_for(s, kEof);
    if (s.analyze && !s.incomment && !s.insingle && !s.indouble && !s.inlinecomment) {
        portable::apply_rules(s, kEof, s.prev1, s.prev2, s.prev3, out_);
    }
}

// run_ stays as the constructor chose it, so `state` must carry the same settings the scanner was
// made with.
void FastScanner::resume(const scanstate& state, const History& history) {
    state_ = state;
    std::memcpy(buffer_.data(), history.data(), kHistory);
}

History FastScanner::history() const {
    History history;
    std::memcpy(history.data(), buffer_.data(), kHistory);
    return history;
}

bool scanfile(Source& stream, scanstate& state, Sink& out) {
    if (PositionalSource* at = stream.positional(); at != nullptr) {
        const ParallelPlan plan = default_parallel_plan();
        if (worth_parallel(at->size(), plan)) return scan_parallel(*at, state, out, plan);
    }
    FastScanner scanner(state.settings(), out);
    return scan_to_end(scanner, stream, state);
}

bool scan_to_end(FastScanner& scanner, Source& stream, scanstate& state) {
    for (;;) {
        const std::span<std::uint8_t> space = scanner.space();
        const std::size_t got = stream.read(space.data(), space.size());
        // Scanned before the failure check, so that bytes delivered along with a failure still
        // count; finish() is then skipped, as the file's true end was not reached.
        scanner.scan(got);
        if (stream.failed()) {
            state = scanner.state();
            return false;
        }
        if (got == 0) break;
    }
    scanner.finish();
    state = scanner.state();
    return true;
}

}  // namespace tolven

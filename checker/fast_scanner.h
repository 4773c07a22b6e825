// The block scan of one file fed through a fixed buffer, in the fastest variant available.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "block_variants.h"
#include "scan_state.h"
#include "sink.h"
#include "source.h"

namespace tolven {

// The instruction-set variants of the block scan.
enum class Isa { portable, sse2, avx2 };

// The variants this build has and this processor runs, fastest last.
std::vector<Isa> usable_isas();

// The block scan of `isa` (or the portable one, where the build has none).
BlockRun block_run(Isa isa, Pass pass, bool line_comments = false);

// The scan of one file fed in pieces, through a buffer of fixed size: the
// caller writes up to space().size() bytes into space() and hands them over
// with scan(), then calls finish() at the end of the file. Messages go to
// `out` as they arise. Memory use does not depend on the file's size.
class FastScanner {
public:
    static constexpr std::size_t kDefaultChunk = std::size_t{1} << 19;

    FastScanner(const ScanSettings& settings, Sink& out, Isa isa = usable_isas().back(),
                std::size_t chunk = kDefaultChunk);

    std::span<std::uint8_t> space() { return {buffer_.data() + kHistory, chunk_}; }
    // Scans the first n bytes of space(), n <= space().size().
    void scan(std::size_t n);
    // Copies `bytes` through space() and scans them.
    void feed(std::span<const std::uint8_t> bytes);
    // The end of the file.
    void finish();
    // Goes on from `state`, with `history` the 64 bytes before the next
    // piece (zeros before the file's start).
    void resume(const scanstate& state, const History& history);

    const scanstate& state() const { return state_; }
    // The 64 bytes before the next piece.
    History history() const;

private:
    // History kept before space(), and readable slack after it.
    static constexpr std::size_t kHistory = kHistoryBytes;
    static constexpr std::size_t kSlack = 64;

    scanstate state_;
    Sink& out_;
    BlockRun run_;
    std::size_t chunk_;
    std::vector<std::uint8_t> buffer_;
};

// Feeds `scanner` from `stream` to its end and finishes it, leaving its
// state in `state`; false, as scanfile.
bool scan_to_end(FastScanner& scanner, Source& stream, scanstate& state);

// The scan of one open stream from its start to its end, with `state`
// reset first (only its settings carry over). Messages go to `out` as they
// arise; `state` is left as the end of the file finds it. False when a read
// failed before the end, after the bytes read so far have been scanned.
bool scanfile(Source& stream, scanstate& state, Sink& out);

}  // namespace tolven

// One piece of a file scanned on its own, before what comes before it is
// known: from both states the scan can be in at its start.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

#include "block_variants.h"
#include "scan_state.h"
#include "sink.h"
#include "source.h"

namespace tolven {

// Whether `p` is just after a newline that no backslash splices: there the
// scan is in ordinary text or in a comment, whatever came before, since
// such a newline ends any quoted text and any "//" comment. Reads p[-1] to
// p[-3].
inline bool is_boundary(const std::uint8_t* p) {
    return p[-1] == '\n' && p[-2] != '\\' && !(p[-2] == '\r' && p[-3] == '\\');
}

// How a file is cut into chunks: chunk k starts at the first boundary after
// byte k * chunk (or at 0) and ends where chunk k + 1 starts, so a chunk
// may be empty when a line is longer than a chunk.
struct ChunkPlan {
    std::uint64_t chunk;
    std::size_t piece;        // bytes read at a time, at least chunk
    std::size_t message_cap;  // bytes of messages and events a chunk may keep
    // How far past byte (k + 1) * chunk chunk k may run to find its end;
    // beyond that it is left to the scan in order.
    std::uint64_t overrun;
};

// The commentline of a chunk in which no comment opened.
inline constexpr std::int64_t kNoComment = std::numeric_limits<std::int64_t>::min();

// A chunk's scan from one state at its start: `end` holds the state at its
// end, with lineno counting the chunk's newlines, the balances and
// quoteerrors as changes, and commentline counted from the chunk's first
// line (kNoComment when none opened). The messages are kept in `messages`
// from `from` on, their line numbers counted the same way.
struct Outcome {
    scanstate end;
    const Sink* messages = nullptr;
    Sink::Position from;
};

struct ChunkResult {
    enum Status {
        kScanned,
        kEmpty,    // no boundary inside the chunk: its bytes belong to the one before
        kTrouble,  // a read failed, the messages overflowed or memory ran out: scan it in order
    };

    explicit ChunkResult(std::size_t message_cap)
        : ordinary_messages(Sink::Deferred{message_cap}),
          comment_messages(Sink::Deferred{message_cap}) {}

    Status status = kTrouble;
    std::uint64_t start = 0;  // file offsets
    std::uint64_t end = 0;
    Outcome from_ordinary;  // the chunk begun in ordinary text
    Outcome from_comment;   // ... or in a comment (not for chunk 0)
    History tail{};         // the bytes before `end`
    Sink ordinary_messages;
    Sink comment_messages;
};

// Scans chunks of one file, one at a time, through a buffer of its own.
class ChunkScanner {
public:
    ChunkScanner(PositionalSource& in, const ChunkPlan& plan, BlockRun run);
    void scan(std::uint64_t k, ChunkResult& result);

private:
    static constexpr std::size_t kHistory = kHistoryBytes;
    static constexpr std::size_t kSlack = 64;

    std::uint8_t* data() { return buffer_.data() + kHistory; }
    bool fill_first(std::uint64_t offset);
    bool fill_next();
    bool read_fully(std::uint8_t* into, std::size_t room, std::uint64_t offset, std::size_t& got);

    PositionalSource& in_;
    ChunkPlan plan_;
    BlockRun run_;
    std::vector<std::uint8_t> buffer_;
    std::uint64_t offset_ = 0;  // of data()[0] in the file
    std::size_t held_ = 0;      // bytes in data()
};

}  // namespace tolven

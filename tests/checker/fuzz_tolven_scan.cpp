// Random text through the block scanner in every variant this processor
// runs, with buffers and pieces of random size, and in chunks of random
// size (scanned in order on this thread, with room for few or many
// messages, running far or not past their ends), checked against the one-character reference scan:
// messages and end state must be the same.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "scan_paths.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    // The first two bytes pick the mode, "//" comments or not, the buffer
    // size (small, or more than any input) and the piece size.
    const tolven::ScanSettings settings{(data[0] & 1) != 0, (data[1] & 0x80) != 0};
    const std::size_t chunk = (data[0] & 2) != 0 ? 8192 : 1 + (data[0] >> 2);
    const std::size_t piece = 1 + data[1];
    const std::string_view text(reinterpret_cast<const char*>(data) + 2, size - 2);

    const tolven_test::ScanRun plain = tolven_test::run_plain(text, settings);
    for (const tolven::Isa isa : tolven::usable_isas()) {
        const tolven_test::ScanRun fast = tolven_test::run_fast(text, settings, isa, chunk, piece);
        if (fast.messages != plain.messages || fast.state != plain.state) {
            std::fprintf(stderr,
                         "block scan (variant %d, buffer %zu, pieces %zu) differs:\n"
                         "reference: %s\n%s\nblock:     %s\n%s\n",
                         static_cast<int>(isa), chunk, piece, plain.state.c_str(),
                         plain.messages.c_str(), fast.state.c_str(), fast.messages.c_str());
            std::abort();
        }
    }
    const std::uint64_t cut = 1 + data[1] % 61;
    const std::uint64_t overrun = (data[0] & 8) != 0 ? std::uint64_t{1} << 20 : data[1] % 200;
    const std::size_t cap = (data[0] & 4) != 0 ? std::size_t{1} << 18 : 100 + 8 * data[1];
    const tolven_test::ChunkRun chunked = tolven_test::run_chunked(
        text, settings, tolven_test::chunk_plan(cut, cut + data[0] % 7, 0, cap, overrun));
    if (!chunked.ok || chunked.messages != plain.messages || chunked.state != plain.state) {
        std::fprintf(stderr,
                     "chunks of %llu (room %zu) differ:\nreference: %s\n%s\nchunks:    %s\n%s\n",
                     static_cast<unsigned long long>(cut), cap, plain.state.c_str(),
                     plain.messages.c_str(), chunked.state.c_str(), chunked.messages.c_str());
        std::abort();
    }
    return 0;
}

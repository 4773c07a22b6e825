// The filter that keeps the lines beginning with a non-blank byte, across block boundaries.
#include "line_filter.h"

#include <bit>
#include <cstdint>
#include <cstring>

#include "line_masks.h"

namespace grent {
std::size_t LineFilter::filter(char* data, std::size_t size) {
    if (size == 0) return 0;
    bool keeping = keeping_;
    std::uint64_t carry = at_line_start_ ? 1 : 0;  // a line starts at the next byte
    std::size_t kept = 0;
    std::size_t run = 0;  // where the kept run in progress began
    auto end_run = [&](std::size_t end) {
        if (kept != run) std::memmove(data + kept, data + run, end - run);
        kept += end - run;
    };

    // Only the line starts where the verdict changes cost anything: a run of
    // kept lines is moved in one piece. A stretch's masks are taken before
    // its moves, which only ever write below the line start being handled.
    auto scan = [&](std::size_t base, std::size_t length, ByteMasks masks) {
        const std::uint64_t in_range =
            length == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << length) - 1;
        const std::uint64_t starts = ((masks.newline << 1) | carry) & in_range;
        carry = (masks.newline >> (length - 1)) & 1;
        std::uint64_t blank = starts & masks.white_space;
        std::uint64_t other = starts & ~masks.white_space;
        // Each change clears the start it acts on and every one below it.
        for (;;) {
            if (keeping) {
                if (blank == 0) return;
                end_run(base + static_cast<std::size_t>(std::countr_zero(blank)));
                const std::uint64_t up_to = blank ^ (blank - 1);
                blank &= ~up_to;
                other &= ~up_to;
                keeping = false;
            } else {
                if (other == 0) return;
                run = base + static_cast<std::size_t>(std::countr_zero(other));
                const std::uint64_t up_to = other ^ (other - 1);
                blank &= ~up_to;
                other &= ~up_to;
                keeping = true;
            }
        }
    };

    std::size_t base = 0;
    for (; size - base >= 64; base += 64) scan(base, 64, byte_masks_64(data + base));
    if (base < size) scan(base, size - base, byte_masks(data + base, size - base));
    if (keeping) end_run(size);

    at_line_start_ = carry != 0;
    keeping_ = keeping;
    return kept;
}

}  // namespace grent

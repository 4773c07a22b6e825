// The filter that keeps the lines beginning with a non-blank byte, across block boundaries.
#pragma once

#include <cstddef>

namespace grent {

// Keeps the lines whose first byte is not white space. Input arrives in
// blocks of any size; a line may span many blocks, so the filter carries
// the verdict on the current line from one block to the next.
class LineFilter {
public:
    // Moves the kept bytes of data[0, size) to its front, in order, and
    // returns how many there are.
    std::size_t filter(char* data, std::size_t size);

private:
    bool at_line_start_ = true;
    bool keeping_ = false;
};

}  // namespace grent

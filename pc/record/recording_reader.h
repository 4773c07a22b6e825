// A recording read into memory and checked against the format's limits
// (recording_format.h). Any fault throws std::runtime_error with the file's
// name, the line and the reason, every byte of them printable.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "pc/machine/host.h"

namespace pc::record {

struct Token {
    std::int64_t advance = -1;  // -1: time unchanged
    std::int32_t count = 1;
    // k: the byte; m: the mode; o: 0 or 1; z: the offset; d: an index
    // into Recording::texts; s: divisor * 256 + bits; e: an index into
    // Recording::mice, or -1 for none; M, i: 0 or 1; K, S: the word; x:
    // the status.
    std::int32_t value = 0;
    char call = 0;
};

struct Entry {
    std::int32_t line = 0;
    std::int32_t repeats = -1;  // "= <n>": the group line `target` n more times
    std::uint32_t target = 0;
    std::uint32_t first = 0, tokens = 0;  // in Recording::tokens
    std::int32_t mark = -1;               // the mark's name in Recording::texts
};

struct Recording {
    std::string name;  // the path, as messages give it
    std::int64_t start_wall_us = 0, step_us = 10'000;
    long offset_s = 0;
    std::vector<Entry> entries;
    std::vector<Token> tokens;
    std::vector<std::string> texts;
    std::vector<MouseEvent> mice;
    std::int64_t calls = 0;       // all calls, counts and folds played out
    std::int64_t program_us = 0;  // the program time they take at most
};

// Reads `path` once, from its start, as a stream (a pipe or FIFO works).
Recording read_recording(const std::string& path);
// The same from text in memory; `name` stands for the file in messages.
Recording parse_recording(std::string_view text, const std::string& name);

}  // namespace pc::record

// The program's output, collected and written in large pieces.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace tolven {

// Collects the program's output. Given a stream, it writes through in large
// pieces (so memory stays bounded however many messages a file yields);
// without one it keeps everything, for tests. Write errors are ignored.
class Sink {
public:
    explicit Sink(std::FILE* to = nullptr) : to_(to) {}
    Sink(const Sink&) = delete;
    Sink& operator=(const Sink&) = delete;
    ~Sink() { flush(); }

    void put(std::string_view text) {
        text_.append(text);
        if (to_ != nullptr && text_.size() >= kFlushAt) flush();
    }
    // A number in decimal, padded with zeros to at least `width` digits.
    void put_number(std::int64_t value, int width = 0);
    // "Line %04d:  ", the opening of every per-line message.
    void put_line_mark(std::int64_t lineno);
    void flush();

    // Everything put so far (only when there is no stream).
    const std::string& text() const { return text_; }

private:
    static constexpr std::size_t kFlushAt = 1 << 16;
    std::FILE* to_;
    std::string text_;
};

}  // namespace tolven

// The program's output: numbers, line marks and the writes to the stream.
#include "sink.h"

#include <charconv>

namespace tolven {

void Sink::put_number(std::int64_t value, int width) {
    char digits[24];
    const auto [end, ec] = std::to_chars(digits, digits + sizeof digits, value);
    (void)ec;  // 24 characters hold any 64-bit value
    const std::string_view number(digits, static_cast<std::size_t>(end - digits));
    // As printf's "%0*d": the sign counts in the width.
    const bool negative = value < 0;
    if (negative) text_.push_back('-');
    const int length = static_cast<int>(number.size());
    if (length < width) text_.append(static_cast<std::size_t>(width - length), '0');
    put(number.substr(negative ? 1 : 0));
}

void Sink::put_line_mark(std::int64_t lineno) {
    put("Line ");
    put_number(lineno, 4);
    put(":  ");
}

void Sink::flush() {
    if (to_ == nullptr || text_.empty()) return;
    std::fwrite(text_.data(), 1, text_.size(), to_);
    text_.clear();
}

}  // namespace tolven

// The program's output: numbers, line marks and the writes to the stream.
#include "sink.h"

#include <algorithm>
#include <charconv>
#include <utility>

namespace tolven {

// Collects output as text and either passes it on to a stream or, when deferred, holds it with
// line marks and events until replay copies it to another sink. Marks keep line numbers apart from
// the text, so that replay can shift them by an offset. What a deferred sink holds is capped; a
// refusal sets overflowed_, which lasts until clear.
void Sink::put_number(std::int64_t value, int width) {
    char digits[24];
    const auto [end, ec] = std::to_chars(digits, digits + sizeof digits, value);
    (void)ec;  // 24 characters hold any 64-bit value
    const std::string_view number(digits, static_cast<std::size_t>(end - digits));
    // As printf's "%0*d": the sign counts in the width.
    const bool negative = value < 0;
    // The sign goes out ahead of the zeros: -5 at width 4 becomes -005.
    if (negative) put("-");
    static constexpr std::string_view kZeros = "0000000000000000";
    for (int pad = width - static_cast<int>(number.size()); pad > 0;) {
        const int n = std::min(pad, static_cast<int>(kZeros.size()));
        put(kZeros.substr(0, static_cast<std::size_t>(n)));
        pad -= n;
    }
    put(number.substr(negative ? 1 : 0));
}

void Sink::put_to_stream(std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), to_);
}

void Sink::put_line_mark(std::int64_t lineno) {
    if (deferred_) {
        // The mark notes where its message starts in the text and how many events came before it,
        // which is what replay orders by.
        if (room_for(sizeof(Mark))) marks_.push_back({text_.size(), events_, lineno});
        return;
    }
    put("Line ");
    put_number(lineno, 4);
    put(":  ");
}

bool Sink::room_for(std::size_t bytes) {
    const std::size_t held = text_.size() + marks_.size() * sizeof(Mark);
    // Once anything has been refused, smaller pieces are refused too, so the held text never has a
    // gap in its middle.
    if (!overflowed_ && held + bytes <= cap_) return true;
    overflowed_ = true;
    return false;
}

void Sink::put_event_growing(int c, std::int64_t lineno) {
    // Event lines are stored in 32 bits, so a larger line number counts as overflow rather than
    // being cut short.
    if (events_ >= event_cap_ || lineno > UINT32_MAX) {
        overflowed_ = true;
        return;
    }
    // Doubling, as a vector would, up to the cap.
    const std::size_t room = std::min(std::max<std::size_t>(2 * event_room_, 64), event_cap_);
    auto chars = std::make_unique_for_overwrite<std::uint8_t[]>(room);
    auto lines = std::make_unique_for_overwrite<std::uint32_t[]>(room);
    std::copy_n(event_chars_.get(), events_, chars.get());
    std::copy_n(event_lines_.get(), events_, lines.get());
    event_chars_ = std::move(chars);
    event_lines_ = std::move(lines);
    event_room_ = room;
    put_event(c, lineno);
}

void Sink::replay(Sink& to, std::int64_t line_offset, Position& at,
                  std::size_t before_event) const {
    const std::string_view text(text_);
    // Each mark's text runs to the next mark.
    auto text_upto = [&](std::size_t mark) {
        return mark < marks_.size() ? marks_[mark].at : text.size();
    };
    to.put(text.substr(at.text, text_upto(at.mark) - at.text));
    at.text = text_upto(at.mark);
    for (; at.mark < marks_.size() && marks_[at.mark].event <= before_event; ++at.mark) {
        to.put_line_mark(marks_[at.mark].lineno + line_offset);
        to.put(text.substr(at.text, text_upto(at.mark + 1) - at.text));
        at.text = text_upto(at.mark + 1);
    }
}

void Sink::clear() {
    text_.clear();
    marks_.clear();
    // The event arrays and their room are kept for reuse; only the count goes back to 0.
    events_ = 0;
    overflowed_ = false;
}

void Sink::flush() {
    // Without a stream the text is kept, not dropped, so it can still be replayed.
    if (to_ == nullptr || text_.empty()) return;
    std::fwrite(text_.data(), 1, text_.size(), to_);
    text_.clear();
}

}  // namespace tolven

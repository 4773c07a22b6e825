// The program's output, written through or kept.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tolven {

// Collects the program's output. Given a stream, it writes straight to it,
// asking for no memory (the program gives standard output a buffer of its
// own, which writes in large pieces); without one it keeps everything, for
// tests. Write errors are ignored.
//
// A deferred sink keeps the messages of a piece of a file scanned before the
// line its piece starts on is known: the line numbers of the line marks are
// kept as numbers and shown later, moved by that line (replay). It also
// keeps the events the collecting pass of the block scan finds, each with
// its line, in order with the messages. It keeps at most `cap` bytes and
// then notes that it overflowed. Only missing-quote messages go into it,
// never put_number, whose padding the cap would not count.
class Sink {
public:
    struct Deferred {
        std::size_t cap;
    };
    // What one kept event takes of a deferred sink's cap: its character
    // and its line.
    static constexpr std::size_t kEventBytes = sizeof(std::uint8_t) + sizeof(std::uint32_t);
    // Where the kept text and line marks stand, to replay from.
    struct Position {
        std::size_t text = 0;
        std::size_t mark = 0;
        std::size_t event = 0;
    };

    explicit Sink(std::FILE* to = nullptr) : to_(to) {}
    explicit Sink(Deferred deferred)
        : to_(nullptr),
          cap_(deferred.cap),
          event_cap_(deferred.cap / kEventBytes),
          deferred_(true) {}
    Sink(const Sink&) = delete;
    Sink& operator=(const Sink&) = delete;
    ~Sink() { flush(); }

    void put(std::string_view text) {
        if (deferred_ && !room_for(text.size())) return;
        if (to_ != nullptr) {
            put_to_stream(text);
            return;
        }
        text_.append(text);
    }
    // A number in decimal, padded with zeros to at least `width` digits.
    void put_number(std::int64_t value, int width = 0);
    // "Line %04d:  ", the opening of every per-line message.
    void put_line_mark(std::int64_t lineno);
    void flush();

    // Everything put so far (only when there is no stream).
    const std::string& text() const { return text_; }

    // Deferred sinks only.
    Position position() const { return {text_.size(), marks_.size(), events_}; }
    bool overflowed() const { return overflowed_; }
    // Puts into `to` the messages kept from `at` on that came before event
    // `before_event` (all of them by default), each line mark's number moved
    // by `line_offset`, and moves `at` past them.
    void replay(Sink& to, std::int64_t line_offset, Position& at,
                std::size_t before_event = SIZE_MAX) const;
    // Called by the block scan of every instruction set, so only the store
    // is inline; growing the room is std's code, compiled once, out of line.
    void put_event(int c, std::int64_t lineno) {
        if (events_ == event_room_ || lineno > UINT32_MAX) {
            put_event_growing(c, lineno);
            return;
        }
        event_chars_[events_] = static_cast<std::uint8_t>(c);
        event_lines_[events_] = static_cast<std::uint32_t>(lineno);
        ++events_;
    }
    std::size_t events() const { return events_; }
    // The events kept before the next message from `at`, SIZE_MAX if none.
    std::size_t next_mark_event(const Position& at) const {
        return at.mark < marks_.size() ? marks_[at.mark].event : SIZE_MAX;
    }
    int event_char(std::size_t i) const { return event_chars_[i]; }
    std::int64_t event_line(std::size_t i) const { return event_lines_[i]; }
    // Empties it for another piece.
    void clear();

private:
    struct Mark {
        std::size_t at;     // in text_
        std::size_t event;  // the events kept before it
        std::int64_t lineno;
    };

    bool room_for(std::size_t bytes);
    void put_to_stream(std::string_view text);
    void put_event_growing(int c, std::int64_t lineno);

    std::FILE* to_;
    std::string text_;
    std::size_t cap_ = 0;
    std::size_t event_cap_ = 0;
    bool deferred_ = false;
    bool overflowed_ = false;
    std::vector<Mark> marks_;
    std::size_t events_ = 0;
    std::size_t event_room_ = 0;
    std::unique_ptr<std::uint8_t[]> event_chars_;
    std::unique_ptr<std::uint32_t[]> event_lines_;
};

}  // namespace tolven

// A recording read back: the answers a host gave, handed out again in the
// order the program asked for them. A call the recording does not hold
// next throws pc::ReplayMismatch naming it.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "pc/audio/speaker_event.h"
#include "pc/record/recording_reader.h"

namespace pc::record {

class Replay {
public:
    // Reads the whole file once; throws std::runtime_error when it cannot
    // be read or is not a recording.
    explicit Replay(const std::string& path);
    explicit Replay(Recording recording);

    std::int64_t start_wall_us() const { return r_.start_wall_us; }
    long offset_s() const { return offset_s_; }
    // Whether every call it holds was asked for.
    bool done();
    // The first call, when it is video_mode: its answer (else -1, nothing
    // taken).
    int take_mode();

    // Each takes the next call, moving program time `t` as it did.
    void now(std::int64_t& t);
    void clock(long& offset_s);
    bool poll(std::int64_t& t);
    int read(std::int64_t& t);
    int mode();
    bool console();
    std::string drive();
    void speaker(const audio::SpeakerEvent& e);
    // What run_command answered; nothing is run again.
    int command(std::int64_t& t);
    // Calls the recording holds only where the answer was not the usual
    // one: these give the usual answer otherwise.
    bool has_mouse();
    bool mouse(MouseEvent& e);
    bool wait_input(std::int64_t& t);
    std::uint16_t key_word();
    std::uint16_t shift_state();

    // Marks passed since the last call.
    std::vector<std::string> take_marks();

private:
    const Token& take(char call, char also = 0);
    const Token* peek();
    const Token* optional(char call);
    [[noreturn]] void differs(char asked, const Token* held, const std::string& more = {});
    int line_now() const;

    Recording r_;
    long offset_s_ = 0;
    // Where the next call is: the entry, or the repeated line while a
    // "=" entry (`back`) plays it; the token and how many of it are used.
    std::size_t entry_ = 0;
    long back_ = -1, repeats_left_ = 0;
    const Entry* line_ = nullptr;
    std::size_t token_ = 0;
    long used_ = 0;
    long calls_ = 0;
    std::vector<std::string> marks_;
};

}  // namespace pc::record

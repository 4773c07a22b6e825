#include "pc/record/replay.h"

#include <utility>

#include "pc/record/recording_format.h"
#include "zenfold/pc/headless.h"

namespace pc::record {
namespace {

const char* call_name(char call) {
    switch (call) {
        case 't':
            return "the time (now_us)";
        case 'c':
            return "the date and time (clock_at)";
        case 'z':
            return "a change of the local offset";
        case 'w':
        case 'W':
            return "whether a key is waiting (key_waiting)";
        case 'k':
            return "a key (read_key)";
        case 'm':
            return "the video mode (video_mode)";
        case 'o':
            return "whether standard output is the terminal (stdout_is_console)";
        case 'd':
            return "drive C: (drive_c)";
        case 's':
            return "a speaker change (speaker_event)";
        case 'x':
            return "a command (run_command)";
        case 'M':
            return "whether there is a mouse (has_mouse)";
        case 'e':
            return "a mouse event (mouse_event)";
        case 'i':
            return "a key or a mouse event (wait_key_or_mouse)";
        case 'K':
            return "the keystroke (key_word)";
        case 'S':
            return "the shift state (shift_state)";
        default:
            return "an unknown call";
    }
}

}  // namespace

Replay::Replay(const std::string& path) : Replay(read_recording(path)) {}

Replay::Replay(Recording recording) : r_(std::move(recording)), offset_s_(r_.offset_s) {}

const Token* Replay::peek() {
    for (;;) {
        if (line_ && token_ < line_->tokens) return &r_.tokens[line_->first + token_];
        if (line_) {
            line_ = nullptr;
            if (back_ < 0) ++entry_;
        }
        if (back_ >= 0) {
            if (repeats_left_ > 0) {
                --repeats_left_;
                line_ = &r_.entries[r_.entries[back_].target];
                token_ = 0, used_ = 0;
                continue;
            }
            entry_ = static_cast<std::size_t>(back_) + 1;
            back_ = -1;
            continue;
        }
        if (entry_ >= r_.entries.size()) return nullptr;
        const Entry& e = r_.entries[entry_];
        if (e.mark >= 0) {
            marks_.push_back(r_.texts[static_cast<std::size_t>(e.mark)]);
            ++entry_;
        } else if (e.repeats >= 0) {
            back_ = static_cast<long>(entry_);
            repeats_left_ = e.repeats;
        } else {
            line_ = &e;
            token_ = 0, used_ = 0;
        }
    }
}

int Replay::line_now() const {
    if (back_ >= 0) return r_.entries[back_].line;
    if (line_) return line_->line;
    return entry_ < r_.entries.size() ? r_.entries[entry_].line : 0;
}

void Replay::differs(char asked, const Token* held, const std::string& more) {
    std::string why = "the replay of " + printable(r_.name) + " differs at call " +
                      std::to_string(calls_ + 1) + ": the program asked for " + call_name(asked);
    if (held)
        why += ", line " + std::to_string(line_now()) + " holds " + call_name(held->call);
    else
        why += ", where the recording has ended";
    throw ReplayMismatch(why + more);
}

const Token& Replay::take(char call, char also) {
    const Token* t = peek();
    if (!t || (t->call != call && t->call != also)) differs(call, t);
    ++calls_;
    if (++used_ == t->count) ++token_, used_ = 0;
    return *t;
}

bool Replay::done() {
    return peek() == nullptr;
}

int Replay::take_mode() {
    const Token* t = peek();
    return t && t->call == 'm' ? mode() : -1;
}

void Replay::now(std::int64_t& t) {
    const Token& k = take('t');
    if (k.advance > 0) t = add_held(t, k.advance);
}

void Replay::clock(long& offset_s) {
    const Token* t = peek();
    if (t && t->call == 'z') {
        offset_s = take('z').value;
        offset_s_ = offset_s;
    }
    take('c');
}

bool Replay::poll(std::int64_t& t) {
    const Token& k = take('w', 'W');
    if (k.advance >= 0)
        t = add_held(t, k.advance);
    else if (k.call == 'w')
        t = add_held(t - t % r_.step_us, r_.step_us);
    return k.call == 'W';
}

int Replay::read(std::int64_t& t) {
    const Token& k = take('k');
    if (k.advance > 0) t = add_held(t, k.advance);
    return k.value;
}

int Replay::mode() {
    return take('m').value;
}

bool Replay::console() {
    return take('o').value == 1;
}

std::string Replay::drive() {
    return r_.texts[static_cast<std::size_t>(take('d').value)];
}

void Replay::speaker(const audio::SpeakerEvent& e) {
    const Token* t = peek();
    if (t && t->call == 's' && t->value != e.divisor * 256 + e.bits)
        differs('s', t,
                " (divisor/bits " + std::to_string(e.divisor) + "/" + std::to_string(e.bits) +
                    " where the recording has " + std::to_string(t->value / 256) + "/" +
                    std::to_string(t->value % 256) + ")");
    take('s');
}

int Replay::command(std::int64_t& t) {
    const Token& k = take('x');
    if (k.advance > 0) t = add_held(t, k.advance);
    return k.value;
}

const Token* Replay::optional(char call) {
    const Token* t = peek();
    return t && t->call == call ? &take(call) : nullptr;
}

bool Replay::has_mouse() {
    const Token* t = optional('M');
    return t && t->value == 1;
}

bool Replay::mouse(MouseEvent& e) {
    const Token* t = optional('e');
    if (!t || t->value < 0) return false;
    e = r_.mice[static_cast<std::size_t>(t->value)];
    return true;
}

bool Replay::wait_input(std::int64_t& t) {
    const Token* k = optional('i');
    if (!k) return true;
    if (k->advance > 0) t = add_held(t, k->advance);
    return k->value == 1;
}

std::uint16_t Replay::key_word() {
    const Token* t = optional('K');
    return t ? static_cast<std::uint16_t>(t->value) : 0;
}

std::uint16_t Replay::shift_state() {
    const Token* t = optional('S');
    return t ? static_cast<std::uint16_t>(t->value) : 0;
}

std::vector<std::string> Replay::take_marks() {
    return std::exchange(marks_, {});
}

}  // namespace pc::record

#include "pc/record/replay.h"

#include <charconv>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "pc/record/recording_format.h"
#include "zenfold/pc/headless.h"

namespace pc::record {
namespace {

[[noreturn]] void malformed(const std::string& path, int line, const std::string& why) {
    throw std::runtime_error(path + ":" + std::to_string(line) + ": " + why);
}

bool number(std::string_view s, std::int64_t& v) {
    const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    return r.ec == std::errc{} && r.ptr == s.data() + s.size();
}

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
        default:
            return "an unknown call";
    }
}

Replay::Token parse_token(const std::string& path, int line, std::string_view w) {
    Replay::Token t;
    t.call = w[0];
    std::string_view rest = w.substr(1);
    if (const auto star = rest.rfind('*'); star != std::string_view::npos) {
        std::int64_t n = 0;
        if (!number(rest.substr(star + 1), n) || n < 1)
            malformed(path, line, "bad count in '" + std::string(w) + "'");
        t.count = static_cast<long>(n);
        rest = rest.substr(0, star);
    }
    switch (t.call) {
        case 't':
        case 'w':
        case 'W':
        case 'k': {
            const auto plus = rest.find('+');
            if (plus != std::string_view::npos) {
                if (!number(rest.substr(plus + 1), t.advance) || t.advance < 0)
                    malformed(path, line, "bad time in '" + std::string(w) + "'");
                rest = rest.substr(0, plus);
            }
            std::int64_t b = 0;
            if (t.call == 'k' ? !number(rest, b) || b < 0 || b > 255 : !rest.empty())
                malformed(path, line, "bad token '" + std::string(w) + "'");
            t.arg = rest;
            break;
        }
        case 'c':
            if (!rest.empty()) malformed(path, line, "bad token '" + std::string(w) + "'");
            break;
        case 'z':
        case 'm':
        case 'o': {
            std::int64_t v = 0;
            if (!number(rest, v)) malformed(path, line, "bad token '" + std::string(w) + "'");
            t.arg = rest;
            break;
        }
        case 'd':
            t.arg = unescape_path(rest);
            break;
        case 's':
            if (rest.find('/') == std::string_view::npos)
                malformed(path, line, "bad token '" + std::string(w) + "'");
            t.arg = rest;
            break;
        default:
            malformed(path, line, "unknown token '" + std::string(w) + "'");
    }
    return t;
}

}  // namespace

Replay::Replay(const std::string& path) : path_(path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read the recording " + path);
    std::string text;
    int n = 0;
    bool have_version = false;
    long last_group = -1;
    while (std::getline(in, text)) {
        ++n;
        if (text.empty() || text[0] == '#') continue;
        std::istringstream words(text);
        std::string first;
        words >> first;
        if (!have_version) {
            int version = 0;
            if (first != "zfrec" || !(words >> version))
                throw std::runtime_error(path + " is not a recording (no 'zfrec' line)");
            if (version != kVersion)
                throw std::runtime_error(path + " is a recording of version " +
                                         std::to_string(version) + "; this replay reads " +
                                         std::to_string(kVersion));
            have_version = true;
        } else if (first == "start") {
            if (!(words >> start_wall_us_ >> offset_s_)) malformed(path, n, "bad start line");
        } else if (first == "step") {
            if (!(words >> step_us_) || step_us_ <= 0) malformed(path, n, "bad step line");
        } else if (first == "mark") {
            std::string name;
            std::getline(words >> std::ws, name);
            if (name.empty()) malformed(path, n, "a mark needs a name");
            entries_.push_back(Entry{n, {}, -1, 0, name});
        } else if (first == "=") {
            long count = 0;
            if (!(words >> count) || count < 0) malformed(path, n, "bad repeat count");
            if (last_group < 0) malformed(path, n, "a repeat with no line before it");
            entries_.push_back(Entry{n, {}, count, static_cast<std::size_t>(last_group), {}});
        } else {
            Entry e{n, {}, -1, 0, {}};
            for (std::string w = first; !w.empty(); w.clear(), words >> w)
                e.tokens.push_back(parse_token(path, n, w));
            last_group = static_cast<long>(entries_.size());
            entries_.push_back(std::move(e));
        }
    }
    if (!have_version) throw std::runtime_error(path + " is not a recording (it is empty)");
}

const Replay::Token* Replay::peek() {
    for (;;) {
        if (line_ && token_ < line_->tokens.size()) return &line_->tokens[token_];
        if (line_) {
            line_ = nullptr;
            if (back_ < 0) ++entry_;
        }
        if (back_ >= 0) {
            if (repeats_left_ > 0) {
                --repeats_left_;
                line_ = &entries_[entries_[back_].target];
                token_ = 0, used_ = 0;
                continue;
            }
            entry_ = static_cast<std::size_t>(back_) + 1;
            back_ = -1;
            continue;
        }
        if (entry_ >= entries_.size()) return nullptr;
        const Entry& e = entries_[entry_];
        if (!e.mark.empty()) {
            marks_.push_back(e.mark);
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
    if (back_ >= 0) return entries_[back_].line;
    if (line_) return line_->line;
    return entry_ < entries_.size() ? entries_[entry_].line : 0;
}

void Replay::differs(char asked, const Token* held, const std::string& more) {
    std::string why = "the replay of " + path_ + " differs at call " + std::to_string(calls_ + 1) +
                      ": the program asked for " + call_name(asked);
    if (held)
        why += ", line " + std::to_string(line_now()) + " holds " + call_name(held->call);
    else
        why += ", where the recording has ended";
    throw ReplayMismatch(why + more);
}

const Replay::Token& Replay::take(char call, char also) {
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
    if (k.advance > 0) t += k.advance;
}

void Replay::clock(long& offset_s) {
    const Token* t = peek();
    if (t && t->call == 'z') {
        offset_s = std::stol(take('z').arg);
        offset_s_ = offset_s;
    }
    take('c');
}

bool Replay::poll(std::int64_t& t) {
    const Token& k = take('w', 'W');
    if (k.advance >= 0)
        t += k.advance;
    else if (k.call == 'w')
        t = (t / step_us_ + 1) * step_us_;
    return k.call == 'W';
}

int Replay::read(std::int64_t& t) {
    const Token& k = take('k');
    if (k.advance > 0) t += k.advance;
    return std::stoi(k.arg);
}

int Replay::mode() {
    return std::stoi(take('m').arg);
}

bool Replay::console() {
    return take('o').arg == "1";
}

std::string Replay::drive() {
    return take('d').arg;
}

void Replay::speaker(const audio::SpeakerEvent& e) {
    const std::string asked = std::to_string(e.divisor) + "/" + std::to_string(e.bits);
    const Token* t = peek();
    if (t && t->call == 's' && t->arg != asked)
        differs('s', t, " (divisor/bits " + asked + " where the recording has " + t->arg + ")");
    take('s');
}

std::vector<std::string> Replay::take_marks() {
    return std::exchange(marks_, {});
}

}  // namespace pc::record

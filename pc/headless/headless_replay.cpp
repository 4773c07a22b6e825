// The headless host playing a recording back, the golden test on top of
// it, and the asciicast of what it presents.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "pc/headless/headless_host.h"
#include "pc/machine/screen_picture.h"
#include "pc/record/asciicast.h"
#include "pc/record/recording_format.h"
#include "pc/record/replay.h"
#include "zenfold/pc/headless.h"

namespace pc {

bool HeadlessHost::replaying() {
    if (!replay) return false;
    if (!replay->done()) return true;
    replayed_look();  // marks at the very end
    if (stop_at_replay_end) return true;
    replay.reset();
    last_read = now;
    return false;
}

void HeadlessHost::replayed_now() {
    if (replaying() && !replay->done()) replay->now(now);
}

void HeadlessHost::replayed_clock() {
    if (!replaying() || replay->done()) return;
    long offset = replay->offset_s();
    const long before = offset;
    replay->clock(offset);
    base_us = record::add_held(base_us, (offset - before) * 1000000LL);
}

bool HeadlessHost::replayed_poll() {
    if (replay->done()) throw ScriptExhausted("the recording has ended\n" + headless().dump());
    replayed_look();
    const bool waiting = replay->poll(now);
    if (waiting) last_read = now;
    return waiting;
}

int HeadlessHost::replayed_read() {
    if (replay->done()) throw ScriptExhausted("the recording has ended\n" + headless().dump());
    replayed_look();
    const int b = replay->read(now);
    last_read = now;
    return b;
}

bool HeadlessHost::replayed_console() {
    return replaying() && !replay->done() ? replay->console() : stdout_console;
}

std::string HeadlessHost::replayed_drive() {
    return replaying() && !replay->done() ? replay->drive() : drive;
}

void HeadlessHost::replayed_speaker(const audio::SpeakerEvent& e) {
    if (replaying() && !replay->done()) replay->speaker(e);
}

bool HeadlessHost::replayed_has_mouse() {
    return replaying() && !replay->done() ? replay->has_mouse() : true;
}

bool HeadlessHost::replayed_mouse(MouseEvent& e) {
    return !replay->done() && replay->mouse(e);
}

bool HeadlessHost::replayed_wait() {
    if (replay->done()) return true;
    replayed_look();
    const bool key = replay->wait_input(now);
    if (!key) last_read = now;
    return key;
}

std::uint16_t HeadlessHost::replayed_key_word() {
    return replaying() && !replay->done() ? replay->key_word() : last_word;
}

std::uint16_t HeadlessHost::replayed_shift_state() {
    return replaying() && !replay->done() ? replay->shift_state() : shift;
}

// The program looks for a key: the screen it drew is the one at the marks
// passed since.
void HeadlessHost::replayed_look() {
    for (std::string& m : replay->take_marks())
        marks.emplace_back(std::move(m), headless().screen_text(0, 0, 24, 79));
}

void HeadlessHost::presented() {
    const ScreenPicture p = screen_picture();
    if (cast) cast->frame(p, now);
    if (!keeping_frames || !p.video_on) return;
    std::string text = headless().screen_text(0, 0, kScreenRows - 1, kScreenColumns - 1);
    if (frames_kept.empty() || frames_kept.back().text != text)
        frames_kept.push_back({static_cast<long long>(now), std::move(text)});
}

namespace {

HeadlessHost& active() {
    return *active_headless_host();
}

// The screen as a golden file holds it: the text, the attributes in hex
// and the cursor.
std::string screen_file() {
    Headless& h = headless();
    std::string s = h.screen_text(0, 0, kScreenRows - 1, kScreenColumns - 1) + "\n\n";
    static const char hex[] = "0123456789ABCDEF";
    for (int r = 0; r < kScreenRows; ++r) {
        for (int c = 0; c < kScreenColumns; ++c) {
            const unsigned a = h.cell(r, c).attr;
            s += hex[a >> 4];
            s += hex[a & 15];
        }
        s += '\n';
    }
    const auto [row, col] = h.cursor();
    return s + "cursor " + std::to_string(row) + "," + std::to_string(col) +
           (h.cursor_visible() ? " shown\n" : " hidden\n");
}

// Where two texts first differ, as "line N".
std::string first_difference(const std::string& want, const std::string& got) {
    std::istringstream a(want), b(got);
    std::string la, lb;
    for (int n = 1;; ++n) {
        const bool more_a = static_cast<bool>(std::getline(a, la));
        const bool more_b = static_cast<bool>(std::getline(b, lb));
        if (!more_a && !more_b) return "in its bytes";
        if (la != lb || more_a != more_b)
            return "at line " + std::to_string(n) + ":\n  expected: " + la + "\n  got:      " + lb;
    }
}

}  // namespace

void Headless::replay(const std::string& path, bool stop_at_end) {
    auto r = std::make_unique<record::Replay>(path);
    HeadlessHost& h = active();
    const int mode = r->take_mode();
    if (mode >= 0) machine().mode = mode;
    h.base_us =
        record::sub_held(record::add_held(r->start_wall_us(), r->offset_s() * 1000000LL), h.now);
    h.replay = std::move(r);
    h.stop_at_replay_end = stop_at_end;
}

bool Headless::replaying() const {
    return active().replay && !active().replay->done();
}

std::vector<std::pair<std::string, std::string>> Headless::marks() const {
    return active().marks;
}

void Headless::keep_frames(bool on) {
    active().keeping_frames = on;
}

std::vector<Headless::Frame> Headless::frames() const {
    return active().frames_kept;
}

void Headless::cast(const std::string& path) {
    active().cast = std::make_unique<record::CastWriter>(path);
}

void Headless::stop_cast() {
    active().cast.reset();
}

std::string Headless::golden(const std::string& recording, int (*program)(), const std::string& dir,
                             Golden what) {
    namespace fs = std::filesystem;
    reset();
    try {
        replay(recording, true);
    } catch (const std::runtime_error& e) {
        return std::string(e.what()) + "\n";  // not a recording the test can pass on
    }
    try {
        program();
    } catch (const ReplayMismatch& e) {
        return e.what();
    } catch (const ScriptExhausted&) {
        // The recording ended with the program still running: its screen
        // then is the final one.
    }
    const std::string stem = (fs::path(dir) / fs::path(recording).stem()).string();
    std::vector<std::pair<std::string, std::string>> parts = {{stem + ".screen", screen_file()}};
    if (what.marks)
        for (const auto& [name, text] : marks()) parts.emplace_back(stem + ".mark-" + name, text);
    if (what.printed) parts.emplace_back(stem + ".printed", printed());
    if (what.speaker) {
        std::string s;
        for (const auto& [ms, centi_hz] : speaker_log())
            s += std::to_string(ms) + " " + std::to_string(centi_hz) + "\n";
        parts.emplace_back(stem + ".speaker", s);
    }
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec || !fs::is_directory(dir, ec))
        return "cannot create the golden directory " + record::printable(dir) + ": " +
               (ec ? ec.message() : "it is not a directory") + "\n";
    std::string failures;
    for (const auto& [file, got] : parts) {
        const std::string shown = record::printable(file);
        if (!fs::exists(file, ec)) {
            std::ofstream out(file, std::ios::binary);
            if (!(out << got) || !out.flush())
                failures += "cannot write the golden file " + shown + "\n";
            continue;
        }
        std::ifstream in(file, std::ios::binary);
        if (!in) {
            failures += "cannot read the golden file " + shown + "\n";
            continue;
        }
        const std::string want{std::istreambuf_iterator<char>(in), {}};
        if (want != got) failures += shown + " differs " + first_difference(want, got) + "\n";
    }
    return failures;
}

}  // namespace pc

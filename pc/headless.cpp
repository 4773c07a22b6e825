// The headless host: a key script and a virtual clock. Program time passes
// only while the program polls the keyboard (1 ms per empty poll) or
// blocks for a key, so runs are repeatable and waits cost no wall time.
#include "pc/headless.h"

#include <unistd.h>

#include <chrono>
#include <deque>

#include "pc/cp437.h"
#include "pc/heap.h"
#include "pc/machine.h"

namespace pc {
namespace {

constexpr std::int64_t kPollStepUs = 1000;
// Polling this long with an empty script means the program waits for keys
// that will never come.
constexpr std::int64_t kPollLimitUs = 600LL * 1000000;

struct ScriptKey {
    int byte;
    std::int64_t delay_us;
};

std::int64_t civil_us(int y, int mo, int d, int h, int mi, int s, int cs) {
    using namespace std::chrono;
    const sys_days day{year{y} / month{static_cast<unsigned>(mo)} / static_cast<unsigned>(d)};
    const auto secs = day.time_since_epoch() / 1s + (h * 60LL + mi) * 60 + s;
    return secs * 1000000 + cs * 10000LL;
}

class HeadlessHost;
HeadlessHost* g_active = nullptr;

class HeadlessHost final : public Host {
public:
    HeadlessHost() {
        g_active = this;
        char buf[4096];
        if (getcwd(buf, sizeof buf)) drive = buf;
    }
    ~HeadlessHost() override {
        if (g_active == this) g_active = nullptr;
    }

    std::int64_t now_us() override { return now; }

    DateTime clock_at(std::int64_t us) override {
        using namespace std::chrono;
        const std::int64_t t = base_us + us;
        std::int64_t secs = t / 1000000;
        const int micros = static_cast<int>(t % 1000000);
        std::int64_t days = secs / 86400;
        std::int64_t in_day = secs % 86400;
        const year_month_day ymd{sys_days{std::chrono::days{days}}};
        return DateTime{int(ymd.year()),
                        static_cast<int>(unsigned(ymd.month())),
                        static_cast<int>(unsigned(ymd.day())),
                        static_cast<int>(in_day / 3600),
                        static_cast<int>(in_day / 60 % 60),
                        static_cast<int>(in_day % 60),
                        micros};
    }

    bool ready() const { return !keys.empty() && now >= last_read + keys.front().delay_us; }

    bool key_waiting() override {
        present();
        if (ready()) return true;
        if (keys.empty() && now - last_read > kPollLimitUs)
            throw ScriptExhausted("the program polls the keyboard and the key script is empty\n" +
                                  headless().dump());
        now += kPollStepUs;
        return ready();
    }

    int read_key() override {
        present();
        if (keys.empty())
            throw ScriptExhausted("the program waits for a key and the key script is empty\n" +
                                  headless().dump());
        const std::int64_t arrival = last_read + keys.front().delay_us;
        if (now < arrival) now = arrival;
        const int b = keys.front().byte;
        keys.pop_front();
        last_read = now;
        return b;
    }

    void printer(std::uint8_t byte) override { printed += static_cast<char>(byte); }
    bool stdout_is_console() override { return stdout_console; }
    void stdout_byte(std::uint8_t byte) override { stdout_text += static_cast<char>(byte); }
    std::string drive_c() override { return drive; }

    void present() {
        if (machine().video_on()) ++frames;
    }

    void push(int byte) {
        keys.push_back({byte & 0xFF, pending_wait});
        pending_wait = 0;
    }

    std::deque<ScriptKey> keys;
    std::int64_t pending_wait = 0;
    std::int64_t now = 0;
    std::int64_t last_read = 0;
    std::int64_t base_us = civil_us(1990, 1, 2, 9, 0, 0, 0);
    std::string printed, stdout_text, drive;
    bool stdout_console = true;
    int frames = 0;
};

HeadlessHost& hh() {
    return *g_active;
}

}  // namespace

Headless& headless() {
    static Headless h;
    if (!g_active) install_host(std::make_unique<HeadlessHost>());
    return h;
}

void Headless::key(int ascii) {
    hh().push(ascii);
}

void Headless::scan(int scancode) {
    hh().push(0);
    hh().push(scancode);
}

void Headless::text(std::string_view s) {
    for (unsigned char c : s) hh().push(c);
}

void Headless::wait(int ms) {
    hh().pending_wait += ms * 1000LL;
}

Cell Headless::cell(int row, int col) const {
    const Machine& m = machine();
    const int at = row * 160 + col * 2;
    return Cell{m.vram[at], m.vram[at + 1]};
}

std::string Headless::row_text(int row) const {
    std::string s;
    for (int c = 0; c < 80; ++c) append_utf8(s, cp437_to_unicode(cell(row, c).ch));
    return s;
}

std::string Headless::dump() const {
    std::string s = "screen (cursor " + std::to_string(cursor().first) + "," +
                    std::to_string(cursor().second) + "):\n";
    for (int r = 0; r < 25; ++r) {
        s += (r < 10 ? " " : "") + std::to_string(r) + "|" + row_text(r) + "|\n";
    }
    return s;
}

std::pair<int, int> Headless::cursor() const {
    return {video_cursor().row, video_cursor().col};
}

bool Headless::cursor_visible() const {
    return !cursor_hidden();
}

void Headless::set_mode(int mode) {
    machine().mode = mode;
}

void Headless::set_time(int year, int month, int day, int hour, int minute, int second,
                        int hundredths) {
    hh().base_us = civil_us(year, month, day, hour, minute, second, hundredths) - hh().now;
}

void Headless::set_drive_c(std::string directory) {
    hh().drive = std::move(directory);
}

std::string Headless::printed() const {
    return hh().printed;
}

std::vector<std::pair<long, long>> Headless::speaker_log() const {
    return machine().speaker_log;
}

void Headless::reset() {
    install_host(std::make_unique<HeadlessHost>());
}

int Headless::keys_left() const {
    return static_cast<int>(hh().keys.size());
}

long Headless::now_ms() const {
    return static_cast<long>(hh().now / 1000);
}

void Headless::fail_allocs(int after, int count) {
    heap_fail(after, count);
}

void Headless::set_stdout_console(bool console) {
    hh().stdout_console = console;
}

std::string Headless::stdout_text() const {
    return hh().stdout_text;
}

std::string Headless::console_text() const {
    return machine().console_log;
}

int Headless::bells() const {
    return machine().bells;
}

void Headless::fill(unsigned char ch, unsigned char attr) {
    for (int i = 0; i < Machine::kCells; ++i) {
        machine().vram[2 * i] = ch;
        machine().vram[2 * i + 1] = attr;
    }
}

void Headless::poke(int row, int col, Cell c) {
    machine().vram[row * 160 + col * 2] = c.ch;
    machine().vram[row * 160 + col * 2 + 1] = c.attr;
}

std::vector<unsigned char> Headless::vram() const {
    return {machine().vram.begin(), machine().vram.begin() + 4000};
}

unsigned char Headless::port(int port) const {
    switch (port) {
        case 0x3D8:
            return machine().mode_ctl;
        case 0x61:
            return machine().port61;
        default:
            return 0xFF;
    }
}

int Headless::divisor() const {
    return machine().divisor;
}

int Headless::present_count() const {
    return hh().frames;
}

}  // namespace pc

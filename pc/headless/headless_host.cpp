// The headless host: a key script and a virtual clock. Program time passes
// only while the program polls the keyboard (1 ms per empty poll) or
// blocks for a key, so runs are repeatable and waits cost no wall time.
#include "pc/headless/headless_host.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>

#include "pc/record/asciicast.h"
#include "pc/record/recording_format.h"
#include "pc/record/replay.h"
#include "zenfold/pc/headless.h"

namespace pc {
namespace {

constexpr std::int64_t kPollStepUs = 1000;
// Polling this long with an empty script means the program waits for keys
// that will never come.
constexpr std::int64_t kPollLimitUs = 600LL * 1000000;

HeadlessHost* g_active = nullptr;

}  // namespace

std::int64_t civil_us(int y, int mo, int d, int h, int mi, int s, int cs) {
    using namespace std::chrono;
    const sys_days day{year{y} / month{static_cast<unsigned>(mo)} / static_cast<unsigned>(d)};
    const auto secs = day.time_since_epoch() / 1s + (h * 60LL + mi) * 60 + s;
    return secs * 1000000 + cs * 10000LL;
}

HeadlessHost* active_headless_host() {
    return g_active;
}

HeadlessHost::HeadlessHost() : base_us(civil_us(1990, 1, 2, 9, 0, 0, 0)) {
    g_active = this;
    char buf[4096];
    if (getcwd(buf, sizeof buf)) drive = buf;
}

HeadlessHost::~HeadlessHost() {
    if (recorder) recorder->finish(now);  // a tone still sounding ends now
    if (g_active == this) g_active = nullptr;
}

DateTime HeadlessHost::clock_at(std::int64_t us) {
    if (replay) replayed_clock();
    return record::local_datetime(record::add_held(base_us, us));
}

bool HeadlessHost::ready() const {
    return !keys.empty() && !keys.front().is_mouse &&
           now >= record::add_held(last_read, keys.front().delay_us);
}

void HeadlessHost::mouse_arrivals() {
    while (!keys.empty() && keys.front().is_mouse &&
           now >= record::add_held(last_read, keys.front().delay_us)) {
        mouse_events.push_back(keys.front().mouse);
        last_read = record::add_held(last_read, keys.front().delay_us);
        keys.pop_front();
    }
}

bool HeadlessHost::mouse_event(MouseEvent& e) {
    if (replay && replaying()) return replayed_mouse(e);
    mouse_arrivals();
    if (mouse_events.empty()) return false;
    e = mouse_events.front();
    mouse_events.pop_front();
    return true;
}

bool HeadlessHost::wait_key_or_mouse() {
    if (replay && replaying()) return replayed_wait();
    mouse_arrivals();
    if (!mouse_events.empty()) return false;
    if (keys.empty() || !keys.front().is_mouse) return true;  // read_key waits for the key
    // Program time runs on to the mouse event's arrival.
    now = std::max(now, record::add_held(last_read, keys.front().delay_us));
    mouse_arrivals();
    return false;
}

void HeadlessHost::push_mouse(const MouseEvent& e) {
    ScriptKey k{0, pending_wait};
    k.is_mouse = true;
    k.mouse = e;
    keys.push_back(k);
    pending_wait = 0;
}

bool HeadlessHost::key_waiting() {
    present();
    if (replay && replaying()) return replayed_poll();
    mouse_arrivals();
    if (ready()) return true;
    if (keys.empty() && record::sub_held(now, last_read) > kPollLimitUs)
        throw ScriptExhausted("the program polls the keyboard and the key script is empty\n" +
                              headless().dump());
    now = record::add_held(now, kPollStepUs);
    return ready();
}

int HeadlessHost::read_key() {
    present();
    if (replay && replaying()) return replayed_read();
    // Mouse events before the key arrive on the way to it.
    while (!keys.empty() && keys.front().is_mouse) {
        now = std::max(now, last_read + keys.front().delay_us);
        mouse_arrivals();
    }
    if (keys.empty())
        throw ScriptExhausted("the program waits for a key and the key script is empty\n" +
                              headless().dump());
    const std::int64_t arrival = record::add_held(last_read, keys.front().delay_us);
    if (now < arrival) now = arrival;
    const int b = keys.front().byte;
    last_word = keys.front().word;
    keys.pop_front();
    last_read = now;
    return b;
}

void HeadlessHost::speaker_event(const audio::SpeakerEvent& e) {
    if (replay) replayed_speaker(e);
    if (recorder) recorder->event(e);
    const long now = audio::sounding_centi_hz(e);
    if (now == sounding) return;
    sounding = now;
    speaker_log.emplace_back(static_cast<long>(e.us / 1000), now);
}

void HeadlessHost::present() {
    if (machine().video_on()) ++frames;
    if (keeping_frames || cast) presented();
}

void HeadlessHost::push(int byte, std::uint16_t word) {
    keys.push_back({byte & 0xFF, pending_wait, word});
    pending_wait = 0;
}

}  // namespace pc

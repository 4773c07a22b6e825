// The speaker: timer channel 2 and the gate at port 61h, a tone played for a
// time, and the background tone queue.
#include <cstdint>

#include "common/module_reset.h"
#include "pcserv/tone_queue.h"
#include "zenfold/pc/services.h"
#include "zenfold/pcserv.h"

namespace zf {
namespace {

constexpr std::uint16_t kPitControl = 0x43;
constexpr std::uint16_t kPitChannel2 = 0x42;
constexpr std::uint16_t kSpeakerPort = 0x61;
constexpr std::uint8_t kChannel2SquareWave = 0xB6;  // channel 2, low then high byte, mode 3
constexpr std::uint8_t kGateBits = 0x03;            // gate channel 2, pass it to the speaker
constexpr std::int32_t kPitCentiHz = 119318000;     // 1193180 Hz in hundredths

// Port 61h as the latest speakeron found it.
std::uint8_t saved61 = 0;
bool saved61_valid = false;

struct Tone {
    std::int32_t frequency;  // hundredths of a hertz, 0 a rest
    std::int32_t duration;   // ticks
};
constexpr int kQueueSize = 128;
Tone queue[kQueueSize];
std::uint16_t head = 0;
std::uint16_t tail = 0;
std::uint16_t count = 0;
std::int16_t elapsed = 0;

// The queue's entries need no clearing: only those between head and tail
// are ever read.
const internal::ModuleReset speaker_reset([] {
    saved61 = 0;
    saved61_valid = false;
    head = tail = count = 0;
    elapsed = 0;
});

void load_divisor(std::int32_t frequency) {
    pc::outp(kPitControl, kChannel2SquareWave);
    auto divisor = static_cast<std::uint16_t>(kPitCentiHz / frequency);
    pc::outp(kPitChannel2, static_cast<std::uint8_t>(divisor & 0xFF));
    pc::outp(kPitChannel2, static_cast<std::uint8_t>(divisor >> 8));
}

}  // namespace

void speakerfreq(long frequency) {
    auto f = static_cast<std::int32_t>(frequency);
    // 0 is silence, which no divisor expresses; loading nothing avoids a
    // division by zero.
    if (f == 0) return;
    load_divisor(f);
}

void speakeron() {
    saved61 = pc::inp(kSpeakerPort);
    saved61_valid = true;
    pc::outp(kSpeakerPort, static_cast<std::uint8_t>(saved61 | kGateBits));
}

void speakeroff() {
    // Before any speakeron there is no saved state: silence the speaker and
    // keep the system's bits 2-7 as they read now.
    if (!saved61_valid) {
        pc::outp(kSpeakerPort, static_cast<std::uint8_t>(pc::inp(kSpeakerPort) & ~kGateBits));
        return;
    }
    pc::outp(kSpeakerPort, saved61);
}

void sound(long frequency, long duration) {
    auto f = static_cast<std::int32_t>(frequency);
    std::uint8_t before;
    if (f != 0) {
        load_divisor(f);
        before = pc::inp(kSpeakerPort);
        pc::outp(kSpeakerPort, static_cast<std::uint8_t>(before | kGateBits));
    } else {
        before = pc::inp(kSpeakerPort);  // a rest: only wait
    }
    delay(static_cast<std::int16_t>(static_cast<std::int32_t>(duration) / 10));
    pc::outp(kSpeakerPort, before);
}

void toneflush() {
    head = tail = count = 0;
    elapsed = 0;
    speakeroff();
}

unsigned tonecount() {
    return count;
}

void tonetick() {
    if (count == 0) return;
    const Tone& t = queue[head];
    if (static_cast<std::int32_t>(elapsed) == t.duration) {
        speakeroff();
        head = static_cast<std::uint16_t>((head + 1) % kQueueSize);
        elapsed = -1;
        --count;
    } else if (elapsed == 0 && t.frequency != 0) {
        speakerfreq(t.frequency);
        speakeron();
    }
    ++elapsed;
}

bool toneadd(long frequency, long ticks) {
    if (count == kQueueSize) return false;
    queue[tail] = {static_cast<std::int32_t>(frequency), static_cast<std::int32_t>(ticks)};
    tail = static_cast<std::uint16_t>((tail + 1) % kQueueSize);
    ++count;
    return true;
}

}  // namespace zf

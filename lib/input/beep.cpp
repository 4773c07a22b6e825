// The error beep sounded for every refused key. It sounds as sound() does,
// and a key waiting ends it early, as it ends sound(); but the key stays
// for the field that refused the one before it, so typed-ahead or pasted
// text loses nothing to the beep.
#include <cstdint>

#include "common/clock_wait.h"
#include "common/module_reset.h"
#include "zenfold/input.h"
#include "zenfold/pc/console.h"
#include "zenfold/pc/services.h"
#include "zenfold/pcserv.h"

namespace zf {
namespace {

constexpr std::int32_t kStartFreq = 33000;  // hundredths of a hertz
constexpr std::int32_t kStartTime = 100;    // milliseconds

std::int32_t beepfreq = kStartFreq;
std::int32_t beeptime = kStartTime;

const internal::ModuleReset beep_reset([] {
    beepfreq = kStartFreq;
    beeptime = kStartTime;
});

}  // namespace

void setbeep(long frequency, long duration) {
    beepfreq = static_cast<std::int32_t>(frequency);
    beeptime = static_cast<std::int32_t>(duration);
}

namespace {

constexpr std::uint16_t kSpeakerPort = 0x61;
constexpr std::uint8_t kGateBits = 0x03;

}  // namespace

void beep() {
    // sound()'s port writes, in its order.
    if (beepfreq != 0) speakerfreq(beepfreq);
    const std::uint8_t before = pc::inp(kSpeakerPort);
    if (beepfreq != 0) pc::outp(kSpeakerPort, static_cast<std::uint8_t>(before | kGateBits));
    internal::wait_unless_key(static_cast<std::int16_t>(beeptime / 10));
    pc::outp(kSpeakerPort, before);
}

}  // namespace zf

// The error beep sounded for every refused key.
#include <cstdint>

#include "common/module_reset.h"
#include "zenfold/input.h"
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

void beep() {
    sound(beepfreq, beeptime);
}

}  // namespace zf

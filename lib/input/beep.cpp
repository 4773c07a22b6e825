// The error beep sounded for every refused key.
#include <cstdint>

#include "zenfold/input.h"
#include "zenfold/pcserv.h"

namespace zf {
namespace {

std::int32_t beepfreq = 33000;  // hundredths of a hertz
std::int32_t beeptime = 100;    // milliseconds

}  // namespace

void setbeep(long frequency, long duration) {
    beepfreq = static_cast<std::int32_t>(frequency);
    beeptime = static_cast<std::int32_t>(duration);
}

void beep() {
    sound(beepfreq, beeptime);
}

}  // namespace zf

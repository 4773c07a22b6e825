// The DOS date and time, BIOS clock ticks, and a wait that a key cuts short.
#include <cstdint>

#include "common/clock_wait.h"
#include "common/key_input.h"
#include "common/module_reset.h"
#include "zenfold/pc/console.h"
#include "zenfold/pc/services.h"
#include "zenfold/pcserv.h"

namespace zf {
namespace {

constexpr std::int32_t kTicksPerDay = 1573040;

// The tick count the previous timer call read.
std::uint32_t last_ticks = 0;
const internal::ModuleReset clock_reset([] { last_ticks = 0; });

}  // namespace

void getdate(int* day, int* month, int* year) {
    pc::Regs r;
    r.ah = 0x2A;
    pc::int86(0x21, r);
    *day = r.dl;
    *month = r.dh;
    *year = static_cast<std::int16_t>(r.cx());
}

void gettime(int* hour, int* minute, int* second, int* hundredths) {
    pc::Regs r;
    r.ah = 0x2C;
    pc::int86(0x21, r);
    *hour = r.ch;
    *minute = r.cl;
    *second = r.dh;
    *hundredths = r.dl;
}

long timer() {
    pc::Regs r;
    r.ah = 0x00;
    pc::int86(0x1A, r);
    std::uint32_t now = static_cast<std::uint32_t>(r.cx()) << 16 | r.dx();
    // A count that went down without the midnight flag (another reader took
    // it) stays negative.
    auto ticks = static_cast<std::int32_t>(now - last_ticks);
    if (r.al != 0) ticks += kTicksPerDay;
    last_ticks = now;
    return ticks;
}

namespace internal {

bool wait_unless_key(int hundredths) {
    int hour, minute, second, hund;
    gettime(&hour, &minute, &second, &hund);
    int last_second = second;
    // Wider than int, so that no wait, up to INT_MAX hundredths, overflows
    // the target and ends at once.
    const long long target = static_cast<long long>(hund) + hundredths;
    int whole = 0;
    while (whole + hund < target) {
        if (pc::kbhit()) break;
        gettime(&hour, &minute, &second, &hund);
        if (second != last_second) {
            whole += 100;
            last_second = second;
        }
    }
    return pc::kbhit() != 0;
}

}  // namespace internal

int delay(int hundredths) {
    if (!internal::wait_unless_key(hundredths)) return -1;
    // An extended key is taken whole and reported as its leading 0.
    const internal::Key k = internal::read_key();
    return k.extended ? pc::key::kExtended : k.code;
}

}  // namespace zf

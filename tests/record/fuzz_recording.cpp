// Recordings of any bytes: the reader must refuse what it does not take
// with a message of printable bytes only, and what it takes must replay on
// the headless host under a program that asks for every kind of answer,
// ending in a mismatch or the recording's end, never in a fault.
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "common/module_reset.h"
#include "pc/record/recording_format.h"
#include "pc/record/recording_reader.h"
#include "zenfold/pc/console.h"
#include "zenfold/pc/headless.h"
#include "zenfold/pcserv.h"
#include "zenfold/screen.h"

namespace {

// Replays longer than this are only read: each input stays quick.
constexpr std::int64_t kReplayCallsMax = 20'000;

[[noreturn]] void fail(const std::string& why) {
    std::fprintf(stderr, "fuzz_recording: %s\n", why.c_str());
    std::abort();
}

// Keys choose among the host's calls: clock, date, tones, delays, timer,
// the shift state and the mouse.
int program() {
    const int w = zf::wopen(1, 1, 10, 60, 0);
    for (long n = 0; n < 1'000'000; ++n) {
        if (!pc::kbhit()) continue;
        const int k = pc::getch();
        int a = 0, b = 0, c = 0, d = 0;
        switch (k % 8) {
            case 0:
                zf::gettime(&a, &b, &c, &d);
                break;
            case 1:
                zf::getdate(&a, &b, &c);
                break;
            case 2:
                zf::sound(200 + k * 10, k % 3);
                break;
            case 3:
                zf::delay(k % 4);
                break;
            case 4:
                zf::timer();
                break;
            case 5:
                pc::shift_state();
                break;
            case 6:
                if (!pc::wait_input()) pc::mouse_waiting();
                break;
            default: {
                const char s[2] = {static_cast<char>(k | 0x20), 0};
                zf::wputs(w, s);
            }
        }
        if (k == 27) break;
    }
    return 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    pc::record::Recording r;
    try {
        r = pc::record::parse_recording(text, "fuzz.zfrec");
    } catch (const std::runtime_error& e) {
        for (unsigned char ch : std::string_view(e.what()))
            if (ch < 0x20 || ch > 0x7E) fail("a message with an unprintable byte");
        return 0;
    }
    if (r.calls > kReplayCallsMax) return 0;

    zf::internal::reset_library();
    pc::Headless& h = pc::headless();
    h.reset();
    // Read back as a file, once, as the programs read one.
    const int fd = memfd_create("fuzz.zfrec", MFD_CLOEXEC);
    if (fd < 0 || write(fd, data, size) != static_cast<ssize_t>(size)) fail("memfd");
    try {
        h.replay("/proc/self/fd/" + std::to_string(fd), true);
    } catch (const std::runtime_error& e) {
        close(fd);
        fail(std::string("the file read differently from the text: ") + e.what());
    }
    close(fd);
    try {
        program();
    } catch (const pc::ReplayMismatch&) {
    } catch (const pc::ScriptExhausted&) {
    }
    return 0;
}

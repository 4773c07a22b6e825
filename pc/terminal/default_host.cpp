// A program linked with the terminal host runs in the terminal unless it
// installs another host first. ZENFOLD_RECORD records the run to a file;
// ZENFOLD_REPLAY plays one back.
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "pc/record/playback_host.h"
#include "pc/record/recording_host.h"
#include "pc/record/replay.h"
#include "pc/terminal/signals.h"
#include "pc/terminal/terminal_host.h"

namespace pc {
namespace {

[[noreturn]] void fail(const std::string& why) {
    std::fprintf(stderr, "zenfold: %s\n", why.c_str());
    std::exit(1);
}

}  // namespace

std::unique_ptr<Host> make_default_host() {
    const char* record = std::getenv("ZENFOLD_RECORD");
    const char* replay = std::getenv("ZENFOLD_REPLAY");
    if (record && *record && replay && *replay)
        fail("ZENFOLD_RECORD and ZENFOLD_REPLAY cannot both be set");
    if (replay && *replay) {
        // The file is read before the terminal is touched.
        try {
            record::Replay check(replay);
        } catch (const std::exception& e) {
            fail(e.what());
        }
        return record::make_playback_host(make_terminal_host(), replay);
    }
    if (record && *record) {
        const int fd = ::open(record, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd < 0) fail(std::string("cannot write the recording ") + record);
        ::close(fd);
        std::string why;
        auto host = record::make_recording_host(make_terminal_host(), record, &why);
        if (!host) fail(why);
        term::set_recording_hook(&record::flush_recording_on_signal);
        return host;
    }
    return make_terminal_host();
}

}  // namespace pc

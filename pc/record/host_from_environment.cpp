#include "pc/record/host_from_environment.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "pc/record/playback_host.h"
#include "pc/record/recording_host.h"
#include "pc/record/replay.h"

namespace pc::record {
namespace {

[[noreturn]] void fail(const std::string& why) {
    std::fprintf(stderr, "zenfold: %s\n", why.c_str());
    std::exit(1);
}

}  // namespace

std::unique_ptr<Host> host_from_environment(std::unique_ptr<Host> (*make)(),
                                            const RecordingHooks& hooks) {
    const char* record = std::getenv("ZENFOLD_RECORD");
    const char* replay = std::getenv("ZENFOLD_REPLAY");
    if (record && *record && replay && *replay)
        fail("ZENFOLD_RECORD and ZENFOLD_REPLAY cannot both be set");
    if (replay && *replay) {
        std::unique_ptr<Replay> r;
        try {
            r = std::make_unique<Replay>(replay);
        } catch (const std::exception& e) {
            fail(e.what());
        }
        return make_playback_host(make(), std::move(r));
    }
    if (record && *record) {
        std::string why;
        auto file = open_recording(record, &why);
        if (!file) fail(why);
        auto host = make_recording_host(make(), std::move(file), hooks.report);
        if (hooks.started) hooks.started();
        return host;
    }
    return make();
}

}  // namespace pc::record

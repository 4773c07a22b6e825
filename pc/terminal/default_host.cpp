// A program linked with the terminal host runs in the terminal unless it
// installs another host first. ZENFOLD_RECORD records the run to a file;
// ZENFOLD_REPLAY plays one back.
#include "pc/record/host_from_environment.h"
#include "pc/record/recording_host.h"
#include "pc/terminal/signals.h"
#include "pc/terminal/terminal_host.h"

namespace pc {

std::unique_ptr<Host> make_default_host() {
    return record::host_from_environment(
        &make_terminal_host, {&term::tell_while_running, [] {
                                  term::set_recording_hook(&record::flush_recording_on_signal);
                              }});
}

}  // namespace pc

// system() on the headless host: there is no terminal to hand over, so the
// command runs through the C library's system() with the process's own
// standard input, output and error (a test's log), and program time stands
// still. A recording playing answers instead, running nothing.
#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "pc/headless/headless_host.h"
#include "pc/record/replay.h"

namespace pc {

int HeadlessHost::run_command(const char* command) {
    if (replaying() && !replay->done()) {
        const int status = replay->command(now);
        if (status == -1) errno = ENOSYS;
        return status;
    }
    std::fflush(stdout);
    return std::system(command);
}

}  // namespace pc

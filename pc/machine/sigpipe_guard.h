// SIGPIPE ignored for as long as the guard lives: a reader that went away
// makes write() fail with EPIPE instead of ending the program.
#pragma once
#include <signal.h>

namespace pc {

class SigpipeGuard {
public:
    SigpipeGuard() {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        sigaction(SIGPIPE, &ignore, &old_);
    }
    ~SigpipeGuard() { sigaction(SIGPIPE, &old_, nullptr); }
    SigpipeGuard(const SigpipeGuard&) = delete;
    SigpipeGuard& operator=(const SigpipeGuard&) = delete;

private:
    struct sigaction old_ {};
};

}  // namespace pc

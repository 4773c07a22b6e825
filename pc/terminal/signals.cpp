// The terminal restored from signal handlers, with async-signal-safe calls
// only, and before an exception nobody caught ends the program.
#include "pc/terminal/signals.h"

#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>

namespace pc::term {
namespace {

struct Restore {
    volatile sig_atomic_t armed = 0;
    int fd = -1;
    bool have_modes = false;
    termios modes{};
    char bytes[512]{};
    std::size_t nbytes = 0;
    char note[1024]{};
    std::size_t nnote = 0;
};
Restore g_restore;
void (*volatile g_hook)() = nullptr;
void (*volatile g_recording_hook)() = nullptr;
void (*volatile g_output_hook)() = nullptr;

constexpr int kSignals[] = {SIGINT,  SIGTERM, SIGHUP, SIGQUIT, SIGPIPE,
                            SIGSEGV, SIGBUS,  SIGFPE, SIGILL,  SIGABRT};
struct sigaction g_old[std::size(kSignals)];
bool g_installed[std::size(kSignals)]{};

void write_all(int fd, const char* p, std::size_t n) {
    while (n > 0) {
        const ssize_t w = write(fd, p, n);
        if (w <= 0) return;
        p += w, n -= static_cast<std::size_t>(w);
    }
}

void restore_now() {
    if (g_restore.armed) {
        g_restore.armed = 0;
        write_all(g_restore.fd, g_restore.bytes, g_restore.nbytes);
        if (g_restore.have_modes) tcsetattr(g_restore.fd, TCSADRAIN, &g_restore.modes);
    }
}

void on_signal(int sig) {
    restore_now();
    if (g_output_hook) g_output_hook();
    if (g_hook) g_hook();
    if (g_recording_hook) g_recording_hook();
    write_all(2, g_restore.note, g_restore.nnote);
    // End the way the signal would have ended the program (or hand it to
    // whoever handled it before us).
    for (std::size_t i = 0; i < std::size(kSignals); ++i)
        if (kSignals[i] == sig && g_installed[i]) sigaction(sig, &g_old[i], nullptr);
    raise(sig);
}

// An exception nobody caught: the terminal back first, so that its reason
// is seen, then the abort (whose handler writes the rest).
std::terminate_handler g_old_terminate = nullptr;

[[noreturn]] void on_terminate() {
    restore_now();
    if (const std::exception_ptr e = std::current_exception()) {
        try {
            std::rethrow_exception(e);
        } catch (const std::exception& x) {
            std::fprintf(stderr, "zenfold: an unexpected error ended the program: %s\n", x.what());
        } catch (...) {
            std::fputs("zenfold: an unexpected error ended the program\n", stderr);
        }
    }
    std::abort();
}

// A stack overflow's SIGSEGV needs a stack of its own to be handled on.
alignas(16) char g_alt_stack[64 * 1024];

void use_alternate_stack() {
    static bool done = false;
    if (done) return;
    stack_t ss{};
    ss.ss_sp = g_alt_stack;
    ss.ss_size = sizeof g_alt_stack;
    done = sigaltstack(&ss, nullptr) == 0;
}

}  // namespace

void arm_restore(int fd, const termios* modes, std::string_view bytes) {
    g_restore.armed = 0;
    g_restore.fd = fd;
    g_restore.have_modes = modes != nullptr;
    if (modes) g_restore.modes = *modes;
    g_restore.nbytes = std::min(bytes.size(), sizeof g_restore.bytes);
    if (g_restore.nbytes) std::memcpy(g_restore.bytes, bytes.data(), g_restore.nbytes);
    g_restore.armed = 1;
}

void disarm_restore() {
    g_restore.armed = 0;
}

void rearm_restore() {
    if (g_restore.fd >= 0) g_restore.armed = 1;
}

void prepend_restore(std::string_view bytes) {
    const sig_atomic_t was = g_restore.armed;
    g_restore.armed = 0;
    const std::size_t n = std::min(bytes.size(), sizeof g_restore.bytes - g_restore.nbytes);
    std::memmove(g_restore.bytes + n, g_restore.bytes, g_restore.nbytes);
    std::memcpy(g_restore.bytes, bytes.data(), n);
    g_restore.nbytes += n;
    g_restore.armed = was;
}

void set_exit_note(std::string_view note) {
    const std::size_t n = std::min(note.size(), sizeof g_restore.note);
    g_restore.nnote = 0;
    if (n) std::memcpy(g_restore.note, note.data(), n);
    g_restore.nnote = n;
}

void set_signal_hook(void (*hook)()) {
    g_hook = hook;
}

void set_recording_hook(void (*hook)()) {
    g_recording_hook = hook;
}

void set_output_hook(void (*hook)()) {
    g_output_hook = hook;
}

void install_signal_handlers() {
    use_alternate_stack();
    if (!g_old_terminate) g_old_terminate = std::set_terminate(on_terminate);
    for (std::size_t i = 0; i < std::size(kSignals); ++i) {
        if (g_installed[i]) continue;
        struct sigaction sa {};
        sa.sa_handler = on_signal;
        sigemptyset(&sa.sa_mask);
        sa.sa_flags = SA_RESETHAND | SA_ONSTACK;
        struct sigaction old {};
        sigaction(kSignals[i], nullptr, &old);
        if (old.sa_handler == SIG_IGN) continue;  // nohup and the like: keep it so
        sigaction(kSignals[i], &sa, &g_old[i]);
        g_installed[i] = true;
    }
}

void remove_signal_handlers() {
    for (std::size_t i = 0; i < std::size(kSignals); ++i)
        if (g_installed[i]) {
            sigaction(kSignals[i], &g_old[i], nullptr);
            g_installed[i] = false;
        }
}

}  // namespace pc::term

/*
 * Turns the command line into consecutive seeds and forks a child for each, up to --jobs of them
 * at a time. A single loop in drive polls the children's output pipes, kills a child past its
 * limit and reaps those that have ended. A child's result comes back three ways: text through the
 * pipe, counts through shared memory, and the verdict through its exit status. finish joins them
 * into the report and the totals, which decide the driver's own exit status.
 */
#include "monkey/driver.h"

#include <poll.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "monkey/scratch_drives.h"

namespace monkey {
namespace {

using Clock = std::chrono::steady_clock;

struct Options {
    double seconds = 0;  // 0: no time bound
    long runs = -1;      // -1: no count bound
    bool have_seed = false;
    std::uint64_t seed = 0;
    int jobs = 1;
    double limit = 120;  // wall seconds one run may take
    bool quiet = false;
    int keys = -1;
    bool ending = true;
};

[[noreturn]] void usage(const char* program, const std::string& why) {
    std::fprintf(stderr,
                 "monkey: %s\n"
                 "usage: monkey --program %s [--seconds N] [--runs N] [--seed S] [--jobs J]"
                 " [--limit S] [--keys N] [--no-ending] [--quiet]\n"
                 "  --seed S alone replays the one run of seed S\n",
                 why.c_str(), program);
    std::exit(64);
}

Options parse(const char* program, int argc, char** argv, int first) {
    Options o;
    for (int i = first; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--quiet") {
            o.quiet = true;
            continue;
        }
        if (arg == "--no-ending") {
            o.ending = false;
            continue;
        }
        if (i + 1 >= argc) usage(program, arg + " needs a value");
        const char* value = argv[++i];
        char* end = nullptr;
        // strtod and its kin set errno on overflow but never clear it, so it is zeroed first. The
        // test after the chain then refuses --seconds 1e999 through errno, abc because nothing was
        // consumed, and 12x because text is left over.
        errno = 0;
        if (arg == "--seconds")
            o.seconds = std::strtod(value, &end);
        else if (arg == "--runs")
            o.runs = std::strtol(value, &end, 10);
        else if (arg == "--seed") {
            o.seed = std::strtoull(value, &end, 10);
            o.have_seed = true;
        } else if (arg == "--jobs")
            o.jobs = static_cast<int>(std::strtol(value, &end, 10));
        else if (arg == "--limit")
            o.limit = std::strtod(value, &end);
        else if (arg == "--keys")
            o.keys = static_cast<int>(std::strtol(value, &end, 10));
        else
            usage(program, "unknown option " + arg);
        if (errno != 0 || end == value || *end != '\0') usage(program, "bad value for " + arg);
    }
    // --seed 77 alone becomes one run, while --seed 77 --seconds 10 leaves runs at -1 and goes on
    // through 78, 79 and so on until the time is up.
    if (o.seconds <= 0 && o.runs < 0) {
        if (!o.have_seed) usage(program, "say how long: --seconds, --runs or a --seed to replay");
        o.runs = 1;
    }
    if (o.jobs < 1 || o.limit <= 0) usage(program, "--jobs and --limit must be positive");
    if (o.keys < -1) usage(program, "--keys must not be negative");
    if (!o.have_seed) o.seed = std::random_device{}() * 4294967296ull + std::random_device{}();
    return o;
}

// One run under way.
struct Child {
    pid_t pid = -1;
    int output = -1;  // the read end of its standard output and error
    std::uint64_t seed = 0;
    Clock::time_point started;
    Outcome* outcome = nullptr;  // shared with the child
    std::string text;            // what it wrote, the first kKeep bytes
    bool killed = false;
};

constexpr std::size_t kKeep = 48 * 1024;

struct Totals {
    long runs = 0, failed = 0, keys_queued = 0, keys_read = 0;
    double program_s = 0;
};

Child start(RunFunction run, std::uint64_t seed, const Settings& settings) {
    Child c;
    c.seed = seed;
    // An anonymous shared mapping stays common to both processes after fork, so counts already
    // written reach the driver even from a child that dies by a signal.
    void* shared =
        mmap(nullptr, sizeof(Outcome), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED) throw std::runtime_error("mmap failed");
    c.outcome = new (shared) Outcome{};
    int fds[2];
    if (pipe(fds) != 0) throw std::runtime_error("pipe failed");
    // Text still buffered here would be copied by fork and written a second time by the child,
    // into its pipe.
    std::fflush(nullptr);
    c.started = Clock::now();
    c.pid = fork();
    if (c.pid < 0) throw std::runtime_error("fork failed");
    if (c.pid == 0) {
        dup2(fds[1], STDOUT_FILENO);
        dup2(fds[1], STDERR_FILENO);
        close(fds[0]);
        close(fds[1]);
        // exit does not unwind the stack, so the child does not destroy the ScratchDrives that
        // belongs to drive.
        std::exit(run(seed, settings, *c.outcome));
    }
    // While the driver held this write end, read would never report the end of the output and the
    // loop in finish would block.
    close(fds[1]);
    c.output = fds[0];
    return c;
}

// Takes in what the child wrote; false at the end of its output.
bool drain(Child& c) {
    // This read may block, so drive calls drain only after poll has flagged the pipe, and finish
    // only once the child has ended.
    char chunk[4096];
    const ssize_t got = read(c.output, chunk, sizeof chunk);
    if (got < 0) return errno == EINTR || errno == EAGAIN;
    if (got == 0) return false;
    // Output past kKeep is still read, then dropped, so that a talkative child does not stall on a
    // full pipe. With 49,000 bytes kept, a 4,096-byte chunk adds only 152.
    if (c.text.size() < kKeep)
        c.text.append(chunk, std::min(static_cast<std::size_t>(got), kKeep - c.text.size()));
    return true;
}

std::string how_it_ended(int status, bool killed, double limit) {
    // Asked first, since the driver's own SIGKILL would otherwise be told as a plain signal.
    if (killed) {
        char line[80];
        std::snprintf(line, sizeof line, "no end after %g s of wall time: killed (a hang)", limit);
        return line;
    }
    if (WIFSIGNALED(status))
        return std::string("killed by signal ") + std::to_string(WTERMSIG(status)) + " (" +
               strsignal(WTERMSIG(status)) + ")";
    const int code = WEXITSTATUS(status);
    const char* what = code == kCheckFailed ? "a check failed"
                       : code == kHung      ? "the program waited for keys that never came"
                       : code == kThrew     ? "an exception"
                       : code == kReturned  ? "the program ended the wrong way"
                                            : "a sanitizer or runtime failure";
    return "exit status " + std::to_string(code) + " (" + what + ")";
}

void finish(Child& c, int status, const char* program, const Options& o, Totals& t) {
    while (drain(c)) {
    }
    close(c.output);
    const double wall = std::chrono::duration<double>(Clock::now() - c.started).count();
    // A child that manages to exit with 0 just as the limit strikes still counts as failed,
    // because killed is already set.
    const bool sound = !c.killed && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    ++t.runs;
    t.keys_queued += c.outcome->keys_queued;
    t.keys_read += c.outcome->keys_read;
    t.program_s += static_cast<double>(c.outcome->program_ms) / 1000;
    if (!sound) {
        ++t.failed;
        std::printf("FAIL %s seed %llu: %s, %.1f s wall, %ld of %ld keys read\n", program,
                    static_cast<unsigned long long>(c.seed),
                    how_it_ended(status, c.killed, o.limit).c_str(), wall, c.outcome->keys_read,
                    c.outcome->keys_queued);
    }
    // A replay of one seed shows its output even when the run was sound; otherwise only failures
    // print theirs.
    const bool replaying = o.have_seed && o.runs == 1;
    if ((!sound || replaying) && !c.text.empty()) {
        std::fputs(c.text.c_str(), stdout);
        if (c.text.back() != '\n') std::fputc('\n', stdout);
        if (c.text.size() == kKeep) std::puts("[output cut short]");
    }
    if (!sound)
        std::printf("replay: monkey --program %s --seed %llu\n", program,
                    static_cast<unsigned long long>(c.seed));
    std::fflush(stdout);
    munmap(c.outcome, sizeof(Outcome));
}

}  // namespace

int drive(const char* program, RunFunction run, int argc, char** argv, int first) {
    const Options o = parse(program, argc, argv, first);
    ScratchDrives scratch;
    const Settings settings{scratch.drives(), o.keys, o.ending};
    const auto began = Clock::now();
    const auto elapsed = [&] {
        return std::chrono::duration<double>(Clock::now() - began).count();
    };
    // Bounds new starts only: runs already under way when the time is up are still waited for,
    // each up to its limit. When both bounds are given, whichever is reached first ends the
    // starting.
    const auto more = [&](long started) {
        if (o.runs >= 0 && started >= o.runs) return false;
        return o.seconds <= 0 || elapsed() < o.seconds;
    };
    if (!o.quiet && !(o.have_seed && o.runs == 1))
        std::printf("monkey %s: seeds from %llu\n", program,
                    static_cast<unsigned long long>(o.seed));
    std::fflush(stdout);

    Totals totals;
    std::vector<Child> running;
    long started = 0;
    while (!running.empty() || more(started)) {
        while (static_cast<int>(running.size()) < o.jobs && more(started))
            running.push_back(start(run, o.seed + static_cast<std::uint64_t>(started++), settings));
        // Woken by output, or in time for the first run to reach the limit.
        std::vector<pollfd> fds;
        // Seconds to sleep: a tenth at most, less when a child's time is nearly up. The floor of 1
        // ms matters for an overdue child: 3 s past its limit, left is -3, and a negative timeout
        // would make poll wait without end.
        double wake = 0.1;
        for (const Child& c : running) {
            fds.push_back({c.output, POLLIN, 0});
            const double left =
                o.limit - std::chrono::duration<double>(Clock::now() - c.started).count();
            wake = std::max(0.001, std::min(wake, left));
        }
        poll(fds.data(), fds.size(), static_cast<int>(wake * 1000));
        // fds[i] belongs to running[i], so both lose the same index together, and i then stays put
        // to meet the child that moved into its place.
        for (std::size_t i = 0; i < running.size();) {
            Child& c = running[i];
            if (fds[i].revents & (POLLIN | POLLHUP)) drain(c);
            int status = 0;
            const pid_t done = waitpid(c.pid, &status, WNOHANG);
            if (done == 0 && !c.killed &&
                std::chrono::duration<double>(Clock::now() - c.started).count() > o.limit) {
                kill(c.pid, SIGKILL);
                // The killed child is reaped on a later pass, by the branch below; until then the
                // flag keeps it from being signalled again.
                c.killed = true;
            }
            if (done == c.pid) {
                finish(c, status, program, o, totals);
                running.erase(running.begin() + static_cast<std::ptrdiff_t>(i));
                fds.erase(fds.begin() + static_cast<std::ptrdiff_t>(i));
            } else {
                ++i;
            }
        }
    }
    std::printf(
        "monkey %s: %ld runs, %ld failed; %ld of %ld keys read; %.0f s of program time"
        " in %.1f s of wall time\n",
        program, totals.runs, totals.failed, totals.keys_read, totals.keys_queued, totals.program_s,
        elapsed());
    return totals.failed == 0 ? 0 : 1;
}

}  // namespace monkey

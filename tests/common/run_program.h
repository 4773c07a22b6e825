// Running one of this build's programs from a test.
#pragma once

#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace test_support {

struct RunResult {
    int exit_status = -1;    // -1 when the program did not exit normally
    bool timed_out = false;  // killed after kRunLimit
    std::string output;      // everything written to standard output
};

// A program of this build: in ZENFOLD_BIN (ctest sets it), or else in the
// bin folder beside the tests' own, so that a test binary also runs directly.
inline std::string bin_path(const std::string& name) {
    if (const char* bin = std::getenv("ZENFOLD_BIN")) return std::string(bin) + "/" + name;
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) throw std::runtime_error("ZENFOLD_BIN is not set and the test cannot find itself");
    return (self.parent_path().parent_path() / "bin" / name).string();
}

// No program a test runs takes this long; one that does has hung.
inline constexpr std::chrono::seconds kRunLimit{60};

// Runs the program `name` with `args` in directory `cwd`, capturing
// standard output; a program still running after kRunLimit is killed.
inline RunResult run_program(const std::string& name, const std::vector<std::string>& args,
                             const std::filesystem::path& cwd) {
    const std::string program = bin_path(name);
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);

    int pipe_fds[2];
    if (::pipe(pipe_fds) != 0) throw std::runtime_error("pipe failed");
    const pid_t child = ::fork();
    if (child < 0) throw std::runtime_error("fork failed");
    if (child == 0) {
        // A runaway copy (say, of a file onto itself) dies here instead of filling the disk.
        const rlimit file_size{16 << 20, 16 << 20};
        ::setrlimit(RLIMIT_FSIZE, &file_size);
        ::dup2(pipe_fds[1], STDOUT_FILENO);
        ::close(pipe_fds[0]);
        ::close(pipe_fds[1]);
        if (::chdir(cwd.c_str()) == 0) ::execv(program.c_str(), argv.data());
        ::_exit(127);
    }
    ::close(pipe_fds[1]);
    RunResult result;
    char chunk[4096];
    const auto deadline = std::chrono::steady_clock::now() + kRunLimit;
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd p{pipe_fds[0], POLLIN, 0};
        if (left.count() <= 0 || ::poll(&p, 1, static_cast<int>(left.count())) == 0) {
            ::kill(child, SIGKILL);
            result.timed_out = true;
            break;
        }
        const ssize_t got = ::read(pipe_fds[0], chunk, sizeof chunk);
        if (got == 0) break;
        if (got > 0)
            result.output.append(chunk, static_cast<std::size_t>(got));
        else if (errno != EINTR)
            break;
    }
    ::close(pipe_fds[0]);
    int status = 0;
    // A program that closed its output may still hang: the same limit.
    for (pid_t done;
         (done = ::waitpid(child, &status, WNOHANG)) == 0 || (done < 0 && errno == EINTR);) {
        if (std::chrono::steady_clock::now() >= deadline && !result.timed_out) {
            ::kill(child, SIGKILL);
            result.timed_out = true;
        }
        ::usleep(1000);
    }
    if (WIFEXITED(status)) result.exit_status = WEXITSTATUS(status);
    return result;
}

}  // namespace test_support

// Running one of this build's programs with its address space limited.
#pragma once

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/run_program.h"

namespace tolven_test {

struct LimitedRun {
    int exit_status = -1;  // -1 when a signal ended it
    int signal = 0;
    std::string output;
};

// Runs `name` with `args` in `cwd` under RLIMIT_AS of `bytes`; standard
// error (where the loader says it could not start) goes nowhere. A program
// that could not even be loaded exits with 127.
inline LimitedRun run_limited(const std::string& name, const std::vector<std::string>& args,
                              const std::filesystem::path& cwd, rlim_t bytes) {
    const std::string program = test_support::bin_path(name);
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);

    int pipe_fds[2];
    if (::pipe(pipe_fds) != 0) throw std::runtime_error("pipe failed");
    const pid_t child = ::fork();
    if (child < 0) throw std::runtime_error("fork failed");
    if (child == 0) {
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, STDERR_FILENO);
        ::dup2(pipe_fds[1], STDOUT_FILENO);
        ::close(pipe_fds[0]);
        ::close(pipe_fds[1]);
        const rlimit limit{bytes, bytes};
        if (::chdir(cwd.c_str()) == 0 && ::setrlimit(RLIMIT_AS, &limit) == 0) {
            ::execv(program.c_str(), argv.data());
        }
        ::_exit(126);
    }
    ::close(pipe_fds[1]);
    LimitedRun result;
    char chunk[4096];
    for (ssize_t got; (got = ::read(pipe_fds[0], chunk, sizeof chunk)) != 0;) {
        if (got > 0)
            result.output.append(chunk, static_cast<std::size_t>(got));
        else if (errno != EINTR)
            break;
    }
    ::close(pipe_fds[0]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(status)) result.exit_status = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) result.signal = WTERMSIG(status);
    return result;
}

// Sanitizers reserve far more address space than any limit here allows.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
inline constexpr bool kCanLimitAddressSpace = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
inline constexpr bool kCanLimitAddressSpace = false;
#else
inline constexpr bool kCanLimitAddressSpace = true;
#endif
#else
inline constexpr bool kCanLimitAddressSpace = true;
#endif

}  // namespace tolven_test

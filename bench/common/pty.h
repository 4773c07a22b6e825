// A benchmark's child: this same binary, run for one role, with a
// pseudo-terminal as its controlling terminal so that it gets the real
// terminal host.
#pragma once
#include <sys/ioctl.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "terminal/pty_screen.h"

namespace bench {

// Starts `self --role` as a child on `pty`, with TERM `type` and a UTF-8
// locale; returns its process id.
inline pid_t spawn_self(zftest::Pty& pty, const char* role, const char* type) {
    const pid_t pid = fork();
    if (pid == 0) {
        setsid();
        ioctl(pty.slave, TIOCSCTTY, 0);
        dup2(pty.slave, 0), dup2(pty.slave, 1), dup2(pty.slave, 2);
        setenv("TERM", type, 1);
        setenv("LC_ALL", "C.UTF-8", 1);
        char self[4096];
        const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
        self[n > 0 ? n : 0] = 0;
        execl(self, self, role, static_cast<char*>(nullptr));
        _exit(99);
    }
    return pid;
}

// User and system CPU seconds a running process has used so far.
inline double cpu_seconds(pid_t pid) {
    std::ifstream f("/proc/" + std::to_string(pid) + "/stat");
    std::string stat((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    std::istringstream rest(stat.substr(stat.rfind(')') + 2));
    std::string field;
    long utime = 0, stime = 0;
    for (int i = 3; i <= 15 && rest >> field; ++i) {
        if (i == 14) utime = std::stol(field);
        if (i == 15) stime = std::stol(field);
    }
    return static_cast<double>(utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

}  // namespace bench

// What a soak run reads of its own process: resident memory and open files.
#pragma once
#include <dirent.h>
#include <unistd.h>

#include <cstdio>

namespace soak {

// Resident size in kB, from /proc/self/statm.
inline long resident_kb() {
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// Open file descriptors, the one reading /proc/self/fd not counted.
inline int open_fds() {
    DIR* d = opendir("/proc/self/fd");
    if (!d) return -1;
    int n = 0;
    while (const dirent* e = readdir(d))
        if (e->d_name[0] != '.') ++n;
    closedir(d);
    return n - 1;
}

}  // namespace soak

// The C library's file calls given DOS paths: an old program names its
// files as "C:\DATA\LIST.TXT" or "list.txt" (any case, relative to the
// current directory of C:), so each name is first found on drive C: as
// open() finds it. The streams themselves are the C library's.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <string>

#include "capi/guard.h"
#include "dos/console_streams.h"
#include "dos/dos_api.h"
#include "zenfold/dos/stdio.h"
#include "zenfold/dos/sys/stat.h"
#include "zenfold/pc/services.h"

using zf::capi::guarded;

namespace {

// The host file, or empty (errno ENOENT) when the path leaves the drive;
// the root ("C:\\", "..") is the parent of a name in it.
std::string host(const char* path) {
    std::string at;
    if (path) {
        at = guarded([&] { return pc::dos_host_file(path); });
        if (at.empty()) {
            const std::string inside =
                guarded([&] { return pc::dos_host_file((std::string(path) + "\\X").c_str()); });
            if (!inside.empty()) at = std::filesystem::path(inside).parent_path().string();
        }
    }
    if (at.empty()) errno = ENOENT;
    return at;
}

bool reopened_in = false, reopened_out = false;

}  // namespace

namespace zf::dos {

void stream_reopened(const void* stream) {
    reopened_in = reopened_in || stream == stdin;
    reopened_out = reopened_out || stream == stdout;
}

bool reopened(const void* stream) {
    return (stream == stdin && reopened_in) || (stream == stdout && reopened_out);
}

}  // namespace zf::dos

extern "C" {

FILE* zfdos_fopen(const char* path, const char* mode) {
    const std::string at = host(path);
    return at.empty() ? nullptr : std::fopen(at.c_str(), mode);
}

FILE* zfdos_freopen(const char* path, const char* mode, FILE* f) {
    if (!path) return std::freopen(nullptr, mode, f);
    const std::string at = host(path);
    FILE* r = at.empty() ? nullptr : std::freopen(at.c_str(), mode, f);
    if (r) zf::dos::stream_reopened(r);
    return r;
}

int zfdos_remove(const char* path) {
    const std::string at = host(path);
    return at.empty() ? -1 : std::remove(at.c_str());
}

int zfdos_rename(const char* from, const char* to) {
    const std::string a = host(from), b = host(to);
    return a.empty() || b.empty() ? -1 : std::rename(a.c_str(), b.c_str());
}

// As the old runtimes named them: TMPn.$$$ in the current directory,
// one that is not there yet.
char* zfdos_tmpnam(char* s) {
    static char own[L_tmpnam];
    static unsigned next = 0;
    if (!s) s = own;
    for (unsigned tries = 0; tries < 10000; ++tries) {
        std::snprintf(s, 13, "TMP%u.$$$", next++ % 10000);
        const std::string at = host(s);
        struct stat st;
        if (!at.empty() && ::stat(at.c_str(), &st) != 0) return s;
    }
    return nullptr;
}

int zfdos_access(const char* path, int mode) {
    const std::string at = host(path);
    return at.empty() ? -1 : ::access(at.c_str(), mode & 06);
}

int zfdos_stat(const char* path, struct stat* st) {
    const std::string at = host(path);
    return at.empty() ? -1 : ::stat(at.c_str(), st);
}

}  // extern "C"

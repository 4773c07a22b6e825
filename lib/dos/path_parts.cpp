// fnsplit and fnmerge: a DOS path taken apart into drive, directory, name
// and extension, each cut to the old sizes, and put back together.
#include <cstring>
#include <string>

#include "dos/dos_api.h"

namespace {

void put(char* to, const std::string& part, std::size_t room) {
    if (!to) return;
    const std::size_t n = part.size() < room ? part.size() : room - 1;
    part.copy(to, n);
    to[n] = '\0';
}

}  // namespace

extern "C" {

int zfdos_fnsplit(const char* path, char* drive, char* dir, char* name, char* ext) {
    std::string p = path ? path : "";
    while (!p.empty() && p.front() == ' ') p.erase(0, 1);
    int flags = 0;
    std::string d, di, n, e;
    if (p.size() >= 2 && p[1] == ':') {
        d = p.substr(0, 2);
        p.erase(0, 2);
        flags |= DRIVE;
    }
    const std::size_t slash = p.find_last_of("\\/");
    if (slash != std::string::npos) {
        di = p.substr(0, slash + 1);
        p.erase(0, slash + 1);
        flags |= DIRECTORY;
    }
    // "." and ".." are names, not extensions.
    const std::size_t dot = p == "." || p == ".." ? std::string::npos : p.rfind('.');
    if (dot != std::string::npos) {
        e = p.substr(dot);
        p.erase(dot);
        flags |= EXTENSION;
    }
    n = p;
    if (!n.empty()) flags |= FILENAME;
    if ((n + e).find_first_of("*?") != std::string::npos) flags |= WILDCARDS;
    put(drive, d, MAXDRIVE);
    put(dir, di, MAXDIR);
    put(name, n, MAXFILE);
    put(ext, e, MAXEXT);
    return flags;
}

void zfdos_fnmerge(char* path, const char* drive, const char* dir, const char* name,
                   const char* ext) {
    if (!path) return;
    std::string p;
    if (drive && *drive) {
        p += drive[0];
        p += ':';
    }
    if (dir && *dir) {
        p += dir;
        if (p.back() != '\\' && p.back() != '/') p += '\\';
    }
    if (name) p += name;
    if (ext && *ext) {
        if (*ext != '.') p += '.';
        p += ext;
    }
    put(path, p, MAXPATH);
}

}  // extern "C"

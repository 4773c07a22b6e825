// Find first and find next, the drive and the current directory, over
// drive C: as the machine's DOS gives them. The old find blocks hold the
// DOS block's 21 bytes of search state, so a search goes on from a copy.
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

#include "capi/guard.h"
#include "dos/dos_api.h"
#include "zenfold/pc/services.h"

using zf::capi::guarded;

namespace {

constexpr int kBlock = 43;

struct Found {
    std::uint8_t attr = 0;
    std::uint16_t time = 0, date = 0;
    std::uint32_t size = 0;
    char name[13] = {};
};

// Runs 4Eh (path given) or 4Fh on a DOS block holding `state`; the error
// code, 0 on success.
int find(const char* path, unsigned attrib, char state[21], Found& f) {
    return guarded([&] {
        std::uint8_t block[kBlock] = {};
        std::memcpy(block, state, 21);
        pc::Regs r;
        r.ah = 0x1A;
        r.far = block;
        pc::int86(0x21, r);
        r = pc::Regs{};
        r.ah = path ? 0x4E : 0x4F;
        r.cl = static_cast<std::uint8_t>(attrib);
        r.far = const_cast<char*>(path);
        pc::int86(0x21, r);
        std::memcpy(state, block, 21);
        if (r.carry) return static_cast<int>(r.ax());
        f.attr = block[21];
        f.time = static_cast<std::uint16_t>(block[22] | block[23] << 8);
        f.date = static_cast<std::uint16_t>(block[24] | block[25] << 8);
        f.size = block[26] | block[27] << 8 | block[28] << 16 |
                 static_cast<std::uint32_t>(block[29]) << 24;
        std::memcpy(f.name, block + 30, 13);
        f.name[12] = '\0';
        return 0;
    });
}

void fill(struct ffblk* b, const Found& f) {
    b->ff_attrib = static_cast<char>(f.attr);
    b->ff_ftime = f.time, b->ff_fdate = f.date;
    b->ff_fsize = static_cast<long>(f.size);
    std::memcpy(b->ff_name, f.name, 13);
}

void fill(struct find_t* b, const Found& f) {
    b->attrib = static_cast<char>(f.attr);
    b->wr_time = f.time, b->wr_date = f.date;
    b->size = static_cast<long>(f.size);
    std::memcpy(b->name, f.name, 13);
}

int dos_directory_call(std::uint8_t function, const char* path) {
    return guarded([&] {
        pc::Regs r;
        r.ah = function;
        r.far = const_cast<char*>(path);
        pc::int86(0x21, r);
        return r.carry ? static_cast<int>(r.ax()) : 0;
    });
}

}  // namespace

extern "C" {

int zfdos_findfirst(const char* path, struct ffblk* b, int attrib) {
    if (!path || !b) return errno = EINVAL, -1;
    Found f;
    if (find(path, static_cast<unsigned>(attrib), b->ff_reserved, f)) return errno = ENOENT, -1;
    fill(b, f);
    return 0;
}

int zfdos_findnext(struct ffblk* b) {
    if (!b) return errno = EINVAL, -1;
    Found f;
    if (const int e = find(nullptr, 0, b->ff_reserved, f)) return errno = ENOENT, -1;
    fill(b, f);
    return 0;
}

unsigned zfdos_dos_findfirst(const char* path, unsigned attrib, struct find_t* b) {
    if (!path || !b) return 2;
    Found f;
    const int e = find(path, attrib, b->reserved, f);
    if (!e) fill(b, f);
    return static_cast<unsigned>(e);
}

unsigned zfdos_dos_findnext(struct find_t* b) {
    if (!b) return 18;
    Found f;
    const int e = find(nullptr, 0, b->reserved, f);
    if (!e) fill(b, f);
    return static_cast<unsigned>(e);
}

// Drive C: is the only drive: 2 counted from A: = 0, or 3 from A: = 1.
int zfdos_getdisk(void) {
    return 2;
}

int zfdos_setdisk(int drive) {
    (void)drive;
    return 3;
}

void zfdos_dos_getdrive(unsigned* drive) {
    if (drive) *drive = 3;
}

void zfdos_dos_setdrive(unsigned drive, unsigned* drives) {
    (void)drive;
    if (drives) *drives = 3;
}

// "C:\" and the current directory; NULL with errno ERANGE when it does not
// fit, a malloc'ed copy when buffer is NULL.
char* zfdos_getcwd(char* buffer, int size) {
    char dir[64] = {};
    const int e = guarded([&] {
        pc::Regs r;
        r.ah = 0x47;
        r.far = dir;
        pc::int86(0x21, r);
        return r.carry ? 1 : 0;
    });
    if (e) return errno = EINVAL, nullptr;
    const std::string full = std::string("C:\\") + dir;
    if (!buffer) {
        const int room = size > 0 ? size : static_cast<int>(full.size()) + 1;
        if (static_cast<int>(full.size()) >= room) return errno = ERANGE, nullptr;
        buffer = static_cast<char*>(std::malloc(static_cast<std::size_t>(room)));
        if (!buffer) return errno = ENOMEM, nullptr;
    } else if (size <= 0 || static_cast<int>(full.size()) >= size) {
        return errno = ERANGE, nullptr;
    }
    std::memcpy(buffer, full.c_str(), full.size() + 1);
    return buffer;
}

int zfdos_getcurdir(int drive, char* directory) {
    if (!directory || (drive != 0 && drive != 3)) return -1;
    return guarded([&] {
        pc::Regs r;
        r.ah = 0x47;
        r.far = directory;
        pc::int86(0x21, r);
        return r.carry ? -1 : 0;
    });
}

int zfdos_chdir(const char* path) {
    if (!path) return errno = EINVAL, -1;
    return dos_directory_call(0x3B, path) ? (errno = ENOENT, -1) : 0;
}

int zfdos_mkdir(const char* path) {
    if (!path) return errno = EINVAL, -1;
    return dos_directory_call(0x39, path) ? (errno = EACCES, -1) : 0;
}

int zfdos_rmdir(const char* path) {
    if (!path) return errno = EINVAL, -1;
    return dos_directory_call(0x3A, path) ? (errno = EACCES, -1) : 0;
}

}  // extern "C"

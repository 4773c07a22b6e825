// DOS file searches kept in the caller's find-data block.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "zenfold/dir.h"
#include "zenfold/pc/services.h"

namespace zf {
namespace {

// Directory, backslash, pattern and the closing NUL.
constexpr std::size_t kPathBytes = 130;
constexpr int kPathNotFound = 3;

// Every step names its block as the transfer area again: another search
// or disk operation may have moved it since.
void set_dta(FindData* block) {
    pc::Regs r;
    r.ah = 0x1A;
    r.far = block;
    pc::int86(0x21, r);
}

int dos_result(const pc::Regs& r) {
    return r.carry ? r.ax() : 0;
}

}  // namespace

int dirfirst(const char* dir, FindData* block, const char* pattern, int attr) {
    set_dta(block);
    const std::size_t dir_len = std::strlen(dir), pattern_len = std::strlen(pattern);
    if (dir_len + 1 + pattern_len + 1 > kPathBytes) {
        // No such path fits the buffer, so none can be found. The block is
        // emptied as a failed search leaves it: a dirnext on it ends at once
        // instead of resuming whatever search the block held before.
        std::memset(block->bytes, 0, sizeof block->bytes);
        return kPathNotFound;
    }
    char path[kPathBytes];
    std::memcpy(path, dir, dir_len);
    path[dir_len] = '\\';
    std::memcpy(path + dir_len + 1, pattern, pattern_len + 1);

    pc::Regs r;
    r.ah = 0x4E;
    r.far = path;
    r.set_cx(static_cast<std::uint16_t>(attr));
    pc::int86(0x21, r);
    return dos_result(r);
}

// DOS keeps the rest of the search in the block; the directory, pattern
// and attribute are taken only to match dirfirst's arguments.
int dirnext(const char*, FindData* block, const char*, int) {
    set_dta(block);
    pc::Regs r;
    r.ah = 0x4F;
    pc::int86(0x21, r);
    return dos_result(r);
}

}  // namespace zf

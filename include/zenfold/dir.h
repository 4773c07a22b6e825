// Directory services: the current drive and DOS file searches. Pointer
// arguments marked nonnull must not be null.
#pragma once

// Exported from the shared library, which hides everything else.
#pragma GCC visibility push(default)

namespace zf {

// The DOS find-data block: 21 bytes of search state, attribute, time, date,
// size, and at offset 30 the NUL-terminated 8.3 name. The caller's; a
// search needs no closing.
struct FindData {
    unsigned char bytes[43];
    const char* name() const { return reinterpret_cast<const char*>(bytes + 30); }
};

// The current drive, 0 for A:.
int getdrive();
// Starts a search into the caller's block: 0 found, else the DOS error.
int dirfirst(const char* dir, FindData* block, const char* pattern, int attr)
    __attribute__((nonnull(1, 2, 3)));
// The next match of the block's search: 0 found, 18 no more. Reads block only.
int dirnext(const char* dir, FindData* block, const char* pattern, int attr)
    __attribute__((nonnull(2)));
// Lists the matches in a window, a page at a time.
void wdir(const char* dir, const char* pattern) __attribute__((nonnull(1, 2)));

}  // namespace zf

#pragma GCC visibility pop

// Directory services: the current drive and DOS file searches.
#pragma once

// Exported from the shared library, which hides everything else.
#pragma GCC visibility push(default)

namespace zf {

// The DOS find-data block: 21 bytes of search state, attribute, time, date,
// size, and at offset 30 the NUL-terminated 8.3 name.
struct FindData {
    unsigned char bytes[43];
    const char* name() const { return reinterpret_cast<const char*>(bytes + 30); }
};

int getdrive();
int dirfirst(const char* dir, FindData* block, const char* pattern, int attr);
int dirnext(const char* dir, FindData* block, const char* pattern, int attr);
void wdir(const char* dir, const char* pattern);

}  // namespace zf

#pragma GCC visibility pop

// The directory routines for C callers.
#include "capi/guard.h"
#include "zenfold/c.h"
#include "zenfold/dir.h"

using zf::capi::guarded;

namespace {

// The two blocks are one layout: 43 bytes and nothing else.
static_assert(sizeof(zf_FindData) == sizeof(zf::FindData));
static_assert(alignof(zf_FindData) == alignof(zf::FindData));

zf::FindData* as_cpp(zf_FindData* block) {
    return reinterpret_cast<zf::FindData*>(block);
}

}  // namespace

extern "C" {

int zf_getdrive() {
    return guarded([&] { return zf::getdrive(); });
}

int zf_dirfirst(const char* dir, zf_FindData* block, const char* pattern, int attr) {
    return guarded([&] { return zf::dirfirst(dir, as_cpp(block), pattern, attr); });
}

int zf_dirnext(const char* dir, zf_FindData* block, const char* pattern, int attr) {
    return guarded([&] { return zf::dirnext(dir, as_cpp(block), pattern, attr); });
}

void zf_wdir(const char* dir, const char* pattern) {
    guarded([&] { zf::wdir(dir, pattern); });
}

}  // extern "C"

// The library's version for C callers.
#include "zenfold/version.h"

extern "C" const char* zf_version(void) {
    return zf::version();
}

/*
 * Ends the process for a C++ error that reached the C interface, after writing its text to stderr
 * behind a fixed prefix.
 */
#include "capi/guard.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace zf::capi {

void fail(const char* why) noexcept {
    std::fputs("zenfold: ", stderr);
    std::fputs(why, stderr);
    const std::size_t n = std::strlen(why);
    // The n == 0 test comes first so that an empty text never reads why[-1]; "disk full\n" gets no
    // second newline.
    if (n == 0 || why[n - 1] != '\n') std::fputc('\n', stderr);
    std::exit(EXIT_FAILURE);
}

}  // namespace zf::capi

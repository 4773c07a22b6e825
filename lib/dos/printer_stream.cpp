// stdprn: a stream whose bytes go to the machine's printer one by one, as
// biosprint's do, so that the two may be mixed in a program's output.
#include <cstdio>

#include "dos/dos_api.h"
#include "zenfold/dos/stdio.h"

#if ZENFOLD_HAVE_FOPENCOOKIE
#include <sys/types.h>
#endif

namespace {

#if ZENFOLD_HAVE_FOPENCOOKIE
ssize_t to_printer(void*, const char* bytes, size_t n) {
    for (size_t i = 0; i < n; ++i) zfdos_biosprint(0, static_cast<unsigned char>(bytes[i]), 0);
    return static_cast<ssize_t>(n);
}

std::FILE* open_printer() {
    cookie_io_functions_t io{};
    io.write = to_printer;
    std::FILE* f = fopencookie(nullptr, "w", io);
    if (f) std::setvbuf(f, nullptr, _IONBF, 0);
    return f;
}
#else
// A C library that cannot make a stream of functions (Windows'): the bytes
// go nowhere there.
std::FILE* open_printer() {
    return std::fopen("NUL", "w");
}
#endif

}  // namespace

extern "C" std::FILE* zfdos_stdprn(void) {
    static std::FILE* const printer = open_printer();
    return printer;
}

// Centring and trimming strings for fixed-width output.
#include <cstring>

#include "zenfold/pcserv.h"

namespace zf {
namespace {

// Tab to carriage return and blank only; bytes above 127 never count.
bool is_white(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

char* blanks(char* d, long long n) {
    for (long long i = 0; i < n; ++i) *d++ = ' ';
    return d;
}

}  // namespace

char* strcenter(const char* source, char* destination, int width) {
    std::size_t n = std::strlen(source);
    // In 64 bits, so that no width overflows the difference.
    const long long d = static_cast<long long>(width) - static_cast<long long>(n);
    // The odd blank goes to the right, also when the source is one longer
    // than the field.
    const long long lead = d / 2;
    const long long trail = d / 2 + (d % 2 != 0 ? 1 : 0);
    char* p = blanks(destination, lead);
    std::memcpy(p, source, n);
    p = blanks(p + n, trail);
    *p = '\0';
    return p;
}

int strtrim(const char* source, char* destination) {
    while (is_white(*source)) ++source;
    std::size_t n = std::strlen(source);
    while (n > 0 && is_white(source[n - 1])) --n;
    std::memmove(destination, source, n);  // may trim in place
    destination[n] = '\0';
    return static_cast<int>(n);
}

}  // namespace zf

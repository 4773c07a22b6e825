// The old compilers' runtime extras: number-to-text conversions, 32-bit
// rotations, random(n) and randomize(), case-blind comparisons and case
// changes. Rotations are on 32 bits (and 16 for _rotl), as on the PC,
// whatever the width of long here.
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <string>

#include "common/module_reset.h"
#include "dos/dos_api.h"

namespace {

char* unsigned_text(unsigned long long v, bool negative, char* buffer, int radix) {
    if (!buffer) return buffer;
    if (radix < 2 || radix > 36) {
        buffer[0] = '\0';
        return buffer;
    }
    char digits[72];
    int n = 0;
    do {
        const int d = static_cast<int>(v % static_cast<unsigned>(radix));
        digits[n++] = static_cast<char>(d < 10 ? '0' + d : 'a' + d - 10);
        v /= static_cast<unsigned>(radix);
    } while (v);
    char* p = buffer;
    if (negative) *p++ = '-';
    while (n) *p++ = digits[--n];
    *p = '\0';
    return buffer;
}

// Radix 10 gives a sign; any other radix the two's complement bits of the
// width: 16 for itoa, as the PC's int, 32 for ltoa.
char* signed_text(long long v, unsigned bits, char* buffer, int radix) {
    if (radix == 10)
        return unsigned_text(v < 0 ? 0ULL - static_cast<unsigned long long>(v) : v, v < 0, buffer,
                             radix);
    const unsigned long long mask = (1ULL << bits) - 1;
    return unsigned_text(static_cast<unsigned long long>(v) & mask, false, buffer, radix);
}

std::uint32_t g_seed = 1;
const zf::internal::ModuleReset seed_reset([] { g_seed = 1; });

}  // namespace

extern "C" {

// Radix 10 shows the value as it is: a program's int is 32 bits here.
char* zfdos_itoa(int value, char* buffer, int radix) {
    const bool fits16 = value >= -32768 && value <= 65535;
    return signed_text(value, fits16 ? 16 : 32, buffer, radix);
}

char* zfdos_ltoa(long value, char* buffer, int radix) {
    return signed_text(static_cast<std::int32_t>(value), 32, buffer, radix);
}

char* zfdos_ultoa(unsigned long value, char* buffer, int radix) {
    return unsigned_text(static_cast<std::uint32_t>(value), false, buffer, radix);
}

unsigned long zfdos_lrotl(unsigned long value, int count) {
    const auto v = static_cast<std::uint32_t>(value);
    const unsigned c = static_cast<unsigned>(count) & 31;
    return c ? (v << c | v >> (32 - c)) : v;
}

unsigned long zfdos_lrotr(unsigned long value, int count) {
    const auto v = static_cast<std::uint32_t>(value);
    const unsigned c = static_cast<unsigned>(count) & 31;
    return c ? (v >> c | v << (32 - c)) : v;
}

unsigned zfdos_rotl(unsigned value, int count) {
    const auto v = static_cast<std::uint16_t>(value);
    const unsigned c = static_cast<unsigned>(count) & 15;
    return c ? static_cast<std::uint16_t>(v << c | v >> (16 - c)) : v;
}

unsigned zfdos_rotr(unsigned value, int count) {
    const auto v = static_cast<std::uint16_t>(value);
    const unsigned c = static_cast<unsigned>(count) & 15;
    return c ? static_cast<std::uint16_t>(v >> c | v << (16 - c)) : v;
}

// 0 to num - 1, from a generator of its own, so that the C library's
// rand() sequence is the program's alone.
int zfdos_random(int num) {
    if (num <= 0) return 0;
    g_seed = g_seed * 1103515245u + 12345u;
    return static_cast<int>((g_seed >> 16 & 0x7FFF) % static_cast<unsigned>(num));
}

void zfdos_randomize(void) {
    g_seed = static_cast<std::uint32_t>(std::time(nullptr));
}

int zfdos_stricmp(const char* a, const char* b) {
    for (;; ++a, ++b) {
        const int x = std::tolower(static_cast<unsigned char>(*a));
        const int y = std::tolower(static_cast<unsigned char>(*b));
        if (x != y || !x) return x - y;
    }
}

int zfdos_strnicmp(const char* a, const char* b, size_t n) {
    for (; n; --n, ++a, ++b) {
        const int x = std::tolower(static_cast<unsigned char>(*a));
        const int y = std::tolower(static_cast<unsigned char>(*b));
        if (x != y || !x) return x - y;
    }
    return 0;
}

char* zfdos_strupr(char* s) {
    for (char* p = s; p && *p; ++p)
        *p = static_cast<char>(std::toupper(static_cast<unsigned char>(*p)));
    return s;
}

char* zfdos_strlwr(char* s) {
    for (char* p = s; p && *p; ++p)
        *p = static_cast<char>(std::tolower(static_cast<unsigned char>(*p)));
    return s;
}

char* zfdos_strrev(char* s) {
    if (!s) return s;
    for (char *a = s, *b = s + std::char_traits<char>::length(s); a < b--; ++a) {
        const char t = *a;
        *a = *b;
        *b = t;
    }
    return s;
}

}  // extern "C"

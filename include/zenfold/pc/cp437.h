// Code page 437, the PC's character set, and Unicode.
#pragma once
#include <string>

// Exported from the shared library, which hides everything else.
#pragma GCC visibility push(default)

namespace pc {

// The glyph the PC shows for a code (0 shows as a blank).
char32_t cp437_to_unicode(unsigned char code);
// The code whose glyph is `u`, or -1 when code page 437 has none.
int unicode_to_cp437(char32_t u);
// The glyph of a code as UTF-8.
std::string cp437_utf8(unsigned char code);
void append_utf8(std::string& out, char32_t u);

}  // namespace pc

#pragma GCC visibility pop

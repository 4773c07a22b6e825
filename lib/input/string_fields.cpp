// The simple string fields, which hand back a heap copy of the text.
#include <cstring>

#include "input/field_draw.h"
#include "zenfold/input.h"
#include "zenfold/pc/services.h"

namespace zf {

namespace {

// The caller's own copy of dest; null when the heap is exhausted.
char* heap_copy(const char* dest) {
    const std::size_t size = std::strlen(dest) + 1;
    char* copy = static_cast<char*>(pc::halloc(size));
    if (copy) std::memcpy(copy, dest, size);
    return copy;
}

}  // namespace

char* wgets(int w, int row, int col, int width, char* dest) {
    char text[field::kTextMax + 1];
    const int length = field::simple_field(w, row, col, width, false, nullptr, text);
    std::memcpy(dest, text, static_cast<std::size_t>(length) + 1);
    return heap_copy(dest);
}

char* wgetsd(int w, int row, int col, int width, char* dest, const char* deflt) {
    char text[field::kTextMax + 1];
    const int length = field::simple_field(w, row, col, width, false, deflt, text);
    if (length > 0)
        std::memcpy(dest, text, static_cast<std::size_t>(length) + 1);
    else if (dest != deflt)
        std::memmove(dest, deflt, std::strlen(deflt) + 1);
    return heap_copy(dest);
}

}  // namespace zf

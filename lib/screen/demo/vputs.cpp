// ZFKDEMO's form of vputs (the `zenfold_demo` library): a line
// feed is preceded by a carriage return, so the text after it starts at
// column 0 of the next line. ZFKORDER's form is order/vputs.cpp.
#include "screen/wintable.h"
#include "zenfold/screen.h"

namespace zf {

void vputs(const char* s, int attr) {
    for (auto* p = reinterpret_cast<const unsigned char*>(s); *p; ++p) {
        if (*p < 32 || *p == 127) {
            if (*p == 10) scr::dos_out(13);
            scr::dos_out(*p);
        } else {
            vputc(*p, attr);
        }
    }
}

}  // namespace zf

// ZFKORDER's form of vputs (the form of the `zenfold` library):
// a line feed goes to DOS alone, so the cursor moves down one line and keeps
// its column. ZFKDEMO's form is demo/vputs.cpp; the build links exactly one.
#include "screen/wintable.h"
#include "zenfold/screen.h"

namespace zf {

void vputs(const char* s, int attr) {
    for (auto* p = reinterpret_cast<const unsigned char*>(s); *p; ++p) {
        if (*p < 32 || *p == 127)
            scr::dos_out(*p);
        else
            vputc(*p, attr);
    }
}

}  // namespace zf

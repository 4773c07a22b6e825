// Opens a window on the headless machine and checks what it drew.
#include <zenfold/pc/headless.h>
#include <zenfold/zenfold.h>

int main() {
    auto& h = pc::headless();
    const int w = zf::wopen(0, 0, 2, 4, 1);
    zf::wputs(w, "ok");
    const bool drawn = h.cell(1, 1).ch == 'o' && h.cell(0, 0).ch == 218;
    zf::wclose(w);
    return drawn && h.cell(0, 0).ch == ' ' ? 0 : 1;
}

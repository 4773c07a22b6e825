/* Opens a window on the headless machine and checks what it drew. */
#include <zenfold/c.h>
#include <zenfold/pc/headless_c.h>

int main(void) {
    int w, drawn;
    pc_headless_install();
    w = zf_wopen(0, 0, 2, 4, 1);
    zf_wputs(w, "ok");
    drawn = pc_headless_cell(1, 1).ch == 'o' && pc_headless_cell(0, 0).ch == 218;
    zf_wclose(w);
    return drawn && pc_headless_cell(0, 0).ch == ' ' ? 0 : 1;
}

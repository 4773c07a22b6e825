/* Writes many lines to standard error while its window is up, then ends by
   SIGTERM at once: some of them are still in the pipe, not yet taken. */
#include <signal.h>
#include <stdio.h>
#include <zenfold/c.h>

int main(void) {
    int i;
    int w = zf_wopen(0, 0, 2, 19, 1);
    zf_wputs(w, "window up");
    for (i = 1; i <= 1000; ++i)
        fprintf(stderr, "line %04d of what the program wrote before the signal ended it\n", i);
    raise(SIGTERM);
    return 0;
}

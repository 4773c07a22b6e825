/* The C example run on the headless host: a name typed, the second size
 * chosen, one line printed, and the screen left as it was. */
#include <stdio.h>
#include <string.h>
#include <zenfold/pc/headless_c.h>

int c_tour_main(void);

int main(void) {
    char printed[128];
    pc_Cell corner;
    pc_headless_install();
    pc_headless_text("Ada\r");
    pc_headless_scan(80); /* Down */
    pc_headless_key(13);
    pc_headless_key(27); /* ends the closing wait */
    if (c_tour_main() != 0) {
        fprintf(stderr, "the example failed\n");
        return 1;
    }
    pc_headless_printed(printed, sizeof printed);
    if (strcmp(printed, "Ada chose Medium.\n\r") != 0) {
        fprintf(stderr, "printed \"%s\"\n", printed);
        return 1;
    }
    corner = pc_headless_cell(2, 4);
    if (corner.ch != ' ' || corner.attr != 0x07 || pc_headless_keys_left() != 0) {
        fprintf(stderr, "the screen or the key script is not as it was\n");
        return 1;
    }
    return 0;
}

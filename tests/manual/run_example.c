/* Runs one example of the manual on the headless host: its keys queued
 * first, its main called, and every key it was given read by the end, so
 * that an example which stops waiting where its page says it waits fails
 * as well as one that exits badly. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <zenfold/pc/headless_c.h>

int zf_example_main(void);

/* Keys as the page writes them: 13 an ordinary key, s72 an extended one
 * (its scan code), t=Ada each letter of a word, w=500 a pause of program
 * time (ms) before the next key. */
static void queue(const char* keys) {
    char buffer[512];
    char* token;
    strncpy(buffer, keys, sizeof buffer - 1);
    buffer[sizeof buffer - 1] = '\0';
    for (token = strtok(buffer, " "); token != NULL; token = strtok(NULL, " ")) {
        if (token[0] == 's')
            pc_headless_scan(atoi(token + 1));
        else if (token[0] == 't' && token[1] == '=')
            pc_headless_text(token + 2);
        else if (token[0] == 'w' && token[1] == '=')
            pc_headless_wait(atoi(token + 2));
        else
            pc_headless_key(atoi(token));
    }
}

int main(void) {
    int status;
    pc_headless_install();
    queue(ZF_EXAMPLE_KEYS);
    status = zf_example_main();
    if (status != 0) {
        fprintf(stderr, "the example returned %d\n", status);
        return 1;
    }
    if (pc_headless_keys_left() != 0) {
        fprintf(stderr, "the example left %d of its keys unread\n", pc_headless_keys_left());
        return 1;
    }
    return 0;
}

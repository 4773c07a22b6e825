// ZFKDEMO, the library's demonstration.
#include <cstdio>
#include <cstdlib>

#include "demo/demo_main.h"

int main() {
    // Registered before the first screen service installs the terminal
    // host, so that it runs after the host has put the terminal back and
    // the line stays readable.
    std::atexit([] {
        if (*zfkdemo_failure()) std::fprintf(stderr, "%s\n", zfkdemo_failure());
    });
    return zfkdemo_main();
}

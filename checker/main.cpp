// TOLVEN: checks C source files for unbalanced parentheses, brackets,
// braces, quotes and comments.
#include <cstdio>

#include "command_line.h"
#include "pc/portable/portable.h"
#include "sink.h"

// Standard output's buffer, so that writing needs no memory from the heap.
char out_buffer[1 << 16];

int main(int argc, char** argv) {
    pc::binary_files();
    std::setvbuf(stdout, out_buffer, _IOFBF, sizeof out_buffer);
    tolven::Sink out(stdout);
    const int status = tolven::run_tolven(argc, argv, out);
    out.flush();
    std::fflush(stdout);
    return status;
}

// TOLVEN: checks C source files for unbalanced parentheses, brackets,
// braces, quotes and comments.
#include <cstdio>

#include "command_line.h"
#include "sink.h"

int main(int argc, char** argv) {
    tolven::Sink out(stdout);
    const int status = tolven::run_tolven(argc, argv, out);
    out.flush();
    std::fflush(stdout);
    return status;
}

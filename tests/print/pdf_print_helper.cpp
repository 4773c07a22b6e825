// Prints a page and a half through the PDF writer program and waits to be
// ended: by a signal, or by a line on its standard input.
#include <unistd.h>

#include <cstdio>
#include <string>

#include "pc/render/pdf_writer_client.h"

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    pc::render::PdfWriterClient printer(argv[1], pc::render::Paper::letter);
    const std::string bytes = "page one\r\n\fpage two\r\n";
    std::string why;
    if (!printer.open(&why) || !printer.write(bytes.data(), bytes.size(), &why)) {
        std::fprintf(stderr, "%s\n", why.c_str());
        return 1;
    }
    std::puts("ready");
    std::fflush(stdout);
    char line[16];
    if (!std::fgets(line, sizeof line, stdin)) return 3;
    return printer.end(&why) ? 0 : 1;
}

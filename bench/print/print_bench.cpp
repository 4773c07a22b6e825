// A 100-page printout to PDF, in the renderer and through the printer's
// writer process, and a screenshot of a full screen.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "pc/render/pdf_pages.h"
#include "pc/render/pdf_writer_client.h"
#include "pc/render/screen_image.h"
#include "zenfold/pc/headless.h"

namespace {

// Both the text and the pages/s counters use this, so the rate stays right when it changes.
constexpr int kPages = 100;

// Full pages of text, tabs and a box of dashes, each ended by a form feed.
std::string printout() {
    std::string s;
    for (int p = 0; p < kPages; ++p) {
        for (int line = 0; line < 60; ++line) {
            char buf[128];
            std::snprintf(buf, sizeof buf,
                          "\tPage %3d line %2d: the quick brown fox jumps over\r\n", p + 1,
                          line + 1);
            s += buf;
        }
        // The form feed follows the last newline of its page, so it comes at the head of the next
        // page's first line when the text is split at newlines.
        s += "\t    +------------------------------------------------------+\r\n\f";
    }
    return s;
}

// The layout is filled once before the loop, so only writing the PDF is timed, and /dev/null keeps
// the disk out of it.
void PdfRender100Pages(benchmark::State& state) {
    pc::render::PageLayout layout;
    layout.put(printout());
    const int fd = open("/dev/null", O_WRONLY);
    std::string why;
    for (auto _ : state)
        if (!pc::render::write_pdf(layout.sheets(), pc::render::Paper::letter, fd, &why))
            state.SkipWithError(why.c_str());
    close(fd);
    // The library multiplies the count by the iterations and divides by the time: 10 iterations in
    // 2 s give 100 * 10 / 2 = 500 pages/s.
    state.counters["pages/s"] =
        benchmark::Counter(kPages, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(PdfRender100Pages)->Unit(benchmark::kMillisecond);

// The printer's way: bytes in as the program prints them, line by line, to
// the writer program, and the file closed as a PDF at the end.
void PdfPrinter100Pages(benchmark::State& state) {
    const std::string bytes = printout();
    char dir[] = "/tmp/zenfold-bench-XXXXXX";
    if (!mkdtemp(dir)) return state.SkipWithError("mkdtemp");
    const std::string path = std::string(dir) + "/out.pdf";
    std::string why;
    for (auto _ : state) {
        unlink(path.c_str());
        pc::render::PdfWriterClient printer(path, pc::render::Paper::letter);
        if (!printer.open(&why)) state.SkipWithError(why.c_str());
        std::size_t at = 0;
        while (at < bytes.size()) {
            const std::size_t nl = bytes.find('\n', at);
            const std::size_t end = nl == std::string::npos ? bytes.size() : nl + 1;
            if (!printer.write(bytes.data() + at, end - at, &why)) state.SkipWithError(why.c_str());
            at = end;
        }
        if (!printer.end(&why)) state.SkipWithError(why.c_str());
    }
    unlink(path.c_str());
    rmdir(dir);
    state.counters["pages/s"] =
        benchmark::Counter(kPages, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(PdfPrinter100Pages)->Unit(benchmark::kMillisecond)->UseRealTime();

// Every cell in use: text in all colours, and box and shade characters.
void fill_screen() {
    auto& h = pc::headless();
    for (int r = 0; r < 25; ++r)
        for (int c = 0; c < 80; ++c) {
            // Every third row runs through the 48 codes 0xB0 to 0xDF, the others through the 94
            // printable ones from '!' to '~'. Row 1, column 14 is cell 94, which wraps round to
            // '!'.
            const unsigned char ch = (r % 3 == 0)
                                         ? static_cast<unsigned char>(0xB0 + (c % 48))
                                         : static_cast<unsigned char>('!' + (r * 80 + c) % 94);
            // The mask keeps attribute bit 7 clear: row 8, column 0 gives 128, which becomes 0.
            h.poke(r, c, {ch, static_cast<unsigned char>((r * 16 + c) & 0x7F)});
        }
}

void ScreenshotRender(benchmark::State& state) {
    fill_screen();
    const auto vram = pc::headless().vram();
    pc::render::ScreenView v;
    v.picture = pc::screen_picture();
    // The view's cells are set from vram's data, so vram stays in scope for the whole loop.
    v.picture.cells = vram.data();
    std::string why;
    for (auto _ : state) {
        cairo_surface_t* s = pc::render::render_screen(v, &why);
        if (!s) state.SkipWithError(why.c_str());
        // Released in every iteration, or the surfaces would pile up; the release is timed too.
        cairo_surface_destroy(s);
    }
}
BENCHMARK(ScreenshotRender)->Unit(benchmark::kMillisecond);

void ScreenshotPng(benchmark::State& state) {
    fill_screen();
    char dir[] = "/tmp/zenfold-bench-XXXXXX";
    if (!mkdtemp(dir)) return state.SkipWithError("mkdtemp");
    const std::string path = std::string(dir) + "/shot.png";
    for (auto _ : state) pc::headless().screenshot(path);
    unlink(path.c_str());
    rmdir(dir);
}
BENCHMARK(ScreenshotPng)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

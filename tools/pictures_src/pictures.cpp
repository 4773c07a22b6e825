// Makes the README's pictures: ZFKDEMO and ZFKORDER run headless with
// scripted keys, each picture in a process of its own so that every run
// starts from a fresh program. Usage: pictures <directory>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "demo/demo_main.h"
#include "gif_film.h"
#include "order/order_main.h"
#include "pc/machine/machine.h"
#include "pc/machine/screen_picture.h"
#include "pc/render/page_layout.h"
#include "pc/render/pdf_pages.h"
#include "picture_host.h"
#include "tests/order/order_script.h"
#include "zenfold/pc/headless.h"

namespace {

namespace fs = std::filesystem;

using order_test::Down, order_test::Enter, order_test::Keys;

// Runs a program until its keys run out or until `stop_ms`.
void run_until(int (*program)(), const Keys& keys, long stop_ms, const fs::path& drive) {
    pictures::install_stopping_host(stop_ms);
    pc::Headless& h = pc::headless();
    h.set_time(1988, 12, 20, 14, 5, 0);
    if (!drive.empty()) h.set_drive_c(drive.string());
    order_test::play(keys);
    try {
        program();
    } catch (const pictures::Stopped&) {
    } catch (const pc::ScriptExhausted&) {
    }
}

// A drive C: with the files a user of the time kept.
fs::path make_drive(const fs::path& dir) {
    const fs::path c = dir / "drive-c";
    fs::create_directories(c);
    const char* names[] = {"AUTOEXEC.BAT", "CONFIG.SYS",  "COMMAND.COM", "ZFKDEMO.EXE",
                           "ZFKORDER.EXE", "ZENFOLD.LIB", "ZENFOLD.H",   "WINDOWS.C",
                           "MENUS.C",      "FIELDS.C",    "PRINTER.C",   "CLOCK.C",
                           "README.DOC",   "ORDER.FRM",   "TOLVEN.EXE",  "GRENT.EXE",
                           "MAKEFILE",     "SAMPLE.DAT",  "NOTES.TXT",   "BUDGET.WKS"};
    int size = 1;
    for (const char* n : names) {
        std::FILE* f = std::fopen((c / n).c_str(), "wb");
        if (!f) continue;
        for (int i = 0; i < (size * 37) % 3000; ++i) std::fputc('x', f);
        std::fclose(f);
        size += 7;
    }
    return c;
}

// The tests' order, with the survey answered as a user might.
order_test::Order order() {
    order_test::Order o;
    o.survey = true;
    o.answers = {"From a friend at work",
                 "Screens for our in-house order entry",
                 "The windows and pop-up menus",
                 "Clear, with good examples",
                 "Not seen it yet",
                 "Small, quick and easy to learn",
                 "Not yet",
                 "Maybe next year",
                 "Keep it small and fast"};
    return o;
}

// The address typed up to the middle of the city.
Keys part_address() {
    const order_test::Order o = order();
    Keys k;
    k << Enter;  // the introduction
    for (const std::string* f : {&o.name, &o.title, &o.company, &o.address}) k << *f << Enter;
    return k << o.city.substr(0, 4);
}

struct Picture {
    const char* file;
    std::function<void(const fs::path& out)> make;
};

void shot(const fs::path& file) {
    pc::headless().screenshot(file.string());
}

// The windows tour as an animated picture: the main menu a moment, then
// the tour through to its last page, in program time.
void film_tour(const fs::path& file, const fs::path& drive) {
    pictures::GifFilm film(file.string());
    std::vector<unsigned char> shown;
    pictures::install_filming_host(200000, [&](std::int64_t us) {
        const pc::ScreenPicture p = pc::screen_picture();
        std::vector<unsigned char> now(p.cells, p.cells + pc::kScreenBytes);
        if (now == shown) return;
        shown = std::move(now);
        film.frame(p, us);
    });
    pc::Headless& h = pc::headless();
    h.set_time(1988, 12, 20, 14, 5, 0);
    h.set_drive_c(drive.string());
    h.wait(2500);
    h.key('w');
    try {
        zfkdemo_main();
    } catch (const pc::ScriptExhausted&) {
        // the tour's last page waits for Enter
    } catch (const pictures::Stopped&) {
    }
    film.finish(4000);
}

int make_in_child(const Picture& p, const fs::path& out) {
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid < 0) return 1;
    if (pid == 0) {
        try {
            p.make(out / p.file);
            std::fflush(nullptr);
            _exit(0);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "pictures: %s: %s\n", p.file, e.what());
        }
        _exit(1);
    }
    int st = 0;
    while (waitpid(pid, &st, 0) < 0) {
    }
    return WIFEXITED(st) ? WEXITSTATUS(st) : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: pictures <picture directory> <scratch directory>\n");
        return 2;
    }
    const fs::path out = argv[1], scratch = argv[2];
    std::error_code ec;
    fs::create_directories(out, ec);
    fs::create_directories(scratch, ec);
    const fs::path drive = make_drive(scratch);

    const std::vector<Picture> pictures = {
        {"zfkdemo-menu.png",
         [&](const fs::path& f) {
             run_until(zfkdemo_main, Keys{} << Down << Down, 3000, drive);
             shot(f);
         }},
        {"zfkdemo-tour.gif", [&](const fs::path& f) { film_tour(f, drive); }},
        {"zfkdemo-directory.png",
         [&](const fs::path& f) {
             run_until(zfkdemo_main, Keys{} << 'd' << Enter, 1000000, drive);
             shot(f);
         }},
        {"zfkorder-address.png",
         [&](const fs::path& f) {
             run_until(zfkorder_main, part_address(), 1000000, {});
             shot(f);
         }},
        {"zfkorder-pick-list.png",
         [&](const fs::path& f) {
             run_until(zfkorder_main, order().address_keys() << Down << Down, 1000000, {});
             shot(f);
         }},
        {"zfkorder-order-form.pdf",
         [&](const fs::path& f) {
             run_until(zfkorder_main, order().keys(), 1000000, {});
             pc::render::PageLayout layout;
             layout.put(pc::headless().printed());
             const int fd = open(f.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
             std::string why;
             if (fd < 0 ||
                 !pc::render::write_pdf(layout.sheets(), pc::render::Paper::letter, fd, &why))
                 throw std::runtime_error(why.empty() ? "cannot write the PDF" : why);
             close(fd);
         }},
    };
    int failed = 0;
    for (const Picture& p : pictures) {
        const fs::path dir = std::string(p.file).ends_with(".pdf") ? scratch : out;
        if (make_in_child(p, dir) != 0) ++failed;
    }
    return failed ? 1 : 0;
}

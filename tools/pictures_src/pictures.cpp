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
#include "order/order_main.h"
#include "pc/headless.h"
#include "pc/render/page_layout.h"
#include "pc/render/pdf_pages.h"
#include "picture_host.h"

namespace {

namespace fs = std::filesystem;

constexpr int kEnter = 13, kEsc = 27, kExt = 0x100, kDown = kExt + 80;

struct Keys {
    std::vector<int> codes;
    Keys& operator<<(int key) {
        codes.push_back(key);
        return *this;
    }
    Keys& operator<<(const std::string& text) {
        for (unsigned char c : text) codes.push_back(c);
        return *this;
    }
};

// Keys a person might type: apart enough that beeps and the clock have
// their time between them.
void play(const Keys& keys) {
    pc::Headless& h = pc::headless();
    for (int k : keys.codes) {
        h.wait(300);
        if (k >= kExt)
            h.scan(k - kExt);
        else
            h.key(k);
    }
}

// Runs a program until its keys run out or until `stop_ms`.
void run_until(int (*program)(), const Keys& keys, long stop_ms, const fs::path& drive) {
    pictures::install_stopping_host(stop_ms);
    pc::Headless& h = pc::headless();
    h.set_time(1988, 12, 20, 14, 5, 0);
    if (!drive.empty()) h.set_drive_c(drive.string());
    play(keys);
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

// The keys of an order: the name and address, part of it or all.
Keys order_keys(bool whole_address) {
    Keys k;
    k << kEnter << "Nell Farrow" << kEnter << "Analyst" << kEnter << "Farrow Tool Works" << kEnter
      << "12 Kiln Row" << kEnter;
    if (!whole_address) return k << "Marl";
    k << "Marlow" << kEnter << "NY" << kEnter << "10001" << kEnter << "(212) 555-0199" << kEsc;
    return k;
}

// The rest of the order: the first compiler and drive, the survey, the
// system date, a registration at level 2, the printer prompt, farewell.
Keys order_rest(Keys k) {
    const char* answers[9] = {"From a friend at work",
                              "Screens for our in-house order entry",
                              "The windows and pop-up menus",
                              "Clear, with good examples",
                              "Not seen it yet",
                              "Small, quick and easy to learn",
                              "Not yet",
                              "Maybe next year",
                              "Keep it small and fast"};
    k << kEnter << kEnter << 'y';
    for (const char* a : answers) k << a << kEnter;
    return k << kEnter << 'y' << '2' << kEnter << kEnter << kEnter;
}

struct Picture {
    const char* file;
    std::function<void(const fs::path& out)> make;
};

void shot(const fs::path& file) {
    pc::headless().screenshot(file.string());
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
             run_until(zfkdemo_main, Keys{} << kDown << kDown, 3000, drive);
             shot(f);
         }},
        {"zfkdemo-tour.png",
         [&](const fs::path& f) {
             run_until(zfkdemo_main, Keys{} << 'w', 20000 /* three windows overlap */, drive);
             shot(f);
         }},
        {"zfkdemo-directory.png",
         [&](const fs::path& f) {
             run_until(zfkdemo_main, Keys{} << 'd' << kEnter, 1000000, drive);
             shot(f);
         }},
        {"zfkorder-address.png",
         [&](const fs::path& f) {
             run_until(zfkorder_main, order_keys(false), 1000000, {});
             shot(f);
         }},
        {"zfkorder-pick-list.png",
         [&](const fs::path& f) {
             run_until(zfkorder_main, order_keys(true) << kDown << kDown, 1000000, {});
             shot(f);
         }},
        {"zfkorder-order-form.pdf",
         [&](const fs::path& f) {
             run_until(zfkorder_main, order_rest(order_keys(true)), 1000000, {});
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

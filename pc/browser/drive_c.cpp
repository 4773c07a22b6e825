#include "pc/browser/drive_c.h"

#include <sys/stat.h>

#include <fstream>

namespace pc::web {
namespace {

struct SeedFile {
    const char* name;
    const char* text;
};

constexpr SeedFile kFiles[] = {
    {"README.TXT", "Drive C: of the emulated PC, in the browser's memory.\r\n"},
    {"AUTOEXEC.BAT", "@ECHO OFF\r\nPROMPT $P$G\r\nPATH C:\\;C:\\ZENFOLD\r\n"},
    {"CONFIG.SYS", "FILES=20\r\nBUFFERS=15\r\n"},
    {"ORDERS.DAT", "No orders yet.\r\n"},
    {"ZENFOLD/ZFKDEMO.DOC", "The demonstration runs in this page.\r\n"},
    {"ZENFOLD/ZFKORDER.DOC", "The order form prints beside the screen.\r\n"},
};

}  // namespace

std::string make_drive_c() {
    const std::string root = "/drive_c";
    ::mkdir(root.c_str(), 0755);
    ::mkdir((root + "/ZENFOLD").c_str(), 0755);
    for (const SeedFile& f : kFiles) {
        const std::string path = root + "/" + f.name;
        struct stat st {};
        if (::stat(path.c_str(), &st) == 0) continue;
        std::ofstream(path, std::ios::binary) << f.text;
    }
    return root;
}

}  // namespace pc::web

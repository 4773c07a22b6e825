/*
 * Builds a temporary directory with three subdirectories to serve as drives, and deletes the whole
 * tree when the object goes. The root must exist before the subdirectories, and those before their
 * files. The paths handed out are useful only while the object lives.
 */
#include "monkey/scratch_drives.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace monkey {

namespace fs = std::filesystem;

namespace {

void touch(const fs::path& path, std::size_t bytes) {
    std::ofstream(path, std::ios::binary) << std::string(bytes, 'x');
}

}  // namespace

ScratchDrives::ScratchDrives() {
    const char* base = std::getenv("TMPDIR");
    // mkdtemp writes the chosen name over the six X's, so the pattern must be a writable string.
    std::string pattern = std::string(base ? base : "/tmp") + "/zenfold-monkey-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    root_ = pattern;
    const fs::path root = root_;
    for (const char* d : {"empty", "few", "pages"}) fs::create_directory(root / d);
    drives_ = {(root / "empty").string(), (root / "few").string(), (root / "pages").string()};

    // A few names DOS must shorten or cannot show, a directory, an empty file.
    const fs::path few = drives_.few;
    touch(few / "README.TXT", 120);
    touch(few / "zero", 0);
    touch(few / "a long file name.c", 3000);
    touch(few / ".hidden", 10);
    touch(few / "MIXED.Case.Name", 10);
    fs::create_directory(few / "SUBDIR");
    // Over two pages of the listing's 36 names.
    const fs::path pages = drives_.pages;
    // File i holds i bytes, so sizes run from 0 to 89. Ninety names fill two pages of 36 and leave
    // 18.
    for (int i = 0; i < 90; ++i) touch(pages / ("FILE" + std::to_string(i) + ".DAT"), i);
}

ScratchDrives::~ScratchDrives() {
    // The error code overload reports a failed removal here instead of throwing out of the
    // destructor.
    std::error_code ignored;
    fs::remove_all(root_, ignored);
}

}  // namespace monkey

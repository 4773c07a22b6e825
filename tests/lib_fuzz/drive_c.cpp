#include "drive_c.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace lib_fuzz {
namespace {

std::string made;

void remove_drive() {
    std::error_code ignored;
    std::filesystem::remove_all(made, ignored);
}

void write(const std::filesystem::path& path, const char* text) {
    std::ofstream(path) << text;
}

}  // namespace

const std::string& drive_c() {
    if (!made.empty()) return made;
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base != nullptr ? base : "/tmp") + "/zenfold-fuzz-XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    made = pattern;
    std::atexit(remove_drive);
    const std::filesystem::path root(made);
    write(root / "README.TXT", "read me\n");
    write(root / "DATA.DAT", "0123456789");
    write(root / "notes.txt", "lower case\n");
    write(root / "a long file name.text", "long\n");
    write(root / ".hidden", "");
    std::filesystem::create_directory(root / "SUB");
    write(root / "SUB" / "INNER.C", "int main(void) { return 0; }\n");
    return made;
}

}  // namespace lib_fuzz

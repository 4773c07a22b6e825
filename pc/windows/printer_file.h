// The printer as a file its bytes are appended to. No PDF pages here: the
// page renderer's libraries are not built for Windows.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>

namespace pc::win {

class PrinterFile {
public:
    // `destination`: a file name, or empty for zenfold-printer.txt in
    // `directory`. False, with one line saying why, for one that cannot be
    // printed to here (a command, or a PDF file).
    bool set(const std::string& destination, const std::string& directory, std::string* why);
    ~PrinterFile();
    void put(std::uint8_t byte);
    // Closes the file and says where the output went (empty: nothing printed).
    std::string finish();

private:
    std::string target_;
    std::FILE* file_ = nullptr;
    bool failed_ = false;
    long sent_ = 0, discarded_ = 0;
};

}  // namespace pc::win

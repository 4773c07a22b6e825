#include "pc/windows/printer_file.h"

#include <cerrno>
#include <cstring>

namespace pc::win {
namespace {

bool ends_with_pdf(const std::string& s) {
    if (s.size() <= 4) return false;
    std::string tail = s.substr(s.size() - 4);
    for (char& c : tail) c = static_cast<char>(c | 0x20);
    return tail == ".pdf";
}

std::string plural(long n) {
    return std::to_string(n) + (n == 1 ? " byte" : " bytes");
}

}  // namespace

bool PrinterFile::set(const std::string& destination, const std::string& directory,
                      std::string* why) {
    if (!destination.empty() && destination[0] == '|') {
        *why = "ZENFOLD_PRINTER names a command: the Windows build prints to a file only";
        return false;
    }
    if (ends_with_pdf(destination)) {
        *why = "ZENFOLD_PRINTER names a PDF file: the Windows build prints text files only";
        return false;
    }
    target_ = destination.empty() ? "zenfold-printer.txt" : destination;
    const bool absolute =
        target_[0] == '/' || target_[0] == '\\' || (target_.size() > 1 && target_[1] == ':');
    if (!absolute && !directory.empty()) target_ = directory + "\\" + target_;
    return true;
}

PrinterFile::~PrinterFile() {
    if (file_) std::fclose(file_);
}

void PrinterFile::put(std::uint8_t byte) {
    if (!file_ && !failed_) {
        file_ = std::fopen(target_.c_str(), "ab");
        failed_ = !file_;
    }
    if (file_ && std::fputc(byte, file_) != EOF) {
        ++sent_;
        if (byte == '\n' || byte == '\f') std::fflush(file_);
    } else {
        ++discarded_;
    }
}

std::string PrinterFile::finish() {
    if (file_) {
        if (std::fclose(file_) != 0) failed_ = true;
        file_ = nullptr;
    }
    if (sent_ == 0 && discarded_ == 0) return {};
    std::string s = "zenfold: ";
    s += sent_ ? "printer output (" + plural(sent_) + ") was appended to " + target_
               : "nothing was printed to " + target_;
    if (discarded_) s += "; " + plural(discarded_) + " could not be printed and were discarded";
    return s + "\n";
}

}  // namespace pc::win

// The printer that makes PDF pages, after any the file holds already. A writer process of its own
// lays the bytes out and keeps the file a complete PDF: rewritten with every page soon after its
// form feed, and written a last time, the unfinished page included, when the bytes end, which is
// also when the program that sends them ends, however it ends (Ctrl-C, a signal, a crash).
#pragma once
#include <sys/types.h>

#include <string>

#include "pc/render/pdf_pages.h"

namespace pc::render {

class PdfPrinter {
public:
    PdfPrinter(std::string path, Paper paper) : path_(std::move(path)), paper_(paper) {}
    ~PdfPrinter();
    PdfPrinter(const PdfPrinter&) = delete;
    PdfPrinter& operator=(const PdfPrinter&) = delete;

    // Checks that the file can be written and starts the writer, which is
    // given again everything sent before (a retry loses nothing). A file
    // that holds a PDF already keeps its pages, ours after them; one that
    // holds anything else is refused and left as it is.
    bool open(std::string* why);
    bool is_open() const { return data_fd_ >= 0; }
    // Sends bytes; false, sending nothing, when the writer reported that
    // the file cannot be written.
    bool write(const char* data, std::size_t n, std::string* why);
    // Ends the writer and waits for it to close the file; false and why
    // when its last write failed.
    bool close(std::string* why);

    const std::string& path() const { return path_; }

private:
    bool send(const char* data, std::size_t n, std::string* why);

    std::string path_;
    Paper paper_;
    std::string sent_;
    std::string earlier_;  // the file's pages before ours
    bool earlier_read_ = false;
    int data_fd_ = -1, status_fd_ = -1;
    pid_t writer_ = -1;
};

}  // namespace pc::render

// The printer's side of the PDF writer program (zenfold-pdf-writer): it is
// started for the file, sent the printed bytes on a pipe, lays out the
// pages and adds them to the file. Nothing printed is kept here: a failed
// write is retried or given up by the writer, which holds the pages.
#pragma once
#include <sys/types.h>

#include <string>

#include "pc/render/paper.h"

namespace pc::render {

// Where the writer program is: $ZENFOLD_PDF_WRITER, else beside the
// library (<its directory>/zenfold/), else ../lib/zenfold/ from the
// program, else where it is installed. Empty when none is there.
std::string pdf_writer_program();

class PdfWriterClient {
public:
    PdfWriterClient(std::string path, Paper paper) : path_(std::move(path)), paper_(paper) {}
    ~PdfWriterClient() { close(); }
    PdfWriterClient(const PdfWriterClient&) = delete;
    PdfWriterClient& operator=(const PdfWriterClient&) = delete;

    // Starts the writer and waits for its word on the file: false and why
    // when it refuses the file (the writer has ended then).
    bool open(std::string* why);
    bool is_open() const { return writer_ > 0; }
    // Sends bytes; false, sending nothing, when the writer has reported a
    // failed write or has ended.
    bool write(const char* data, std::size_t n, std::string* why);
    // After a failure: whether the writer's next try went well.
    bool failed() const { return failed_; }
    bool retry(std::string* why);
    // After a failure: the pages that could not be written are given up.
    void give_up();
    // The last page is written and the writer ends: false and why when
    // that failed (the writer waits for retry or give_up).
    bool end(std::string* why);
    // Ends the writer without asking anyone: the last page is tried once.
    void close();

    int written_pages() const { return written_; }
    int lost_pages() const { return lost_; }
    // Why pages were lost; empty when none were.
    const std::string& loss() const { return loss_; }
    const std::string& path() const { return path_; }

private:
    bool send(const char* data, std::size_t n, std::string* why);
    bool send_command(char c, std::string* why);
    // The writer's next line; false (and why) when it has ended or keeps
    // silent too long.
    bool answer(std::string* line, std::string* why);
    bool take_answer(const std::string& line, std::string* why);
    bool take_said(std::string* why);
    void ended(std::string* why, bool unexpected);

    std::string path_;
    Paper paper_;
    int data_fd_ = -1, status_fd_ = -1;
    pid_t writer_ = -1;
    std::string heard_;  // what the writer said, not yet taken
    bool failed_ = false;
    int unwritten_ = 0;  // the failed write's pages
    int written_ = 0, lost_ = 0;
    std::string failure_, loss_;
};

}  // namespace pc::render

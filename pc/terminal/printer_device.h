// The printer: a file the bytes are appended to, PDF pages made by the
// writer program (render::PdfWriterClient) for a name ending in .pdf, or a
// command that reads them on its standard input. Failures ask the user
// what to do, as DOS's critical-error prompt does, with the whole reason;
// nothing is dropped without their word.
#pragma once
#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace pc::render {
class PdfWriterClient;
}

namespace pc::term {

class PrinterDevice {
public:
    // Shows the lines and returns 'A' (abort), 'R' (retry) or 'I' (ignore).
    using Ask = std::function<char(const std::vector<std::string>& lines)>;
    // Ends the program; does not return.
    using Abort = std::function<void()>;

    // `destination`: a file name, "|command", or empty for the default file
    // in `directory`.
    PrinterDevice(std::string destination, std::string directory, Ask ask, Abort abort);
    ~PrinterDevice();
    PrinterDevice(const PrinterDevice&) = delete;
    PrinterDevice& operator=(const PrinterDevice&) = delete;

    void put(std::uint8_t byte);  // sent at each line or page end
    void flush();
    // While the program waits for a key: a page the PDF writer could not
    // write since the last byte is put to the user now.
    void check();
    // At the program's end, while the prompt can still be shown: flushes,
    // and PDF pages are finished, a failure put to the user.
    void end();
    // Flushes, closes the destination and returns what to tell the user
    // (empty when nothing was printed).
    std::string finish();
    // The same message as finish() would give now, for a sudden end.
    std::string note() const;
    // Whether PDF pages printed were lost (given up, or never taken).
    bool pages_lost() const;

    const std::string& destination() const { return target_; }

private:
    bool open_destination(std::string* why);
    char ask(bool opened, const std::string& why);
    void close_destination();
    bool write_pending(std::string* why);

    std::string target_;
    bool command_ = false;
    Ask ask_;
    Abort abort_;
    std::string pending_;
    int fd_ = -1;
    pid_t child_ = -1;
    int capture_fd_ = -1;  // what the command wrote
    long sent_ = 0, discarded_ = 0;
    bool skipping_job_ = false;  // ignored where it could not be opened: up to the form feed
    bool ending_ = false;        // in end(): Abort ends nothing more
    std::vector<std::string> failures_;             // command endings worth reporting
    std::string refusal_;                           // why PDF pages were not taken
    std::unique_ptr<render::PdfWriterClient> pdf_;  // a file named *.pdf: printed as pages
};

// The program's exit status is 1 whatever it ends with: printed pages were
// lost. The last thing done at exit, after every other handler.
void fail_at_exit();

}  // namespace pc::term

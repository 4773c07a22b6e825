// The file the pages go to, as the user has it: reached through any
// symbolic links, written in place so that its mode, owner and other
// names stay, locked while it is read and written so that printers
// printing to it at once add their pages one after the other, and kept
// aside while it is rewritten so that a writer killed halfway loses none
// of what it held.
#pragma once
#include <sys/types.h>

#include <string>

namespace pc::render {

class TargetFile {
public:
    explicit TargetFile(std::string named) : named_(std::move(named)) {}
    ~TargetFile() { close(); }
    TargetFile(const TargetFile&) = delete;
    TargetFile& operator=(const TargetFile&) = delete;

    // Opens the file (made when it is not there) and takes its lock; a
    // copy an earlier writer left aside is put back first. Refuses
    // anything but a regular file, and a file larger than `limit`.
    bool open_locked(std::size_t limit, std::string* why);
    const std::string& bytes() const { return bytes_; }
    // Replaces what the file holds with `doc`; on failure it holds what it
    // held before.
    bool replace(const std::string& doc, std::string* why);
    // Lets go of the lock and the file.
    void close();

    // The name given, with where its links lead.
    std::string shown() const;

private:
    bool resolve(std::string* why);
    std::string aside_path(std::string* why) const;
    bool put_back_aside(std::string* why);

    std::string named_, path_;
    int fd_ = -1;
    dev_t dev_ = 0;
    ino_t ino_ = 0;
    std::string bytes_;
};

}  // namespace pc::render

// Where a file's bytes come from: the interface the scan reads, and a named file on disk.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

namespace tolven {

// Where a file's bytes come from.
class Source {
public:
    virtual ~Source() = default;
    // Up to `room` bytes into `into`; 0 at the end of the file or on error.
    virtual std::size_t read(std::uint8_t* into, std::size_t room) = 0;
    // A read failed (as opposed to the file ending).
    virtual bool failed() const = 0;
};

// A named file on disk.
class FileSource : public Source {
public:
    // Opens `name` exactly as given; a directory does not count as opened.
    explicit FileSource(const std::string& name);
    FileSource(const FileSource&) = delete;
    FileSource& operator=(const FileSource&) = delete;
    ~FileSource() override;

    bool is_open() const { return file_ != nullptr; }
    std::size_t read(std::uint8_t* into, std::size_t room) override;
    bool failed() const override { return failed_; }

private:
    std::FILE* file_ = nullptr;
    bool failed_ = false;
};

}  // namespace tolven

// Where a file's bytes come from: the interface the scan reads, and a named file on disk.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

namespace tolven {

// A file that can be read at any offset, from several threads at once.
class PositionalSource {
public:
    virtual ~PositionalSource() = default;
    // Up to `room` bytes from `offset` into `into`: the count, 0 at the end
    // of the file, -1 when the read failed.
    virtual std::ptrdiff_t read_at(std::uint8_t* into, std::size_t room, std::uint64_t offset) = 0;
    // The file's size when it was opened.
    virtual std::uint64_t size() const = 0;
};

// Where a file's bytes come from.
class Source {
public:
    virtual ~Source() = default;
    // Up to `room` bytes into `into`; 0 at the end of the file or on error.
    virtual std::size_t read(std::uint8_t* into, std::size_t room) = 0;
    // A read failed (as opposed to the file ending).
    virtual bool failed() const = 0;
    // The same file read at any offset, for a regular file not yet read;
    // nullptr when there is none.
    virtual PositionalSource* positional() { return nullptr; }
};

// A named file on disk.
class FileSource : public Source, private PositionalSource {
public:
    // Opens `name` exactly as given; a directory does not count as opened.
    explicit FileSource(const std::string& name);
    FileSource(const FileSource&) = delete;
    FileSource& operator=(const FileSource&) = delete;
    ~FileSource() override;

    bool is_open() const { return file_ != nullptr; }
    // Opening failed for want of memory.
    bool out_of_memory() const { return out_of_memory_; }
    std::size_t read(std::uint8_t* into, std::size_t room) override;
    bool failed() const override { return failed_; }
    PositionalSource* positional() override;

private:
    std::ptrdiff_t read_at(std::uint8_t* into, std::size_t room, std::uint64_t offset) override;
    std::uint64_t size() const override { return size_; }

    std::FILE* file_ = nullptr;
    bool failed_ = false;
    bool regular_ = false;
    bool read_from_ = false;
    bool out_of_memory_ = false;
    std::uint64_t size_ = 0;
};

}  // namespace tolven

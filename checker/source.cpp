// A named file on disk as a source of bytes, read without a stream buffer.
#include "source.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "pc/portable/portable.h"

namespace tolven {

FileSource::FileSource(const std::string& name) {
    std::error_code ec;
    if (std::filesystem::is_directory(name, ec)) return;
    file_ = std::fopen(name.c_str(), "rb");
    if (file_ == nullptr) {
        out_of_memory_ = errno == ENOMEM;
        return;
    }
    // The scanner reads in large pieces; a stream buffer would only copy.
    std::setvbuf(file_, nullptr, _IONBF, 0);
    struct stat info {};
    if (fstat(fileno(file_), &info) == 0 && S_ISREG(info.st_mode)) {
        regular_ = true;
        size_ = static_cast<std::uint64_t>(info.st_size);
    }
}

FileSource::~FileSource() {
    if (file_ != nullptr) std::fclose(file_);
}

std::size_t FileSource::read(std::uint8_t* into, std::size_t room) {
    if (file_ == nullptr || failed_) return 0;
    read_from_ = true;
    const std::size_t got = std::fread(into, 1, room, file_);
    if (got < room && std::ferror(file_)) failed_ = true;
    return got;
}

PositionalSource* FileSource::positional() {
    // Pipes and devices can only be read in order, and once the stream has
    // been read its position would be lost.
    return file_ != nullptr && regular_ && !read_from_ ? this : nullptr;
}

std::ptrdiff_t FileSource::read_at(std::uint8_t* into, std::size_t room, std::uint64_t offset) {
    for (;;) {
        const ssize_t got = pread(fileno(file_), into, room, static_cast<off_t>(offset));
        if (got >= 0) return got;
        if (errno != EINTR) return -1;
    }
}

}  // namespace tolven

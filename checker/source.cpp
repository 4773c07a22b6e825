// A named file on disk as a source of bytes, read without a stream buffer.
#include "source.h"

#include <filesystem>
#include <system_error>

namespace tolven {

FileSource::FileSource(const std::string& name) {
    std::error_code ec;
    if (std::filesystem::is_directory(name, ec)) return;
    file_ = std::fopen(name.c_str(), "rb");
    // The scanner reads in large pieces; a stream buffer would only copy.
    if (file_ != nullptr) std::setvbuf(file_, nullptr, _IONBF, 0);
}

FileSource::~FileSource() {
    if (file_ != nullptr) std::fclose(file_);
}

std::size_t FileSource::read(std::uint8_t* into, std::size_t room) {
    if (file_ == nullptr || failed_) return 0;
    const std::size_t got = std::fread(into, 1, room, file_);
    if (got < room && std::ferror(file_)) failed_ = true;
    return got;
}

}  // namespace tolven

// Random sources through the program's copy loop, with buffers of random
// size, checked against a plain line-by-line filter.
#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "copy_lines.h"

namespace {

std::string reference_filter(std::string_view source) {
    std::string kept;
    while (!source.empty()) {
        const std::size_t newline = source.find('\n');
        const std::size_t length = newline == std::string_view::npos ? source.size() : newline + 1;
        const std::string_view line = source.substr(0, length);
        const char first = line[0];
        const bool blank = first == ' ' || first == '\t' || first == '\n' || first == '\v' ||
                           first == '\f' || first == '\r';
        if (!blank) kept += line;
        source.remove_prefix(length);
    }
    return kept;
}

// Two scratch files, made once and unlinked at once so nothing is left behind.
int scratch_file() {
    const char* base = std::getenv("TMPDIR");
    std::string name = std::string(base != nullptr ? base : "/tmp") + "/grent-fuzz-XXXXXX";
    const int fd = ::mkstemp(name.data());
    if (fd < 0) std::abort();
    ::unlink(name.c_str());
    return fd;
}

void reset(int fd) {
    if (::ftruncate(fd, 0) != 0 || ::lseek(fd, 0, SEEK_SET) != 0) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const int in = scratch_file();
    static const int out = scratch_file();
    if (size == 0) return 0;
    // The first byte picks the buffer size, so block ends fall everywhere.
    const std::size_t buffer_size = data[0] == 0 ? grent::copy_block_size : data[0];
    const std::string_view source(reinterpret_cast<const char*>(data) + 1, size - 1);

    reset(in);
    reset(out);
    if (::write(in, source.data(), source.size()) != static_cast<ssize_t>(source.size()) ||
        ::lseek(in, 0, SEEK_SET) != 0) {
        std::abort();
    }
    std::vector<char> buffer(buffer_size);
    if (grent::copy_lines(in, out, buffer) != grent::CopyStatus::ok) std::abort();

    const std::string expected = reference_filter(source);
    std::string got(expected.size() + 1, '\0');
    const ssize_t length = ::pread(out, got.data(), got.size(), 0);
    if (length != static_cast<ssize_t>(expected.size())) std::abort();
    got.resize(expected.size());
    if (got != expected) std::abort();
    return 0;
}

// Opening the source and the output, and refusing an output that is the source under another name.
#include "open_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "pc/portable/portable.h"

namespace grent {
namespace {

bool same_file(const pc::FileId& a, const pc::FileId& b) {
    return a == b;
}

OpenedOutput refuse(int fd, OutputStatus status) {
    ::close(fd);
    return {-1, status};
}

}  // namespace

int open_source(const char* name) {
    const int fd = ::open(name, O_RDONLY | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return -1;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || S_ISDIR(info.st_mode)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

OpenedOutput open_output(const char* name, int source_fd) {
    pc::FileId source;
    if (!pc::file_id(source_fd, &source)) return {-1, OutputStatus::failed};

    // Checked before opening too, so a read-only source named twice is
    // reported as the same file rather than as an unwritable output.
    pc::FileId existing;
    if (pc::file_id(name, &existing) && same_file(existing, source)) {
        return {-1, OutputStatus::same_as_source};
    }

    const int fd = ::open(name, O_WRONLY | O_CREAT | O_NOCTTY | O_CLOEXEC, 0666);
    if (fd < 0) return {-1, OutputStatus::failed};
    pc::FileId id;
    struct stat opened {};
    if (!pc::file_id(fd, &id) || ::fstat(fd, &opened) != 0) return refuse(fd, OutputStatus::failed);
    if (same_file(id, source)) return refuse(fd, OutputStatus::same_as_source);
    // Devices and pipes cannot be truncated and need not be.
    if (S_ISREG(opened.st_mode) && ::ftruncate(fd, 0) != 0) {
        return refuse(fd, OutputStatus::failed);
    }
    return {fd, OutputStatus::ok};
}

}  // namespace grent

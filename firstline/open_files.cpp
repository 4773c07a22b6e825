// Opening the source and the output, and refusing an output that is the source under another name.
#include "open_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "pc/machine/portable.h"

namespace grent {
namespace {

bool same_file(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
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
    struct stat source {};
    if (::fstat(source_fd, &source) != 0) return {-1, OutputStatus::failed};

    // Checked before opening too, so a read-only source named twice is
    // reported as the same file rather than as an unwritable output.
    struct stat existing {};
    if (::stat(name, &existing) == 0 && same_file(existing, source)) {
        return {-1, OutputStatus::same_as_source};
    }

    const int fd = ::open(name, O_WRONLY | O_CREAT | O_NOCTTY | O_CLOEXEC, 0666);
    if (fd < 0) return {-1, OutputStatus::failed};
    struct stat opened {};
    if (::fstat(fd, &opened) != 0) return refuse(fd, OutputStatus::failed);
    if (same_file(opened, source)) return refuse(fd, OutputStatus::same_as_source);
    // Devices and pipes cannot be truncated and need not be.
    if (S_ISREG(opened.st_mode) && ::ftruncate(fd, 0) != 0) {
        return refuse(fd, OutputStatus::failed);
    }
    return {fd, OutputStatus::ok};
}

}  // namespace grent

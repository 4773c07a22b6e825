// C's system() as the machine gives it: the host hands the terminal over.
#include <cerrno>
#include <filesystem>

#include "pc/machine/machine.h"

namespace pc {

int Devices::run_command(const char* command) {
    if (!command) return 0;
    errno = ENOSYS;
    return -1;
}

int run_command(const char* command) {
    if (!command) return host().run_command(nullptr);
    // The command starts in drive C:'s current directory, as under DOS; the
    // program's own is put back after.
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path was = fs::current_path(ec);
    const bool moved = !ec && (fs::current_path(dos_host_path(dos_current_directory()), ec), !ec);
    const int status = host().run_command(command);
    const int err = errno;
    if (moved) fs::current_path(was, ec);
    errno = err;
    return status;
}

}  // namespace pc

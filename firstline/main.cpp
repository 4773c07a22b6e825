// GRENT: copies a source file's lines that begin with a non-blank character into a file.
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <string_view>

#include "copy_lines.h"
#include "fd_io.h"
#include "messages.h"
#include "open_files.h"
#include "pc/portable/portable.h"
#include "upper_case.h"

namespace {

// Static, so the copy can never fail for want of memory; page-aligned,
// because the kernel copies file data into such a block markedly faster.
alignas(4096) char block[grent::copy_block_size];

// Every message, failure or not, goes to standard output.
int fail(std::string_view message) {
    grent::write_all(STDOUT_FILENO, message);
    return 1;
}

int help() {
    for (const std::string_view piece : grent::help_pieces) grent::write_all(STDOUT_FILENO, piece);
    return 1;
}

// `name` upper-cased, through a small buffer.
bool write_upper(int fd, std::string_view name) {
    char piece[256];
    while (!name.empty()) {
        const std::size_t n = std::min(name.size(), sizeof piece);
        std::transform(name.begin(), name.begin() + static_cast<std::ptrdiff_t>(n), piece,
                       [](char c) { return grent::upper_ascii(c); });
        if (!grent::write_all(fd, std::string_view(piece, n))) return false;
        name.remove_prefix(n);
    }
    return true;
}

int run(const char* source_name, const char* output_name) {
    // Names are compared and shown upper-cased but opened as given:
    // file names here are case-sensitive.
    if (grent::same_upper_cased(source_name, output_name)) return fail(grent::same_file_message);

    const int in = grent::open_source(source_name);
    if (in < 0) return fail(grent::source_open_message);
    const grent::OpenedOutput out = grent::open_output(output_name, in);
    if (out.status == grent::OutputStatus::same_as_source) return fail(grent::same_file_message);
    if (out.status != grent::OutputStatus::ok) return fail(grent::output_open_message);

    if (!grent::write_all(out.fd, grent::header_before_name) || !write_upper(out.fd, source_name) ||
        !grent::write_all(out.fd, grent::header_after_name)) {
        return fail(grent::write_error_message);
    }
    switch (grent::copy_lines(in, out.fd, block)) {
        case grent::CopyStatus::read_failed:
            return fail(grent::read_error_message);
        case grent::CopyStatus::write_failed:
            return fail(grent::write_error_message);
        case grent::CopyStatus::ok:
            break;
    }
    // A delayed write error may only show at close.
    if (::close(out.fd) != 0) return fail(grent::write_error_message);
    ::close(in);
    // The copy is done and whole; a message that cannot be shown does not undo it.
    grent::write_all(STDOUT_FILENO, grent::success_message);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    pc::ignore_write_signals();
    pc::binary_files();
    if (argc != 3) return help();
    return run(argv[1], argv[2]);
}

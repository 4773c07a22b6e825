// Opening the source and the output, and refusing an output that is the source under another name.
#pragma once

namespace grent {

// Opens the source read-only. -1 if it cannot be opened or is a directory,
// so that nothing further, not even the output file, is created.
int open_source(const char* name);

enum class OutputStatus { ok, failed, same_as_source };

struct OpenedOutput {
    int fd = -1;
    OutputStatus status = OutputStatus::failed;
};

// Opens the output for writing, created or emptied, unless it is the very
// file open as `source_fd` under another name. The file is emptied only
// after the opened descriptor is checked, so the source is never truncated
// even if a name is swapped between the checks.
OpenedOutput open_output(const char* name, int source_fd);

}  // namespace grent

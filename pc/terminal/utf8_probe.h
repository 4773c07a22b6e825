// Asking a terminal whether it takes UTF-8, for when the locale does not
// say so: many terminals do, in a container or on a bare system too.
#pragma once
#include <string>
#include <string_view>

namespace pc::term {

// Writes, at the start of the cursor's line, one two-byte UTF-8 character
// and `query` (the terminal's cursor position request), then `wipe`. A
// terminal that takes UTF-8 answers that the cursor moved one column; any
// other answer, or none within timeout_ms, is a no. Keys typed meanwhile
// are appended to `typed`. Leaves the terminal's modes as it found them.
bool answers_as_utf8(int in_fd, int out_fd, std::string_view query, std::string_view wipe,
                     int timeout_ms, std::string* typed);

}  // namespace pc::term

/*
 * Keeps a session's list of open windows in step with what wopen and wclose returned, and reads
 * the library's own list from the window table for comparison. A result that contradicts the list
 * ends in fail, which prints the trace and aborts.
 */
#include "session.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "screen/wintable.h"

namespace lib_fuzz {

void Session::opened(int w) {
    if (w < 0) return;
    if (is_open(w)) fail(*this, "a handle that is open was given out again: " + std::to_string(w));
    windows.push_back(w);
}

void Session::closed(int w, int result) {
    // Without planned heap failures closing an open window cannot fail, and
    // closing anything else must.
    const bool may_fail = heap_failures && result == -1;
    if (result != (is_open(w) ? 0 : -1) && !may_fail)
        fail(*this, "wclose(" + std::to_string(w) + ") returned " + std::to_string(result));
    // A 0 for a handle that is not in the list has already stopped in fail, so find cannot return
    // end() here, which erase must not be given.
    if (result == 0) windows.erase(std::find(windows.begin(), windows.end(), w));
}

bool Session::is_open(int w) const {
    return std::find(windows.begin(), windows.end(), w) != windows.end();
}

std::vector<int> open_handles() {
    std::vector<int> open;
    for (int w = 0; w < zf::scr::kSlots; ++w)
        if (zf::scr::table.slot[w].inuse == 1) open.push_back(w);
    return open;
}

void fail(const Session& s, const std::string& why) {
    std::fprintf(stderr, "lib_fuzz: %s\n%s mode, calls:\n", why.c_str(),
                 s.window_mode ? "window" : "free");
    for (const std::string& line : s.trace) std::fprintf(stderr, "  %s\n", line.c_str());
    std::abort();
}

}  // namespace lib_fuzz

// A window the program needs could not be opened.
#pragma once
#include <stdexcept>

namespace order {

struct WindowFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// wopen, or WindowFailure naming `what` when there is no room for it.
int open_window(int top, int left, int bottom, int right, int style, const char* what);

}  // namespace order

/*
 * Opens windows for callers, turning a negative handle into an exception so they need not test it.
 */
#include "order/window_failure.h"

#include <string>

#include "zenfold/screen.h"

namespace order {

int open_window(int top, int left, int bottom, int right, int style, const char* what) {
    const int w = zf::wopen(top, left, bottom, right, style);
    if (w < 0) throw WindowFailure(std::string("the ") + what + " window cannot be opened");
    return w;
}

}  // namespace order

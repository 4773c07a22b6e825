// The date: the system's, when the user confirms it, or one typed in.
#pragma once

namespace order {

void askdate();

}  // namespace order

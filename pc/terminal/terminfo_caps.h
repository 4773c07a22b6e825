// Terminfo strings as bytes to write: looked up by capability name, with
// the padding delays that only slow terminals need taken out.
#pragma once
#include <string>

namespace pc::term {

std::string strip_padding(const char* s);
// The capability's string for the current terminal, or empty when it has none.
std::string capability(const char* name);

}  // namespace pc::term

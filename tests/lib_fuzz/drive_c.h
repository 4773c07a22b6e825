// Drive C: for the directory calls: a small directory of its own.
#pragma once
#include <string>

namespace lib_fuzz {

// Made on the first call, with a few files and a subdirectory, and removed
// when the fuzzer exits.
const std::string& drive_c();

}  // namespace lib_fuzz

// The program around the scan: banner, usage, the analysis switch and the run over the named files.
#pragma once

#include <string>
#include <string_view>

#include "sink.h"

namespace tolven {

// A file name as every message shows it: ASCII a-z made upper case.
std::string shown_name(std::string_view name);

// True when the first argument is the analysis switch: "/" then "A" or "a",
// whatever follows.
bool is_analysis_switch(std::string_view arg);

// The whole program: banner, usage or each file's report. Returns the exit
// status: 1 for no arguments, for any error counted, or for a file that
// could not be opened or read; otherwise 0.
int run_tolven(int argc, const char* const* argv, Sink& out);

}  // namespace tolven

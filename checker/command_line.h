// The program around the scan: banner, usage, the switches and the run over the named files.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "scan_state.h"
#include "sink.h"

namespace tolven {

// A file name as every message shows it: ASCII a-z made upper case.
std::string shown_name(std::string_view name);

// What a switch argument sets: "/" then the letters A (the analysis) and L
// ("//" comments), in either case and in any order, whatever follows them;
// nullopt for an argument that is no switch.
std::optional<ScanSettings> parse_switch(std::string_view arg);

// The whole program: banner, usage or each file's report. Returns the exit
// status: 1 for no arguments, for any error counted, or for a file that
// could not be opened or read; otherwise 0.
int run_tolven(int argc, const char* const* argv, Sink& out);

}  // namespace tolven

// Every text GRENT writes: its messages, its help text and the output file's header.
#pragma once

#include <string_view>

#include "zenfold/maker.h"

namespace grent {

inline constexpr std::string_view same_file_message =
    "GRENT: Source and Output File Must be Different Files.\n";
inline constexpr std::string_view source_open_message = "GRENT: Unable to open source file.\n";
inline constexpr std::string_view output_open_message = "GRENT: Unable to open output file.\n";
inline constexpr std::string_view read_error_message = "GRENT: Error Reading Source File.\n";
inline constexpr std::string_view write_error_message = "GRENT: Error Writing Output File.\n";
inline constexpr std::string_view success_message = "GRENT: Successful.\n";

inline constexpr std::string_view help_intro =
    "\n"
    "    For programmers who write formatted source code, GRENT goes through\n"
    " a source file and puts all lines beginning with a non-whitespace\n"
    " character into the output file. This gives an easy reference file\n"
    " with the name and argument list of every function in the source,\n"
    " plus all global variables and include files, in the order in which\n"
    " they appear in the source.\n"
    "    Call Grent like:\n"
    "\n"
    "    GRENT <source> <output>\n"
    "\n";

// The help text and the output file's header come in pieces, written one
// after the other, so that GRENT never asks for memory: where there is too
// little even to throw, there is nothing to fail.
inline constexpr std::string_view help_pieces[] = {
    help_intro, "  Version 1.1  ", zf::maker::kCopyright, "\n           ", zf::maker::kName, "\n",
};

// Around the upper-cased source name.
inline constexpr std::string_view header_before_name = "GRENT Output File for ";
inline constexpr std::string_view header_after_name = ".\n\n";

}  // namespace grent

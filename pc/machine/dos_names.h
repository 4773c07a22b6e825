// DOS 8.3 names for host file names, and DOS wildcard matching.
#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pc {

// A name padded to 8 + 3 characters without the point, as DOS compares them;
// '?' in a search template matches any character, the padding included.
using FcbName = std::array<char, 11>;

// Whether `name` is already a DOS name: 1-8 characters, optionally a point
// and 1-3 more, upper case, no character DOS refuses.
bool is_dos_name(std::string_view name);

// The 8.3 names of one directory's host names, in the order given. Names
// that are DOS names keep them; a name that becomes one by upper-casing
// gets that if it is free; every other name gets BASE~N.EXT with the lowest
// free N. Collisions are settled in byte order of the host names, so the
// result depends only on the set of names.
std::vector<std::string> dos_names(const std::vector<std::string>& host_names);

// The search template of a pattern such as "*.*" or "A?C.T*", or nothing
// when the pattern cannot match a DOS name.
std::optional<FcbName> fcb_template(std::string_view pattern);

// The padded form of an 8.3 name ("." and ".." included).
FcbName fcb_name(std::string_view dos_name);

bool fcb_match(const FcbName& tmpl, const FcbName& name);

}  // namespace pc

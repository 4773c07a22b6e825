// The program's own wording: the info text groups shown in the main
// window, the maker's notice and the maker's address.
#pragma once
#include "zenfold/maker.h"

namespace order {

// The lines of group 0 to 4, ended by a line that starts with '*'; null for
// any other group.
const char* const* infotext(int group);

inline constexpr const char* kMakerNotice = zf::maker::kNotice;
inline constexpr const char* kMakerName = zf::maker::kName;
inline constexpr const char* kMakerStreet = zf::maker::kStreet;
inline constexpr const char* kMakerTown = zf::maker::kTown;

}  // namespace order

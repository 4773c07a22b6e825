// The program's own wording: the info text groups shown in the main
// window, the maker's notice and the maker's address.
#pragma once

namespace order {

// The lines of group 0 to 4, ended by a line that starts with '*'; null for
// any other group.
const char* const* infotext(int group);

inline constexpr const char* kMakerNotice = "Zenfold is published by Quillmere Software";
inline constexpr const char* kMakerName = "Quillmere Software";
inline constexpr const char* kMakerStreet = "2214 Larch Hollow Road";
inline constexpr const char* kMakerTown = "Brantwood Falls, WI  54513";

}  // namespace order

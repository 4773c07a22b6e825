// Who makes Zenfold and where to write to them: the one place the
// programs' notices, the About screens and the printed forms take it from.
// The programs' own; not installed with the library.
#pragma once

namespace zf::maker {

inline constexpr char kName[] = "Quillmere Software";
inline constexpr char kStreet[] = "2214 Larch Hollow Road";
inline constexpr char kTown[] = "Brantwood Falls, WI  54513";
inline constexpr char kVoice[] = "Voice: (555) 014-2210";
inline constexpr char kData[] = "Data: (555) 014-2211   300/1200/2400 baud, 8-N-1";
inline constexpr char kNotice[] = "Zenfold is published by Quillmere Software";
inline constexpr char kCopyright[] = "Copyright (c) 2026 Quillmere Software";

}  // namespace zf::maker

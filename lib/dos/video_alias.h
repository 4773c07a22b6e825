// The video segments mapped at their numeric far addresses, kept in step.
#pragma once

namespace zf::dos {

// Brings the mappings and the machine's video memory into step; nothing
// when there are none.
void video_alias_step();

}  // namespace zf::dos

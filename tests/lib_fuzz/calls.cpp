#include "calls.h"

#include <array>
#include <string>

namespace lib_fuzz {

bool run_call(CallInput& in, Session& s) {
    const std::array<std::span<const Call>, 3> areas{screen_calls, input_calls, service_calls};
    const std::span<const Call> area = areas[static_cast<std::size_t>(in.pick(3))];
    const Call& call = area[static_cast<std::size_t>(in.pick(static_cast<int>(area.size())))];
    if (s.window_mode && call.on_screen) return true;
    in.begin(call.name);
    call.run(in, s);
    s.trace.back() += s.trace.back().find('(') == std::string::npos ? "()" : ")";
    return !s.cut_short;
}

}  // namespace lib_fuzz

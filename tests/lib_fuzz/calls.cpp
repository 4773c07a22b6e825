#include "calls.h"

#include <array>
#include <string>

namespace lib_fuzz {

namespace {

// Not a routine: the heap fails for a few requests after the next few.
const Call kHeap[] = {
    {"(the heap fails)", false,
     [](CallInput& in, Session& s) {
         const int after = in.number(), count = in.number();
         if (s.heap_failures) pc::headless().fail_allocs(after & 7, 1 + (count & 3));
     }},
};

}  // namespace

bool run_call(CallInput& in, Session& s) {
    const std::array<std::span<const Call>, 4> areas{screen_calls, input_calls, service_calls,
                                                     kHeap};
    const std::span<const Call> area = areas[static_cast<std::size_t>(in.pick(4))];
    const Call& call = area[static_cast<std::size_t>(in.pick(static_cast<int>(area.size())))];
    if (s.window_mode && call.on_screen) return true;
    in.begin(call.name);
    call.run(in, s);
    s.trace.back() += s.trace.back().find('(') == std::string::npos ? "()" : ")";
    return !s.cut_short;
}

}  // namespace lib_fuzz

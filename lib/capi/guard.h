// The one way C++ errors leave a zf_ routine: a message and the exit, so no
// exception unwinds through a C caller's frames.
#pragma once
#include <exception>

namespace zf::capi {

// The buffer the v-forms format into: longer than wprintf and lprintf ever
// write, so the routine's own cut is the one that counts.
inline constexpr int kFormatted = 512;

[[noreturn]] void fail(const char* why) noexcept;

template <class F>
decltype(auto) guarded(F&& f) noexcept {
    try {
        return f();
    } catch (const std::exception& e) {
        fail(e.what());
    } catch (...) {
        fail("an unknown C++ exception");
    }
}

}  // namespace zf::capi

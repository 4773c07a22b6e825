// The programs' operator new, with a reserve held back from the start: a
// failed allocation must end in std::bad_alloc, and throwing that takes
// memory of its own. Where the limit is so tight that the runtime had none
// to set aside for it, the reserve given back is what the throw takes.
// Linked into the programs only (TOLVEN and GRENT), never the libraries.
#include <cstdlib>
#include <new>

namespace {

constexpr std::size_t kReserve = 16 * 1024;
void* reserve = std::malloc(kReserve);

void* allocate(std::size_t size) {
    for (;;) {
        if (void* p = std::malloc(size != 0 ? size : 1)) return p;
        if (reserve == nullptr) throw std::bad_alloc();
        std::free(reserve);
        reserve = nullptr;
    }
}

}  // namespace

void* operator new(std::size_t size) {
    return allocate(size);
}
void* operator new[](std::size_t size) {
    return allocate(size);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}

// One copy of the whole text screen, kept from scrsave to scrrestore.
#include "common/module_reset.h"
#include "pc/services.h"
#include "zenfold/input.h"
#include "zenfold/screen.h"

namespace zf {
namespace {

constexpr int kScreenBytes = 80 * 25 * 2;

unsigned char* copy = nullptr;

const internal::ModuleReset copy_reset([] {
    if (copy != nullptr) pc::hfree(copy);
    copy = nullptr;
});

}  // namespace

void scrsave() {
    // The latest copy is the one scrrestore uses, so an earlier one is
    // released. Without 4000 bytes no copy is kept and the next scrrestore
    // does nothing.
    if (copy != nullptr) {
        pc::hfree(copy);
        copy = nullptr;
    }
    auto* buffer = static_cast<unsigned char*>(pc::halloc(kScreenBytes));
    if (buffer == nullptr) return;
    vsave(0, 0, 24, 79, buffer);
    copy = buffer;
}

void scrrestore() {
    if (copy == nullptr) return;  // nothing saved
    vrestore(0, 0, 24, 79, copy);
    pc::hfree(copy);
    copy = nullptr;
}

}  // namespace zf

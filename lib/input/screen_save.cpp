// One copy of the whole text screen, kept from scrsave to scrrestore.
#include "common/module_reset.h"
#include "zenfold/input.h"
#include "zenfold/pc/services.h"
#include "zenfold/pc/text_screen.h"
#include "zenfold/screen.h"

namespace zf {
namespace {

unsigned char* copy = nullptr;

const internal::ModuleReset copy_reset([] {
    if (copy != nullptr) pc::hfree(copy);
    copy = nullptr;
});

}  // namespace

void scrsave() {
    // The latest copy is the one scrrestore uses, so an earlier one is
    // released. Without the heap for a copy none is kept and the next scrrestore
    // does nothing.
    if (copy != nullptr) {
        pc::hfree(copy);
        copy = nullptr;
    }
    auto* buffer = static_cast<unsigned char*>(pc::halloc(pc::kScreenBytes));
    if (buffer == nullptr) return;
    vsave(0, 0, pc::kLastRow, pc::kLastColumn, buffer);
    copy = buffer;
}

void scrrestore() {
    if (copy == nullptr) return;  // nothing saved
    vrestore(0, 0, pc::kLastRow, pc::kLastColumn, copy);
    pc::hfree(copy);
    copy = nullptr;
}

}  // namespace zf

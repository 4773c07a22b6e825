// The current drive.
#include "zenfold/dir.h"
#include "zenfold/pc/services.h"

namespace zf {

int getdrive() {
    pc::Regs r;
    r.ah = 0x19;
    pc::int86(0x21, r);
    return r.al;
}

}  // namespace zf

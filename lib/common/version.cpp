// The version the library was built as, from the generated header.
#include "zenfold/version.h"

namespace zf {

const char* version() {
    return ZF_VERSION_STRING;
}

}  // namespace zf

// A program linked with the Windows host runs on the console unless it
// installs another host first. ZENFOLD_RECORD records the run to a file;
// ZENFOLD_REPLAY plays one back.
#include "pc/record/host_from_environment.h"
#include "pc/windows/windows_host.h"

namespace pc {

std::unique_ptr<Host> make_default_host() {
    return record::host_from_environment(&make_windows_host);
}

}  // namespace pc

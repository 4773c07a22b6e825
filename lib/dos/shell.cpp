// system() for the old programs: the host gives the command the real
// terminal and the program its screen back afterwards.
#include "capi/guard.h"
#include "dos/dos_api.h"
#include "dos/video_alias.h"
#include "zenfold/pc/console.h"

using zf::capi::guarded;

extern "C" {

int zfdos_system(const char* command) {
    // Cells written through a numeric far pointer are in the machine's
    // memory first, which is what is drawn again afterwards.
    if (command) zf::dos::video_alias_step();
    return guarded([&] { return pc::run_command(command); });
}

}  // extern "C"

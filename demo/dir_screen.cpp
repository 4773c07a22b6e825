// The Directory Access screen: a few words, then the listing of the
// current drive's root.
#include "demo/demo.h"
#include "zenfold/dir.h"
#include "zenfold/input.h"
#include "zenfold/screen.h"

namespace demo {

void demodir() {
    showhelp(kHelpEnter);
    zf::setattr(0x5F);
    const int w = zf::wopen(0, 0, 7, 79, 3);
    zf::wtitle(w, "\xB5 Directory Access \xC6", 1);
    zf::wcenter(w, 1, "Zenfold's directory routines find files by name and pattern and show them");
    zf::wcenter(w, 2, "in a window; a search can ask for complete control of the file attributes,");
    zf::wcenter(w, 3, "finding hidden and system files, directories or the volume label too.");
    zf::wcenter(w, 4, "Together with the windows they make a friendly interface to DOS.");
    zf::curoff();
    waitenter();

    const char drive[] = {static_cast<char>('A' + zf::getdrive()), ':', '\0'};
    zf::setattr(0x4F);
    zf::wdir(drive, "*.*");
    zf::wclose(w);
}

}  // namespace demo

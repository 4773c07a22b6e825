// Drive C: in the browser: a folder of the in-memory file system with a
// few files, so that a directory listing has something to show.
#pragma once
#include <string>

namespace pc::web {

// Makes the folder and its files (once) and returns its path.
std::string make_drive_c();

}  // namespace pc::web

// A short tune on the speaker that any key cuts short.
#pragma once

namespace demo {

// Plays the tune. A key ends it at once and is read (both bytes of an
// extended key); returns that key, 0 for an extended one, or -1 when the
// tune played to its end.
int playtune();

}  // namespace demo

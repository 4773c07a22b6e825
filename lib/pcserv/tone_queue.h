// Appending to the speaker's background tone queue. Nothing in the library
// feeds the queue or runs tonetick from the timer; this is for programs of
// our own that drive tonetick themselves, and for tests.
#pragma once

namespace zf {

// Appends a tone of `frequency` hundredths of a hertz (0 a rest) lasting
// `ticks` calls of tonetick. False, and nothing appended, when all 128
// entries are waiting.
bool toneadd(long frequency, long ticks);

}  // namespace zf

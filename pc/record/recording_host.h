// A host that records what another host answers the program, as it runs,
// in the format of recording_format.h. While recording, program time moves
// in steps of kStepUs at an idle keyboard poll (the recorder waits out the
// step in real time), so that an idle program writes the same line over
// and over and the file folds it into a count.
#pragma once
#include <memory>
#include <string>

#include "pc/machine/host.h"

namespace pc::record {

// The host `inner` wrapped; null, with `why` set, when `path` cannot be
// written.
std::unique_ptr<Host> make_recording_host(std::unique_ptr<Host> inner, const std::string& path,
                                          std::string* why);

// Writes what the recording holds back (for a signal handler: only
// write()); the file stays whole when the program is then killed.
void flush_recording_on_signal();

}  // namespace pc::record

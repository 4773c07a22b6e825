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

// The file of a recording, open, its head written.
struct RecordingFile;
struct RecordingFileDeleter {
    void operator()(RecordingFile* f) const;
};
using RecordingFilePtr = std::unique_ptr<RecordingFile, RecordingFileDeleter>;

// Opens `path` and writes the head; null, with `why` set to one line with
// the reason, when it cannot be written. A FIFO that no program reads yet
// is waited for, saying so on stderr.
RecordingFilePtr open_recording(const std::string& path, std::string* why);

// The host `inner` wrapped, recording into `file`. A write that fails stops
// the recording and is told once: through `report` at once (nullptr:
// none), and on stderr when the host goes; the program goes on.
std::unique_ptr<Host> make_recording_host(std::unique_ptr<Host> inner, RecordingFilePtr file,
                                          void (*report)(const std::string& line) = nullptr);
// Both in one; null, with `why` set, when `path` cannot be written.
std::unique_ptr<Host> make_recording_host(std::unique_ptr<Host> inner, const std::string& path,
                                          std::string* why);

// Writes what the recording holds back (for a signal handler: only
// write()); the file stays whole when the program is then killed.
void flush_recording_on_signal();

}  // namespace pc::record

// What the user asked the speaker to do: ZENFOLD_AUDIO and ZENFOLD_VOLUME.
#pragma once
#include <string>

namespace pc::term {

struct AudioSettings {
    enum class Mode {
        live,  // the sound device, or the bell when none opens
        bell,  // the terminal bell as each tone starts
        off,   // nothing
        wav,   // everything the speaker does to the file `wav`
    };
    Mode mode = Mode::live;
    std::string wav;
    int volume = 30;  // percent of a full-scale square wave
};

// From the two variables' values (nullptr: unset). False, with one line
// saying why in *error, when either makes no sense.
bool parse_audio_settings(const char* audio, const char* volume, AudioSettings* out,
                          std::string* error);

}  // namespace pc::term

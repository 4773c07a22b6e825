#include "pc/terminal/audio_settings.h"

#include <cctype>
#include <cstring>

namespace pc::term {
namespace {

bool ends_with_wav(const std::string& s) {
    if (s.size() <= 4) return false;
    std::string tail = s.substr(s.size() - 4);
    for (char& c : tail) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return tail == ".wav";
}

}  // namespace

bool parse_audio_settings(const char* audio, const char* volume, AudioSettings* out,
                          std::string* error) {
    AudioSettings s;
    const std::string a = audio ? audio : "";
    if (a.empty()) {
        s.mode = AudioSettings::Mode::live;
    } else if (a == "bell") {
        s.mode = AudioSettings::Mode::bell;
    } else if (a == "off") {
        s.mode = AudioSettings::Mode::off;
    } else if (ends_with_wav(a)) {
        s.mode = AudioSettings::Mode::wav;
        s.wav = a;
    } else {
        *error = "ZENFOLD_AUDIO is '" + a + "': use bell, off or a file name ending in .wav";
        return false;
    }
    if (volume && *volume) {
        int v = 0;
        const char* p = volume;
        for (; *p >= '0' && *p <= '9' && v <= 100; ++p) v = v * 10 + (*p - '0');
        if (*p || v > 100) {
            *error =
                std::string("ZENFOLD_VOLUME is '") + volume + "': use a whole number from 0 to 100";
            return false;
        }
        s.volume = v;
    }
    *out = s;
    return true;
}

}  // namespace pc::term

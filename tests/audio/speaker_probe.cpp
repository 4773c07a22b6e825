// A program on the terminal host that sounds the speaker, for the audio
// tests: `speaker_probe tone FREQ MS [FREQ MS ...]` plays each tone with
// sound() and ends; `speaker_probe hold FREQ` sounds FREQ until a signal
// ends it.
#include <cstdlib>
#include <cstring>

#include "zenfold/pcserv.h"

int main(int argc, char** argv) {
    if (argc >= 3 && std::strcmp(argv[1], "hold") == 0) {
        zf::speakerfreq(std::atol(argv[2]));
        zf::speakeron();
        for (;;) zf::delay(100);
    }
    if (argc < 2 || std::strcmp(argv[1], "tone") != 0) return 2;
    zf::delay(10);  // the host is up, and its device too
    for (int i = 2; i + 1 < argc; i += 2) zf::sound(std::atol(argv[i]), std::atol(argv[i + 1]));
    zf::delay(20);
    return 0;
}

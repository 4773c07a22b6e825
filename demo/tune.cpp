// The Sound screen's tune: the opening phrase of a well-known hymn to
// joy, played on the speaker through its own wait, which only looks for
// a key (delay would read it).
#include "demo/tune.h"

#include "zenfold/pc/console.h"
#include "zenfold/pcserv.h"

namespace demo {
namespace {

// Hundredths of a hertz.
constexpr long kC5 = 52325, kD5 = 58733, kE5 = 65926, kF5 = 69846, kG5 = 78399;

struct Note {
    long frequency;
    int hundredths;
};

constexpr int kBeat = 24;
const Note kTune[] = {
    {kE5, kBeat}, {kE5, kBeat}, {kF5, kBeat},         {kG5, kBeat},     {kG5, kBeat},
    {kF5, kBeat}, {kE5, kBeat}, {kD5, kBeat},         {kC5, kBeat},     {kC5, kBeat},
    {kD5, kBeat}, {kE5, kBeat}, {kE5, kBeat * 3 / 2}, {kD5, kBeat / 2}, {kD5, kBeat * 2},
};
// The silent end of each note, so that repeated notes are heard apart.
constexpr int kGap = 3;

constexpr long kDay = 24L * 60 * 60 * 100;

long hundredths_of_day() {
    int hour, minute, second, hundredths;
    zf::gettime(&hour, &minute, &second, &hundredths);
    return ((hour * 60L + minute) * 60 + second) * 100 + hundredths;
}

// Waits `length` hundredths; false as soon as a key is waiting.
bool quiet_wait(int length) {
    const long start = hundredths_of_day();
    while (!pc::kbhit()) {
        long passed = hundredths_of_day() - start;
        if (passed < 0) passed += kDay;  // past midnight
        if (passed >= length) return true;
    }
    return false;
}

int read_key() {
    const int key = pc::getch();
    if (key == 0) pc::getch();
    return key;
}

}  // namespace

int playtune() {
    for (const Note& note : kTune) {
        zf::speakerfreq(note.frequency);
        zf::speakeron();
        const bool played = quiet_wait(note.hundredths - kGap);
        zf::speakeroff();
        if (!played || !quiet_wait(kGap)) return read_key();
    }
    return -1;
}

}  // namespace demo

// The machine as a user leaves it before starting a program, drawn at
// random from the run's seed, and what must hold once the program is over.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "monkey/driver.h"
#include "monkey/key_stream.h"

namespace monkey {

struct UserMachine {
    std::vector<unsigned char> screen;  // the 4000 bytes
    std::pair<int, int> cursor;
    int mode;
};

// Sets the clock (sometimes just before midnight, sometimes before 1988),
// the display mode, drive C: (one of `drives`), now and then standard
// output redirected, fills the screen and puts the cursor somewhere; the
// library has not looked at the machine before.
UserMachine set_up_user_machine(Rng& rng, const Drives& drives);

// What is wrong with the machine after the program ended; empty when
// nothing: the screen and cursor the user had, the cursor shown, no
// window open, the speaker silent, the display on.
std::string machine_faults(const UserMachine& before);

// Key bytes queued but not read, and the program time, into `out`.
void note_progress(Outcome& out);

}  // namespace monkey

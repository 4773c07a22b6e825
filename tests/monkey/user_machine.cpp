/*
 * Sets up the simulated PC from the run's random numbers and later compares it with what was
 * recorded. The setup returns the screen, cursor and mode, and the check takes that same record
 * once the program has ended. Both work on the one shared headless machine. Because the draws come
 * from the generator in a fixed order, adding or moving one changes what an old seed produces.
 */
#include "monkey/user_machine.h"

#include <zenfold/pc/headless.h>

#include "screen/wintable.h"
#include "zenfold/screen.h"

namespace monkey {

UserMachine set_up_user_machine(Rng& rng, const Drives& drives) {
    pc::Headless& h = pc::headless();
    const int year = rng.one_in(5) ? rng.between(1980, 1987) : rng.between(1988, 2040);
    // Stopping at 28 keeps the day valid in every month, February included.
    const int month = rng.between(1, 12), day = rng.between(1, 28);
    if (rng.one_in(4))  // the clock runs past midnight during the run
        h.set_time(year, month, day, 23, 59, rng.between(0, 59), rng.between(0, 99));
    else
        h.set_time(year, month, day, rng.between(0, 23), rng.between(0, 59), rng.between(0, 59),
                   rng.between(0, 99));
    const int mode = rng.one_in(6) ? 7 : 3;
    h.set_mode(mode);
    const std::string* drive[] = {&drives.empty, &drives.few, &drives.pages};
    h.set_drive_c(*drive[rng.below(3)]);
    if (rng.one_in(8)) h.set_stdout_console(false);  // the program's output sent to a file

    // Neighbouring cells differ in character and attribute, so a picture put back out of place
    // does not match. Sums wrap to a byte: pattern 200 at row 24, column 79 gives 447, stored as
    // 191.
    const int pattern = rng.below(256);
    for (int r = 0; r < 25; ++r)
        for (int c = 0; c < 80; ++c)
            h.poke(r, c,
                   {static_cast<unsigned char>(pattern + r * 7 + c),
                    static_cast<unsigned char>(pattern * 3 + r + c * 5)});
    const std::pair<int, int> cursor{rng.below(25), rng.below(80)};
    zf::gotoxy(cursor.first, cursor.second);
    // Taken after the fill and the cursor move, so it is what the program must leave behind.
    return {h.vram(), cursor, mode};
}

std::string machine_faults(const UserMachine& before) {
    const pc::Headless& h = pc::headless();
    std::string faults;
    if (h.vram() != before.screen) faults += "the user's screen was not put back\n";
    if (h.cursor() != before.cursor)
        faults += "the cursor is at " + std::to_string(h.cursor().first) + "," +
                  std::to_string(h.cursor().second) + ", not at " +
                  std::to_string(before.cursor.first) + "," + std::to_string(before.cursor.second) +
                  "\n";
    if (!h.cursor_visible()) faults += "the cursor is hidden\n";
    if (zf::scr::table.open != 0)
        faults += std::to_string(zf::scr::table.open) + " windows are still open\n";
    // The low two bits of port 61h are the timer gate and the speaker data line.
    if ((h.port(0x61) & 0x03) != 0) faults += "the speaker is still on\n";
    // Bit 3 of port 3D8h enables the colour adapter's picture. Mode 7 belongs to the monochrome
    // adapter, which has a different control port, so it is left out.
    if (before.mode != 7 && (h.port(0x3D8) & 0x08) == 0) faults += "the display is off\n";
    if (!faults.empty()) faults += h.dump();
    return faults;
}

void note_progress(Outcome& out) {
    const pc::Headless& h = pc::headless();
    // The caller must have set keys_queued to its full total before this.
    out.keys_read = out.keys_queued - h.keys_left();
    out.program_ms = h.now_ms();
}

}  // namespace monkey

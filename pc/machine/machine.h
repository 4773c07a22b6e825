// The emulated PC as plain data, shared by the services and the hosts.
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "pc/audio/speaker_event.h"
#include "pc/machine/fast/fast_services.h"
#include "pc/machine/host.h"
#include "zenfold/pc/console.h"
#include "zenfold/pc/services.h"
#include "zenfold/pc/text_screen.h"

namespace pc {

struct Machine {
    static constexpr int kCells = kScreenColumns * kScreenRows;
    // 64 KiB per segment, so any offset stays inside; page 0 is the first
    // 4000 bytes and the only part shown.
    std::array<std::uint8_t, 65536> vram{};
    std::array<std::uint8_t, 65536> unmapped{};  // the segment the adapter does not decode
    int mode = 3;
    // The page-0 cursor is detail::fast_video, beside the page pointer.

    // Ports.
    std::uint8_t mode_ctl = 0x29;  // 3D8h: bit 3 enables video
    std::uint8_t pit_ctl = 0;      // 43h last control byte
    bool pit_low_next = true;      // 42h byte order
    std::uint16_t pit_latch = 0;
    std::uint16_t divisor = 0;   // channel 2 count, 0 counts as 65536
    std::uint8_t port61 = 0x30;  // bits 2-7 are the system's
    // The CRT controller (3D4h/3D5h, 3B4h/3B5h in mode 7): the index, and
    // the registers other than the cursor's, which are the page-0 cursor.
    std::uint8_t crtc_index = 0;
    std::array<std::uint8_t, 32> crtc{};

    // Speaker: the latest port event (divisor and 61h bits, in program
    // microseconds). What it sounded is the host's to keep.
    audio::SpeakerEvent speaker_last{};

    // Clock: the date of the last BIOS tick read, for the midnight flag.
    int last_tick_ymd = -1;
    // What setting the date or time moved the clock from the host's.
    std::int64_t clock_offset_us = 0;

    // Interrupt vectors a program set (null: the machine's own service),
    // and the timer tick its 1Ch handler last ran for.
    std::array<void*, 256> vectors{};
    std::int64_t last_timer_tick = -1;
    bool console_lead = false;  // the last console byte read was an extended key's 0
    bool break_check = false;   // DOS's BREAK setting (21h 33h)

    // DOS.
    std::uint8_t* dta = nullptr;
    std::string con_line;  // a line read from CON by 3Fh and not yet taken

    // The BIOS data area (segment 40h): the keyboard's flags and its
    // buffer of keystrokes live there, where programs read them.
    std::array<std::uint8_t, 65536> bda{};
    int pending_scan = -1;     // console input's second byte of an extended key
    bool host_second = false;  // the host's next key byte ends an extended key

    // The mouse driver (int 33h), in its pixels: 640 x 200, 8 to a cell.
    struct Mouse {
        int x = 0, y = 0, buttons = 0, wheel = 0;
        int hidden = 1;  // the pointer shows at 0
        int presses[3]{}, releases[3]{};
        int press_x[3]{}, press_y[3]{}, release_x[3]{}, release_y[3]{};
        int x_min = 0, x_max = 639, y_min = 0, y_max = 199;
        std::uint16_t screen_mask = 0x77FF, cursor_mask = 0x7700;  // the cell's attribute inverted
    } mouse;
    // Page 0 with the pointer on it, while the pointer shows.
    std::array<std::uint8_t, kCells * 2> with_pointer{};

    bool video_on() const { return mode == 7 || (mode_ctl & 0x08) != 0; }
};

// Inline: every port read and BIOS call goes through it.
extern Machine the_machine;
inline Machine& machine() {
    return the_machine;
}
inline detail::FastVideo& video_cursor() {
    return detail::fast_video;
}
inline bool cursor_hidden() {
    const detail::FastVideo& c = video_cursor();
    return (c.start & 0x20) != 0 || c.row >= kScreenRows || c.col >= kScreenColumns;
}
// Inline: every service asks it first.
extern bool the_host_installed;
inline bool host_installed() {
    return the_host_installed;
}
Host& host();
// Every service starts here, so the first one a program calls installs
// the host (and with it the start mode) before anything is drawn.
inline void ensure_host() {
    if (!host_installed()) host();
}
// Installs a host (and a fresh machine); the previous host is destroyed.
// A null host is refused with std::invalid_argument, the installed one kept.
void install_host(std::unique_ptr<Host> h);
// The host a program gets when it installs none. The machine does not
// define it: the host library the program links does (the terminal host's
// for programs, the headless host's for tests).
std::unique_ptr<Host> make_default_host();

// Machine internals that services share.
void speaker_update();                     // stamp a speaker event when the speaker changed
void console_out(std::uint8_t ch);         // DOS function 06h output
void dos_console_out(std::uint8_t ch);     // 02h, 09h and CON: Tab to the next stop of 8
std::uint32_t bios_ticks(bool* midnight);  // ticks since midnight, midnight flag
void dos_find_first(Regs& r);              // 4Eh
void dos_find_next(Regs& r);               // 4Fh
void dos_find_reset();                     // no searches kept, the default DTA blank
void keyboard_reset(Machine& m);           // an empty key buffer, no shift keys
void bios_keyboard(Regs& r);               // int 16h
void keyboard_flags();                     // 40:17h, 40:18h and 40:96h as the host has them
void bios_mouse(Regs& r);                  // int 33h
void mouse_poll();                         // the host's mouse events into the driver

// The old programs' DOS and memory.
void dos_directory_reset();  // C:\ the current directory
void dos_call(Regs& r);
void dos_line_input(std::uint8_t* buffer);  // 0Ah
void dos_handle_call(Regs& r);              // 3Fh, 40h and 4Ch
// Ctrl-C read by DOS line input, after its ^C: INT 23h, the program's
// handler (and the line starts again) or DOS's, which ends the program
// (status 130, as an interrupted program's).
void dos_break();
// The program's INT 23h handler, called; false when it set none.
bool dos_break_handler();
// The current directory of C: and a DOS path's directory in its terms
// (upper case, no drive, no leading backslash); false when it leaves C:.
std::string dos_current_directory();
bool dos_resolve(const char* path, std::string& dos_dir);
// The host path of a directory in those terms, matching names case-blind.
std::string dos_host_path(const std::string& dos_dir);
void bios_data_reset();  // conventional memory zeroed

// Interrupt vectors. The table at 0000:0000 shows the machine's own
// service of vector n at F000h:FF00h+n.
void vector_table_reset();
void dos_set_vector(Regs& r);  // 25h: AL, the handler in `far` (null or the table's own entry)
void dos_get_vector(Regs& r);  // 35h: the handler in `far`, null for the machine's own
void dos_break_flag(Regs& r);  // 33h 00h and 01h: DOS's BREAK setting in DL
// Where program time passes (key looks and waits): the program's timer
// handler once for each tick since it last ran, and its break handler
// after Ctrl-Break.
void pass_time();
bool handlers_waiting();  // a timer or break handler is set and may be called now
// A console input byte for DOS functions 01h and 08h: Ctrl-C calls the
// program's break handler (INT 23h), when it set one, and is not read.
int dos_console_key();
// The local date and time as the program has set it.
DateTime clock_now();
// Conventional memory at segment:offset (the BIOS data area synced first).
std::uint8_t* low_memory(std::uint16_t segment, std::uint16_t offset);
bool low_memory_address(const void* p, std::uint16_t* segment, std::uint16_t* offset);

}  // namespace pc

// What connects the machine to the world, in three interfaces by concern.
// A host implements all three; a service of the machine reaches only the
// one it needs.
#pragma once
#include <cstdint>
#include <string>

#include "pc/audio/speaker_event.h"

namespace pc {

struct DateTime {
    int year, month, day, hour, minute, second;
    int micros;  // within the second
};

// One change of the mouse: where it is in the driver's pixels (8 to a
// character cell), the buttons held (1 left, 2 right, 4 middle) and the
// wheel's turn since the last event (positive towards the user).
struct MouseEvent {
    int x = 0, y = 0;
    int buttons = 0;
    int wheel = 0;
};

// Time, the keyboard and the mouse. A host shows the screen (screen_picture.h) when
// the program looks for a key, which is when it waits for its user.
class TimeAndInput {
public:
    virtual ~TimeAndInput() = default;
    // Program time in microseconds since the host started.
    virtual std::int64_t now_us() = 0;
    // The local date and time at program time `us`.
    virtual DateTime clock_at(std::int64_t us) = 0;
    // A key byte is waiting. May present the screen, and may sleep (or,
    // headless, let program time pass) a little when none is waiting.
    virtual bool key_waiting() = 0;
    // The next key byte; blocks (presenting first) until there is one.
    virtual int read_key() = 0;
    // The keystroke (scan code << 8 | character, as INT 16h function 10h
    // gives it) of the key whose bytes were read last; 0 where the host
    // cannot tell, and the key table's usual key stands for the bytes.
    virtual std::uint16_t key_word() { return 0; }
    // The shift keys and locks as INT 16h function 12h gives them: AL the
    // flags of 40:17h (Insert's bit 7 aside, which the keyboard keeps), AH
    // which Ctrl and Alt and which locks are held down. 0 where unknown.
    virtual std::uint16_t shift_state() { return 0; }
    // Whether there is a mouse (what INT 33h function 00h reports).
    virtual bool has_mouse() { return false; }
    // The next mouse event, in order; false when none is waiting.
    virtual bool mouse_event(MouseEvent& e) {
        (void)e;
        return false;
    }
    // Blocks (presenting first) until a key byte or a mouse event is
    // waiting: true for a key. A host with no mouse returns true at once,
    // and the key is then read with read_key as ever.
    virtual bool wait_key_or_mouse() { return true; }
};

// The display the adapter drives.
class Display {
public:
    virtual ~Display() = default;
    // The BIOS video mode the display starts in: 3, or 7 for a monochrome one.
    virtual int video_mode() { return 3; }
};

// The devices behind the ports and the DOS and BIOS services.
class Devices {
public:
    virtual ~Devices() = default;
    // A byte DOS console output was given, after the screen shows it; 07h
    // rings the bell.
    virtual void console_byte(std::uint8_t byte) { (void)byte; }
    // A write changed channel 2's count or the speaker bits of port 61h.
    virtual void speaker_event(const audio::SpeakerEvent& e) { (void)e; }
    // One byte to the printer device.
    virtual void printer(std::uint8_t byte) = 0;
    // Whether the program's standard output is the terminal.
    virtual bool stdout_is_console() = 0;
    // Whether the program's standard input is the terminal, and so reads
    // the PC's keyboard; a host that cannot tell follows standard output.
    virtual bool stdin_is_console() { return stdout_is_console(); }
    // A byte of redirected standard output.
    virtual void stdout_byte(std::uint8_t byte) = 0;
    // The directory drive C: stands for.
    virtual std::string drive_c() = 0;
    // C's system(): runs `command` with the terminal handed to it and the
    // screen given back after, returning the status as system() does (-1
    // with errno set when it could not run). Null asks whether there is a
    // command processor: nonzero when there is. A host with none: 0, and
    // -1 with ENOSYS.
    virtual int run_command(const char* command);
};

class Host : public TimeAndInput, public Display, public Devices {};

}  // namespace pc

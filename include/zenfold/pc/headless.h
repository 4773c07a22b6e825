// The headless host: a machine with no terminal, driven by a key script and
// a virtual clock, for tests.
#pragma once
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Exported from the shared library, which hides everything else.
#pragma GCC visibility push(default)

namespace pc {

struct Cell {
    unsigned char ch, attr;
};

// How a screenshot shows what moves: the cursor, and blinking characters
// (shown in frame 0, hidden in frame 1).
struct Shot {
    bool cursor = false;
    int frame = 0;
};

class Headless {
public:
    void key(int ascii);            // queue an ordinary key
    void scan(int scancode);        // queue an extended key: 0, then the scan code
    void text(std::string_view s);  // queue each byte as an ordinary key
    // Queue a whole keystroke as INT 16h function 10h gives it (scan code
    // << 8 | character): console input reads its character, or 0 and the
    // scan code; INT 16h reads it as it is.
    void keystroke(int word);
    // The shift keys and locks from now on, as INT 16h function 12h gives
    // them (AL the flags of 40:17h, AH the keys held down).
    void shift(int state);
    // The mouse, in order with the keys (wait() spaces them too). Buttons:
    // 0 left, 1 right, 2 middle; a wheel step is positive towards the user.
    void mouse_move(int row, int col);
    void press(int row, int col, int button = 0);
    void release(int row, int col, int button = 0);
    void click(int row, int col, int button = 0);  // pressed and let go there
    void wheel(int row, int col, int steps);
    void wait(int ms);  // the next queued key arrives ms of program time after the key before it
    Cell cell(int row, int col) const;
    std::string row_text(int row) const;  // the 80 characters of a row, CP437 shown as UTF-8
    // The rectangle from (top, left) to (bottom, right), corners included,
    // as a reader sees it: CP437 shown as UTF-8, one line a row, lines
    // joined by '\n'. Throws std::out_of_range when it is not on the screen.
    std::string screen_text(int top, int left, int bottom, int right) const;
    std::string dump() const;            // the whole screen as text, for failure messages
    std::pair<int, int> cursor() const;  // row, col as the BIOS reports them
    bool cursor_visible() const;
    void set_mode(int mode);  // 3 or 7; before the library's first look
    void set_time(int year, int month, int day, int hour, int minute, int second,
                  int hundredths = 0);
    void set_drive_c(std::string directory);
    std::string printed() const;                             // every byte sent to the printer
    std::vector<std::pair<long, long>> speaker_log() const;  // (program ms, centi-Hz or 0)
    // From now on the speaker, in program time, to a 16-bit mono WAV file
    // at 48 kHz, until stop_audio(), reset() or the end; throws
    // std::runtime_error when the file cannot be written.
    void record_audio(const std::string& path);
    void stop_audio();  // finishes the file
    // The machine and this host as the first headless() call gives them;
    // the library's own state stays.
    void reset();

    // Program time, the heap, the console and standard output, and the raw
    // machine, for tests that check what the library did underneath:
    int keys_left() const;                       // script keys not yet read
    long now_ms() const;                         // program time since the start
    void fail_allocs(int after, int count = 1);  // heap requests after `after` more succeed
    void set_stdout_console(bool console);       // false: standard output is redirected
    std::string stdout_text() const;             // bytes written to a redirected standard output
    std::string console_text() const;            // bytes written through DOS console output
    int bells() const;                           // BEL characters the console rang
    void fill(unsigned char ch, unsigned char attr);  // paint the whole screen
    void poke(int row, int col, Cell c);
    std::vector<unsigned char> vram() const;  // the 4000 bytes
    unsigned char port(int port) const;       // 3D8h and 61h as last written
    int divisor() const;                      // timer channel 2's count
    int present_count() const;                // frames presented (video on)
    // The screen as a PNG picture, 9x16 pixels a cell; throws
    // std::runtime_error when it cannot be made or written.
    void screenshot(const std::string& path, Shot shot = {}) const;

    // Recordings. A terminal-host run with ZENFOLD_RECORD=<file> writes
    // every answer the host gave the program; replay() makes this host give
    // the same ones, in program time, so that the program shows, prints and
    // sounds the same. Call it on a fresh host, before the program starts;
    // once the recording is used up, the key script and the virtual clock
    // take over. Throws std::runtime_error when the file cannot be read or
    // is not a recording (or lies outside the format's limits); a program that asks what the
    // recording does not hold next throws ReplayMismatch, naming the call. `stop_at_end`: the
    // program's first look for a key after the recording throws
    // ScriptExhausted instead.
    void replay(const std::string& path, bool stop_at_end = false);
    bool replaying() const;  // the recording is not used up yet
    // The screen at each "mark <name>" line of the recording, as text.
    std::vector<std::pair<std::string, std::string>> marks() const;
    // Every screen presented from now on that differs from the one before,
    // as text (screen_text of the whole screen) with its program time.
    struct Frame {
        long long us;
        std::string text;
    };
    void keep_frames(bool on = true);
    std::vector<Frame> frames() const;
    // A golden test: on a fresh host, replays `recording` into `program`
    // until the program returns or the recording ends, and compares the
    // final screen (<stem>.screen in `dir`, stem the recording's name
    // without its extension) and what `what` asks for with the files a
    // first run wrote. Returns what differed, empty when nothing did (or
    // the files were written now); a mismatch of the replay is returned
    // as its message, and so is a file or directory that cannot be made.
    struct Golden {
        bool marks = true;     // <stem>.mark-<name>
        bool printed = false;  // <stem>.printed, the printer's bytes
        bool speaker = false;  // <stem>.speaker, "ms centi-Hz" lines
    };
    std::string golden(const std::string& recording, int (*program)(), const std::string& dir,
                       Golden what);
    std::string golden(const std::string& recording, int (*program)(), const std::string& dir) {
        return golden(recording, program, dir, Golden{});
    }
    // From now on every new screen to an asciicast (version 2) file, drawn
    // as the terminal host draws it, in program time; until stop_cast(),
    // reset() or the end. Throws std::runtime_error when it cannot write.
    void cast(const std::string& path);
    void stop_cast();
};

// The headless host; the first call installs it with a fresh machine
// (blank screen in 07h, cursor (0,0), mode 3), drive C: the current
// directory, and the clock at 2 January 1990, 09:00:00.00.
Headless& headless();

// Thrown when the program waits for a key and the script has none left,
// or polls the keyboard for ten minutes of program time with none left.
struct ScriptExhausted : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Thrown when a replayed program asks for what the recording does not
// hold next: the message names the call, its number and the line.
struct ReplayMismatch : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace pc

#pragma GCC visibility pop

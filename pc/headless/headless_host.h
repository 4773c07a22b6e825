// The headless host's state: the key script, the virtual clock and what
// the program printed or wrote; the Headless calls read and set it.
#pragma once
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "pc/audio/recorder.h"
#include "pc/machine/machine.h"
#include "zenfold/pc/headless.h"

namespace pc {

namespace record {
class Replay;
class CastWriter;
}  // namespace record

class HeadlessHost final : public Host {
public:
    HeadlessHost();
    ~HeadlessHost() override;

    std::int64_t now_us() override {
        if (replay) replayed_now();
        return now;
    }
    DateTime clock_at(std::int64_t us) override;
    bool key_waiting() override;
    int read_key() override;
    void printer(std::uint8_t byte) override { printed += static_cast<char>(byte); }
    bool stdout_is_console() override { return replay ? replayed_console() : stdout_console; }
    // A recording holds no answer of its own for standard input: the keys
    // it holds are what the program read, so it was the console.
    bool stdin_is_console() override { return replay && replaying() ? true : stdout_console; }
    void stdout_byte(std::uint8_t byte) override { stdout_text += static_cast<char>(byte); }
    std::string drive_c() override { return replay ? replayed_drive() : drive; }
    void console_byte(std::uint8_t byte) override {
        console_text += static_cast<char>(byte);
        bells += byte == 7;
    }
    void speaker_event(const audio::SpeakerEvent& e) override;
    std::uint16_t key_word() override { return replay ? replayed_key_word() : last_word; }
    bool has_mouse() override { return replay ? replayed_has_mouse() : true; }
    bool mouse_event(MouseEvent& e) override;
    bool wait_key_or_mouse() override;
    // Queues a mouse event, in order with the keys.
    void push_mouse(const MouseEvent& e);
    std::uint16_t shift_state() override { return replay ? replayed_shift_state() : shift; }
    int run_command(const char* command) override;  // headless_command.cpp

    // Queues a key byte, arriving `pending_wait` after the key before it;
    // `word` is the keystroke it belongs to, 0 when not told.
    void push(int byte, std::uint16_t word = 0);

    struct ScriptKey {
        int byte;
        std::int64_t delay_us;
        std::uint16_t word = 0;
        bool is_mouse = false;  // a mouse event, not a key
        MouseEvent mouse{};
    };
    std::deque<MouseEvent> mouse_events;  // arrived, not yet taken by the driver
    int mouse_buttons = 0;                // held, as the script left them
    std::uint16_t last_word = 0;          // the keystroke of the byte read last
    std::uint16_t shift = 0;              // INT 16h 12h's shift state
    std::deque<ScriptKey> keys;
    std::int64_t pending_wait = 0;
    std::int64_t now = 0;        // program time, microseconds
    std::int64_t last_read = 0;  // when the last key was read
    std::int64_t base_us;        // the wall-clock time at program time 0
    std::string printed, stdout_text, drive;
    // What the tests read back; only this host keeps them, as they grow
    // for the whole run.
    std::string console_text;  // every byte DOS console output was given
    int bells = 0;
    std::vector<std::pair<long, long>> speaker_log;  // (program ms, centi-Hz; 0 silent)
    long sounding = 0;
    bool stdout_console = true;
    int frames = 0;
    std::unique_ptr<audio::Recorder> recorder;  // while record_audio captures

    // A recording playing, and what the tests read of it
    // (headless_replay.cpp).
    std::unique_ptr<record::Replay> replay;
    bool stop_at_replay_end = false;
    bool keeping_frames = false;
    std::vector<Headless::Frame> frames_kept;
    std::vector<std::pair<std::string, std::string>> marks;
    std::unique_ptr<record::CastWriter> cast;
    // Whether the recording still answers; when it is used up it goes, and
    // the key script's delays count from now.
    bool replaying();
    void replayed_now();
    void replayed_clock();
    bool replayed_poll();
    int replayed_read();
    bool replayed_console();
    std::string replayed_drive();
    void replayed_speaker(const audio::SpeakerEvent& e);
    void replayed_look();
    bool replayed_has_mouse();
    bool replayed_mouse(MouseEvent& e);
    bool replayed_wait();
    std::uint16_t replayed_key_word();
    std::uint16_t replayed_shift_state();
    void presented();

private:
    bool ready() const;
    // Mouse events at the front of the script that are due arrive.
    void mouse_arrivals();
    void present();
};

// Microseconds since 1970 of a civil date and time.
std::int64_t civil_us(int y, int mo, int d, int h, int mi, int s, int cs);

// The installed headless host; null when another host (or none) is installed.
HeadlessHost* active_headless_host();

}  // namespace pc

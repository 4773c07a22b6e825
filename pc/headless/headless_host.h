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
#include "pc/machine.h"

namespace pc {

class HeadlessHost final : public Host {
public:
    HeadlessHost();
    ~HeadlessHost() override;

    std::int64_t now_us() override { return now; }
    DateTime clock_at(std::int64_t us) override;
    bool key_waiting() override;
    int read_key() override;
    void printer(std::uint8_t byte) override { printed += static_cast<char>(byte); }
    bool stdout_is_console() override { return stdout_console; }
    void stdout_byte(std::uint8_t byte) override { stdout_text += static_cast<char>(byte); }
    std::string drive_c() override { return drive; }
    void console_byte(std::uint8_t byte) override {
        console_text += static_cast<char>(byte);
        bells += byte == 7;
    }
    void speaker_event(const audio::SpeakerEvent& e) override;

    // Queues a key byte, arriving `pending_wait` after the key before it.
    void push(int byte);

    struct ScriptKey {
        int byte;
        std::int64_t delay_us;
    };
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

private:
    bool ready() const;
    void present();
};

// Microseconds since 1970 of a civil date and time.
std::int64_t civil_us(int y, int mo, int d, int h, int mi, int s, int cs);

// The installed headless host; null when another host (or none) is installed.
HeadlessHost* active_headless_host();

}  // namespace pc

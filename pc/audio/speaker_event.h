// One write that changed what drives the speaker: timer channel 2's count
// or port 61h's gate and data bits, stamped with program time.
#pragma once
#include <cstdint>

namespace pc::audio {

constexpr long kPitHz = 1193180;
constexpr std::uint8_t kGateBit = 0x01;  // 61h bit 0: channel 2 counts
constexpr std::uint8_t kDataBit = 0x02;  // 61h bit 1: the speaker follows channel 2

struct SpeakerEvent {
    std::int64_t us = 0;        // program time of the write
    std::uint16_t divisor = 0;  // channel 2's count from then on; 0 counts as 65536
    std::uint8_t bits = 0;      // 61h bits 0 and 1 from then on

    friend bool operator==(const SpeakerEvent&, const SpeakerEvent&) = default;
};

// The frequency the speaker sounds at after `e`, in centi-Hz; 0 when silent
// (gate or data bit off).
inline long sounding_centi_hz(const SpeakerEvent& e) {
    if (e.bits != (kGateBit | kDataBit)) return 0;
    return kPitHz * 100 / (e.divisor ? e.divisor : 65536);
}

}  // namespace pc::audio

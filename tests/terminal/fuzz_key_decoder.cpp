// Whatever a terminal sends, the key decoder gives well-formed PC keys:
// bytes 0-255, a 0 only ever followed by a scan code a PC key has, and a
// keystroke carried with a byte only where the byte is the keystroke's.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <set>
#include <vector>

#include "pc/machine/key_table.h"
#include "pc/terminal/key_decoder.h"

namespace {

using pc::term::Event;
using pc::term::Named;

constexpr int kNamedCount = static_cast<int>(Named::unknown) + 1;

// The input as events: 0xFF and three bytes is a character beyond ASCII,
// E0h-FEh a key the keypad decoding named, any other byte a character.
class Script : public pc::term::EventSource {
public:
    Script(const std::uint8_t* data, std::size_t size) : p_(data), end_(data + size) {}
    bool next(Event& e, int) override {
        if (p_ == end_) return false;
        const std::uint8_t b = *p_++;
        if (b == 0xFF && end_ - p_ >= 3) {
            e = {Named::none, static_cast<char32_t>((p_[0] << 16 | p_[1] << 8 | p_[2]) % 0x110000)};
            p_ += 3;
        } else if (b >= 0xE0 && b < 0xFF) {
            e = {static_cast<Named>((b - 0xE0) % kNamedCount), 0};
        } else {
            e = {Named::none, b};
        }
        ++events;
        return true;
    }
    std::size_t events = 0;

private:
    const std::uint8_t* p_;
    const std::uint8_t* end_;
};

std::set<int> pc_scan_codes() {
    std::set<int> codes{3};  // Ctrl-@
    for (int n = 0; n < kNamedCount; ++n) codes.insert(pc::term::scan_code(static_cast<Named>(n)));
    for (char32_t c = 0; c < 128; ++c) codes.insert(pc::term::alt_scan_code(c));
    for (const pc::KeyRow& r : pc::key_table()) {
        const std::vector<int> b = pc::console_bytes(r.bios);
        if (b.size() == 2) codes.insert(b[1]);
    }
    codes.erase(0);
    return codes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::set<int> scan_codes = pc_scan_codes();
    Script src(data, size);
    pc::term::KeyDecoder decoder;
    std::deque<int> out;
    decoder.pump(src, 0, out);  // everything is there at once: one pump takes it all
    if (out.size() > 2 * src.events) std::abort();
    using pc::term::KeyDecoder;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const int byte = KeyDecoder::byte_of(out[i]), word = KeyDecoder::word_of(out[i]);
        if (out[i] < 0 || word > 0xFFFF) std::abort();
        if (word && pc::console_bytes(static_cast<std::uint16_t>(word))[0] != byte) std::abort();
        if (byte == 0 && (i + 1 == out.size() || !scan_codes.count(KeyDecoder::byte_of(out[++i]))))
            std::abort();
    }
    return 0;
}

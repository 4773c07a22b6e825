// Key bytes and the BIOS words made of them. The machine gives an ordinary
// key as its character alone, so its scan code comes from the US layout.
#include "dos/key_bytes.h"

#include <deque>

#include "capi/guard.h"
#include "common/module_reset.h"
#include "dos/video_alias.h"
#include "zenfold/pc/console.h"
#include "zenfold/pc/services.h"

namespace zf::dos {
namespace {

std::deque<int> g_unread;
const internal::ModuleReset unread_reset([] { g_unread.clear(); });

// Scan codes of the keys that type the characters 32 to 126, US layout.
constexpr unsigned char kScans[95] = {
    0x39, 0x02, 0x28, 0x04, 0x05, 0x06, 0x08, 0x28, 0x0A, 0x0B, 0x09, 0x0D, 0x33, 0x0C, 0x34, 0x35,
    0x0B, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A, 0x27, 0x27, 0x33, 0x0D, 0x34, 0x35,
    0x03, 0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17, 0x24, 0x25, 0x26, 0x32, 0x31, 0x18,
    0x19, 0x10, 0x13, 0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C, 0x1A, 0x2B, 0x1B, 0x07, 0x0C,
    0x29, 0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17, 0x24, 0x25, 0x26, 0x32, 0x31, 0x18,
    0x19, 0x10, 0x13, 0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C, 0x1A, 0x2B, 0x1B, 0x29};

int scan_of(int ch) {
    switch (ch) {
        case 8:
            return 0x0E;
        case 9:
            return 0x0F;
        case 13:
            return 0x1C;
        case 27:
            return 0x01;
        default:
            break;
    }
    if (ch >= 32 && ch <= 126) return kScans[ch - 32];
    if (ch >= 1 && ch <= 26) return kScans['a' - 32 + ch - 1];  // Ctrl with a letter
    return 0;
}

}  // namespace

int next_key_byte() {
    if (!g_unread.empty()) {
        const int b = g_unread.front();
        g_unread.pop_front();
        return b;
    }
    return capi::guarded([] {
        video_alias_step();
        pc::bios_data_sync(false);  // a buffer the program drained stays drained
        const int b = pc::getch();
        pc::bios_data_keys(pc::kbhit() != 0);
        return b;
    });
}

bool key_byte_waiting() {
    return !g_unread.empty() || capi::guarded([] {
        video_alias_step();
        pc::bios_data_sync(false);
        const bool waiting = pc::kbhit() != 0;
        pc::bios_data_keys(waiting);
        return waiting;
    });
}

void unread_key_bytes(int first, int second) {
    if (second >= 0) g_unread.push_front(second);
    g_unread.push_front(first);
}

bool has_unread_bytes() {
    return !g_unread.empty();
}

int bios_key_word(int first, int second) {
    if (first == 0) return (second & 0xFF) << 8;
    return scan_of(first) << 8 | (first & 0xFF);
}

}  // namespace zf::dos

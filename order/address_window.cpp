/*
 * Draws the name and address form from a table of fields and edits them one at a time, straight
 * into the order record. The key that ends each edit goes through next_field, which picks the next
 * table index, until -1 ends the loop and the window closes.
 */
#include "order/address_window.h"

#include <algorithm>

#include "order/order_record.h"
#include "order/window_failure.h"
#include "zenfold/input.h"
#include "zenfold/screen.h"

namespace order {

namespace {

struct Field {
    const char* label;
    int label_row, label_col;
    int row, col, width;
    char* (*text)(OrderRecord&);
};

// Highest index in kFields, which is sized from it, so a new field needs this raised as well.
constexpr int kLast = 7;

const Field kFields[kLast + 1] = {
    {"Name:", 0, 4, 0, 10, 30, [](OrderRecord& r) { return r.name; }},
    {"Title:", 1, 3, 1, 10, 25, [](OrderRecord& r) { return r.title; }},
    {"Company:", 2, 1, 2, 10, 34, [](OrderRecord& r) { return r.company; }},
    {"Address:", 3, 1, 3, 10, 30, [](OrderRecord& r) { return r.address; }},
    {"City:", 4, 4, 4, 10, 30, [](OrderRecord& r) { return r.city; }},
    {"State:", 5, 3, 5, 10, 2, [](OrderRecord& r) { return r.state; }},
    {"Zip:", 5, 13, 5, 18, 10, [](OrderRecord& r) { return r.zip; }},
    {"Phone:", 6, 3, 6, 10, 14, [](OrderRecord& r) { return r.phone; }},
};

}  // namespace

// The index is clamped, not wrapped: Up on field 0 stays at 0 and Enter on field 7 stays at 7, so
// Esc alone yields -1.
int next_field(int index, int key) {
    switch (key) {
        case 27:
            return -1;
        case 72:  // Up
            return std::max(index - 1, 0);
        case 71:  // Home
        case 73:  // PgUp
            return 0;
        case 79:  // End
        case 81:  // PgDn
            return kLast;
        default:  // Enter, Down and every other exit key
            return std::min(index + 1, kLast);
    }
}

void getaddress() {
    // wopen copies the default colours into a new window, so they are set before this one opens.
    zf::wdefcolor(0x4F, 0x4F);
    zf::fldattr(0x70);
    const int w = open_window(7, 12, 15, 62, 1, "name and address");
    zf::wtitle(w, "\xB4 Name and Address \xC3", 1);
    zf::wmessage(w, "\xB4 ESC when Done \xC3", 0);
    for (const Field& f : kFields) {
        zf::wputat(w, f.label_row, f.label_col, f.label);
        zf::wfield(w, f.row, f.col, f.width);
    }
    for (int i = 0; i >= 0;) {
        const Field& f = kFields[i];
        char* text = f.text(record());
        // The field starts with what it holds and keeps whatever it ends with.
        i = next_field(i, zf::wedit(w, f.row, f.col, f.width, text, text));
    }
    zf::wclose(w);
}

}  // namespace order

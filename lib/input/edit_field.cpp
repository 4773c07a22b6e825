// The editing field (wedit, with insert mode, the cursor keys and Alt-D),
// its exit-key table, and the required string field wgetsr.
#include <algorithm>
#include <cstring>
#include <limits>

#include "common/module_reset.h"
#include "input/field_draw.h"
#include "input/field_look.h"
#include "zenfold/input.h"
#include "zenfold/pc/keys.h"
#include "zenfold/pc/services.h"
#include "zenfold/screen.h"

namespace zf {

namespace {

// Edits one line of text in a window and hands the result back with the key that ended it. wedit
// builds an EditField for a single use; its run loop reads a key and passes it to the extended or
// ordinary handler until one returns a nonzero ending value. The handlers keep the text, its
// length, the edit index and the screen cursor in step. The exit-key table is shared by every
// field, so a change made through fldexit holds for later wedit and wgetsr calls too.
constexpr int kExitKeysMax = 100;

// Scan codes of extended keys that end wedit besides Enter and Esc.
struct ExitKeys {
    // Nine keys are set at the start; the other elements are zero and is_exit_key, which stops at
    // count, does not look at them.
    int key[kExitKeysMax] = {pc::scan::kHome, pc::scan::kUp,   pc::scan::kPgUp,
                             pc::scan::kEnd,  pc::scan::kDown, pc::scan::kPgDn,
                             pc::scan::kAltQ, pc::scan::kAltE, pc::scan::kAltH};
    int count = 9;
};
ExitKeys exit_keys;
const internal::ModuleReset exit_keys_reset([] { exit_keys = ExitKeys{}; });

bool is_exit_key(int scan) {
    return std::find(exit_keys.key, exit_keys.key + exit_keys.count, scan) !=
           exit_keys.key + exit_keys.count;
}

class EditField {
public:
    EditField(int w, int row, int col, int width, const char* deflt)
        : w_(w),
          row_(row),
          col_(col),
          width_(width),
          room_(std::min(width, field::kTextMax)),
          deflt_(deflt) {}

    int run(char* dest) {
        int screen_row, screen_col;
        wgotoxy(w_, row_, col_);
        getxy(&screen_row, &screen_col);
        field::draw_empty(w_, row_, col_, width_);
        show_default();
        for (;;) {
            // A click in the field moves the cursor there, as far as the text goes.
            if (int at; field::mouse_in_field(screen_row, screen_col, room_, &at)) {
                if (at >= 0) move_to(at);
                continue;
            }
            const auto [key, extended] = field::read_key();
            const int ending = extended ? extended_key(key) : ordinary_key(key);
            if (ending) {
                std::memcpy(dest, text_, static_cast<std::size_t>(length_));
                dest[length_] = '\0';
                return ending;
            }
        }
    }

private:
    // The cursor to text cell `at` (or the end of the text), as Left and
    // Right take it.
    void move_to(int at) {
        const int target = std::min(at, length_);
        while (index_ > target) extended_key(pc::scan::kLeft);
        while (index_ < target) extended_key(pc::scan::kRight);
    }

    // Each handler returns the ending value, or 0 to read on.
    int extended_key(int scan) {
        // Any extended key, even one that does nothing, keeps the default for editing: after
        // Right, a typed character changes the default instead of replacing it.
        first_ = false;
        switch (scan) {
            case pc::scan::kAltX:
                // The text is emptied even when Alt-X is not in the table; when it is, dest
                // receives an empty string.
                clear();
                return is_exit_key(pc::scan::kAltX) ? pc::scan::kAltX : 0;
            case pc::scan::kAltD:
                field::draw_empty(w_, row_, col_, width_);
                show_default();
                return 0;
            case pc::scan::kIns:
                insert_ = !insert_;
                if (!insert_)
                    curnormal();
                else if (vmode() == 7)
                    setcursor(5, 13);
                else
                    setcursor(3, 7);
                return 0;
            case pc::scan::kLeft:
                // At the edge of the text the key falls through to the exit table, so a Left added
                // by fldexit ends the field only from the first character. Right and Del do the
                // same at the end.
                if (index_ == 0) break;
                field::cursor_left();
                --index_;
                return 0;
            case pc::scan::kRight:
                if (index_ == length_) break;
                // Writing the same character again is what moves the cursor right.
                field::put_char(static_cast<unsigned char>(text_[index_++]));
                return 0;
            case pc::scan::kDel:
                if (index_ == length_) break;
                remove_at_index();
                return 0;
        }
        return is_exit_key(scan) ? scan : 0;
    }

    int ordinary_key(int key) {
        if (key == pc::key::kEsc) return pc::key::kEsc;
        if (key == pc::key::kEnter) return 1;
        if (key != pc::key::kBackspace && !field::is_print_key(key)) {
            beep();
            return 0;
        }
        // A character or Backspace as the very first key replaces the default.
        if (first_) clear();
        first_ = false;
        if (key == pc::key::kBackspace) {
            // Backspace works only at the end of the text. As the first key it clears the default,
            // finds nothing left to erase and beeps.
            if (length_ > 0 && index_ == length_) {
                field::erase_last(&length_);
                // erase_last has already shortened length_, so the index must follow it.
                --index_;
            } else {
                beep();
            }
        } else if (index_ == length_) {
            if (length_ >= room_) {
                beep();
            } else {
                text_[index_++] = static_cast<char>(key);
                field::put_char(key);
                length_ = index_;
            }
        } else if (insert_) {
            insert_at_index(key);
        } else {
            text_[index_++] = static_cast<char>(key);
            field::put_char(key);
        }
        return 0;
    }

    // Expects the cursor on the first cell, where draw_empty leaves it, and puts it back there
    // after drawing.
    void show_default() {
        length_ = static_cast<int>(std::min(std::strlen(deflt_), std::size_t{field::kTextMax}));
        std::memcpy(text_, deflt_, static_cast<std::size_t>(length_));
        text_[length_] = '\0';
        vputs(text_, field_attr());
        wgotoxy(w_, row_, col_);
        index_ = 0;
    }

    void clear() {
        field::draw_empty(w_, row_, col_, width_);
        length_ = 0;
        index_ = 0;
    }

    void remove_at_index() {
        std::memmove(text_ + index_, text_ + index_ + 1,
                     static_cast<std::size_t>(length_ - index_ - 1));
        --length_;
        for (int i = index_; i < length_; ++i)
            field::put_char(static_cast<unsigned char>(text_[i]));
        vcell(field_char(), field_attr());
        wgotoxy(w_, row_, col_at_index());
    }

    // At the full width the last character falls off the end.
    void insert_at_index(int key) {
        const int kept = length_ < room_ ? length_ : length_ - 1;
        std::memmove(text_ + index_ + 1, text_ + index_, static_cast<std::size_t>(kept - index_));
        text_[index_++] = static_cast<char>(key);
        length_ = kept + 1;
        text_[length_] = '\0';
        wgotoxy(w_, row_, col_);
        vputs(text_, field_attr());
        wgotoxy(w_, row_, col_at_index());
    }

    // Columns past INT_MAX are as far outside the window as INT_MAX itself.
    int col_at_index() const {
        int c = 0;
        return __builtin_add_overflow(col_, index_, &c) ? std::numeric_limits<int>::max() : c;
    }

    const int w_, row_, col_, width_;
    const int room_;  // characters the text may hold
    const char* const deflt_;
    char text_[field::kTextMax + 1] = {};
    int length_ = 0;
    int index_ = 0;
    bool insert_ = false;
    bool first_ = true;
};

}  // namespace

void fldexit(int key) {
    // Zero empties the table, leaving Enter and Esc as the only endings until keys are added.
    if (key == 0) {
        exit_keys.count = 0;
        return;
    }
    // A full table refuses further keys and keeps those it holds.
    if (exit_keys.count < kExitKeysMax) exit_keys.key[exit_keys.count++] = key;
}

int wedit(int w, int row, int col, int width, char* dest, const char* deflt) {
    // dest is written only when the field ends, so a deflt in the same
    // buffer still holds the starting text for Alt-D.
    return EditField(w, row, col, width, deflt).run(dest);
}

void wgetsr(int w, int row, int col, int width, char* dest) {
    for (;;) {
        // The ending value is ignored: Esc on an empty field beeps and starts again, while Esc
        // after typing returns the text.
        wedit(w, row, col, width, dest, "");
        if (dest[0] != '\0') return;
        beep();
    }
}

}  // namespace zf

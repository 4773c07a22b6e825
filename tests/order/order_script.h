// Scripted keys and whole orders for the order program's tests.
#pragma once
#include <zenfold/pc/headless.h>

#include <string>
#include <vector>

namespace order_test {

// Codes above 255 stand for extended keys: kExt + scan code.
inline constexpr int kExt = 0x100;
inline constexpr int Home = kExt + 71, Up = kExt + 72, PgUp = kExt + 73, End = kExt + 79,
                     Down = kExt + 80, PgDn = kExt + 81, AltQ = kExt + 16;
inline constexpr int Enter = 13, Esc = 27;

// Keys and typed texts; a text is a run of ordinary keys.
struct Keys {
    std::vector<int> codes;
    Keys& operator<<(int key) {
        codes.push_back(key);
        return *this;
    }
    Keys& operator<<(const std::string& text) {
        for (unsigned char c : text) codes.push_back(c);
        return *this;
    }
    Keys& operator<<(const Keys& more) {
        codes.insert(codes.end(), more.codes.begin(), more.codes.end());
        return *this;
    }
};

// Queues the keys far enough apart that the error beeps one key may cause
// are over before the next arrives: a key pressed during a beep is taken
// by the beep.
inline void play(const Keys& keys) {
    pc::Headless& h = pc::headless();
    for (int k : keys.codes) {
        h.wait(300);
        if (k >= kExt)
            h.scan(k - kExt);
        else
            h.key(k);
    }
}

// The answers of one whole order, and the keys that give them.
struct Order {
    std::string name = "Nell Farrow", title = "Analyst", company = "Farrow Tool Works",
                address = "12 Kiln Row", city = "Marlow", state = "NY", zip = "10001",
                phone = "(212) 555-0199";
    Keys compiler{{Enter}};  // the first entry
    Keys drive{{Enter}};
    bool survey = false;
    std::vector<std::string> answers{"Answer 1", "Answer 2", "Answer 3", "Answer 4", "Answer 5",
                                     "Answer 6", "Answer 7", "Answer 8", "Answer 9"};
    Keys date{{Enter}};  // confirms the system date
    bool registers = true;
    Keys level{{'2', Enter}};

    // The introduction and the address window, up to the pick lists.
    Keys address_keys() const {
        Keys k;
        k << Enter;  // the introduction
        for (const std::string* f : {&name, &title, &company, &address, &city, &state, &zip})
            k << *f << Enter;
        return k << phone << Esc;
    }

    Keys keys() const {
        Keys k = address_keys();
        k << compiler << drive;
        if (survey) {
            k << 'y';
            for (const std::string& a : answers) k << a << Enter;
        } else {
            k << 'n';
        }
        k << date << (registers ? 'y' : 'n');
        if (registers) k << level;
        k << Enter << Enter;  // the printer prompt and the farewell
        return k;
    }
};

}  // namespace order_test

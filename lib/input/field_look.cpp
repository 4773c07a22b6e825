// The appearance shared by the yes/no queries and the input fields, and the
// last key they read.
#include "input/field_look.h"

#include <cstdint>

#include "common/module_reset.h"
#include "zenfold/input.h"

namespace zf {
namespace {

constexpr std::int16_t kStartAttr = 0x07;
constexpr std::int16_t kStartChar = ' ';

std::int16_t fieldattr = kStartAttr;
std::int16_t fieldchar = kStartChar;
std::int16_t lastkey = 0;

const internal::ModuleReset look_reset([] {
    fieldattr = kStartAttr;
    fieldchar = kStartChar;
    lastkey = 0;
});

}  // namespace

int field_attr() {
    return fieldattr;
}
int field_char() {
    return fieldchar;
}
void set_lastkey(int key) {
    lastkey = static_cast<std::int16_t>(key);
}
int lastkey_value() {
    return lastkey;
}

int fldattr(int attr) {
    if (attr != -1) fieldattr = static_cast<std::int16_t>(attr);
    return fieldattr;
}

int fldchar(int ch) {
    if (ch != -1) fieldchar = static_cast<std::int16_t>(ch);
    return fieldchar;
}

}  // namespace zf

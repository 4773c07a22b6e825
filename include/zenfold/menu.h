// Pop-up menus: up to 8 menus of up to 15 options. The rules of threads,
// failure and ownership are zenfold(7)'s THE CONTRACT.
#pragma once

// Exported from the shared library, which hides everything else.
#pragma GCC visibility push(default)

namespace zf {

// What a menu calls while it waits for a key: a clock, say.
using IdleFunction = void (*)();

// Sets the text, border and highlight attributes of menus to come.
void pmcolor(int text, int border, int highlight);
// Called once before each key a menu reads; null removes it.
void pmidle(IdleFunction function);
// Opens a menu, copying its options: its number. A null or empty title shows
// none. -1, with nothing drawn and no slot taken, when all 8 menus exist,
// count is not 1 to 15, an option text or the window cannot be had.
int pmopen(int top, int left, const char* title, int count, const char* const* options, int border)
    __attribute__((nonnull(5)));
// The chosen option, or -1 for Esc; -1 at once for a menu that is not open
// or has no option that can be chosen.
int pmrun(int menu);
// Closes a menu, putting back what it covered; does nothing for a menu that
// is not open.
void pmclose(int menu);

}  // namespace zf

#pragma GCC visibility pop

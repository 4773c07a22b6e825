// The demonstration's frame: the windows that stay open for the whole run,
// the help texts, the waits, and the screens the main menu starts.
#pragma once

namespace demo {

// The bottom help window, the corner clock window (replaced by the windows
// tour), the main menu, and the cursor position kept at start.
extern int helpwin;
extern int clockwin;
extern int mainmenu;
extern int savedcursor;

// The clock window's attribute and rectangle, shared by start-up and the
// tour, which opens a new one.
constexpr int kClockAttr = 0x20;
constexpr int kClockTop = 1, kClockLeft = 61, kClockBottom = 4, kClockRight = 78;
constexpr int kClockBorder = 1;

// Help sets: the main menu, a screen that waits for Enter, a timed show.
enum HelpSet { kHelpMenu = 0, kHelpEnter = 1, kHelpTimed = 2 };

constexpr int kEnter = 13;

void showclock();
// The same while the main menu waits: a mouse press ends it too.
void menuclock();
void waitenter();
void waitclock();
void showhelp(int set);
[[noreturn]] void demoexit();

void demogeneral();
void demowindows();
void demosound();
void demomenus();
void demodir();
void demoinput();
void demoother();
void demoabout();

}  // namespace demo

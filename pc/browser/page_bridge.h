// The calls between the browser host and its page (web/page.js),
// which keeps the JavaScript side of each under Module.zenfold.
#pragma once
#include <cstdint>
#include <string>

#include "pc/machine/screen_picture.h"

namespace pc::web {

// Milliseconds of the page's monotonic clock.
double page_now_ms();
// Whether the page asks for the monochrome display (it may change while a
// program runs).
bool page_wants_mono();
// The screen to draw: the page keeps a copy and draws from it, blinking
// included, until the next one. A picture the same as the last one shown
// is not sent again; false then.
bool page_show(const ScreenPicture& p);
// The next key byte the page queued, or -1.
int page_take_key();
// The next mouse event the page queued: x, y (8 to a cell), buttons, wheel.
bool page_take_mouse(int out[4]);
// Waits until a key (or a mouse event) is queued or `ms` pass; the page's
// events run meanwhile.
void page_wait_for_key(int ms);
// Lets the page draw and run its events, keys waiting or not.
void page_yield();
// The console's bell (07h).
void page_bell();
// The speaker from now on: a frequency in centi-Hz, 0 silent.
void page_speaker(long centi_hz);
// Every byte printed so far, and the pages they make as UTF-8 text: 66
// lines of 80 columns each, pages joined by a form feed.
void page_printed(const std::string& raw, const std::string& pages);

}  // namespace pc::web

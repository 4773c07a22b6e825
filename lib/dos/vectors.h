// The interrupt vectors for the register calls: a program's handler on a
// vector, set and read with the segment and offset INT 21h 25h and 35h
// carry, and the machine's own service behind a vector.
#pragma once

namespace zf::dos {

// The handler on `number`, or null for the machine's own service.
void* program_handler(int number);
// A handler set on `number`: null, or the one getvect gave for the
// machine's own service, restores that service.
void set_vector(int number, void* handler);
// The handler on `number` as getvect gives it, with its segment and offset.
void* get_vector(int number, unsigned* segment, unsigned* offset);
// Calls a program's handler for the program's own interrupt call, with the
// pseudo-registers as given; they come back as the handler left them.
void call_program_handler(void* handler);
// The machine's own service of `number`, with the pseudo-registers (INT
// 23h's ends the program, as DOS's does).
void own_service(int number);
// The machine's service of `number` with the pseudo-registers, past any
// handler the program set.
void own_interrupt(int number);

}  // namespace zf::dos

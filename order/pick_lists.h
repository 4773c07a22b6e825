// The compiler and disk drive pick lists.
#pragma once

namespace order {

extern const char* const compilers[6];
extern const char* const drives[4];

void asksystem();

}  // namespace order

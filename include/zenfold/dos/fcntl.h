/* The system's <fcntl.h> and the DOS mode flags. */
#if defined(__GNUC__)
#pragma GCC system_header
#endif
#include_next <fcntl.h>
#ifndef O_TEXT
#define O_TEXT 0x40000000
#define O_BINARY 0x20000000
#endif

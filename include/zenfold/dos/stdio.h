/* The system's <stdio.h>, with printf, vprintf, puts and putchar going
 * through DOS console output while standard output is the terminal (at
 * the cursor, unbuffered, LF as CR LF), as under DOS; redirected, they
 * write the stream. Other output to stdout (fprintf, fputs) goes past the
 * console. */
#if defined(__GNUC__)
#pragma GCC system_header
#endif
#include_next <stdio.h>
#ifndef ZENFOLD_DOS_STDIO_H
#define ZENFOLD_DOS_STDIO_H
#include <stdarg.h>

#include "zfdos_common.h"

ZFDOS_BEGIN
ZFDOS_API int zfdos_printf(const char* format, ...) ZFDOS_PRINTF_LIKE(1, 2);
ZFDOS_API int zfdos_vprintf(const char* format, va_list args) ZFDOS_PRINTF_LIKE(1, 0);
ZFDOS_API int zfdos_puts(const char* s);
ZFDOS_API int zfdos_putchar(int ch);
ZFDOS_END

#ifndef ZFDOS_NO_BARE_NAMES
#define printf zfdos_printf
#define vprintf zfdos_vprintf
#define puts zfdos_puts
#define putchar zfdos_putchar
#endif
#endif

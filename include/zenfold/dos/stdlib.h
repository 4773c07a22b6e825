/* The system's <stdlib.h> and the old compiler's extras: number-to-text
 * conversions, 32-bit rotations, random(n) and randomize(), and system()
 * giving the command the real terminal and the screen back after. In C,
 * also its max and min macros. */
#if defined(__GNUC__)
#pragma GCC system_header
#endif
#include_next <stdlib.h>
#ifndef ZENFOLD_DOS_STDLIB_H
#define ZENFOLD_DOS_STDLIB_H
#include "zfdos_common.h"

ZFDOS_BEGIN
ZFDOS_API char* zfdos_itoa(int value, char* buffer, int radix);
ZFDOS_API char* zfdos_ltoa(long value, char* buffer, int radix);
ZFDOS_API char* zfdos_ultoa(unsigned long value, char* buffer, int radix);
ZFDOS_API unsigned long zfdos_lrotl(unsigned long value, int count);
ZFDOS_API unsigned long zfdos_lrotr(unsigned long value, int count);
ZFDOS_API unsigned zfdos_rotl(unsigned value, int count);
ZFDOS_API unsigned zfdos_rotr(unsigned value, int count);
ZFDOS_API int zfdos_random(int num);
ZFDOS_API void zfdos_randomize(void);
ZFDOS_API int zfdos_system(const char* command);
ZFDOS_END

#ifndef ZFDOS_NO_BARE_NAMES
#define itoa zfdos_itoa
#define ltoa zfdos_ltoa
#define ultoa zfdos_ultoa
#define _lrotl zfdos_lrotl
#define _lrotr zfdos_lrotr
#define _rotl zfdos_rotl
#define _rotr zfdos_rotr
#define random zfdos_random
#define randomize zfdos_randomize
#define system zfdos_system
#endif
#if !defined(__cplusplus)
#ifndef max
#define max(a, b) (((a) > (b)) ? (a) : (b))
#endif
#ifndef min
#define min(a, b) (((a) < (b)) ? (a) : (b))
#endif
#endif
#endif

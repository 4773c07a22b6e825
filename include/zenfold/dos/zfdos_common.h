/* What every header of the old-compiler layer shares: the 16-bit pointer
 * qualifiers defined away, C linkage and the export of its routines, and
 * the check that a name the library also uses is not taken silently.
 *
 * Seven names mean one thing to the old compiler's routines and another to
 * the library's compat.h: gotoxy, delay, sound, getdate, gettime, getch
 * and kbhit (the last two alike but for ungetch). A
 * program including both says which it means, before any include:
 *   #define ZF_DOS_NAMES      the old compiler's (the library's as zf_NAME),
 *   #define ZF_LIBRARY_NAMES  the library's (the old compiler's as zfdos_NAME). */
#ifndef ZENFOLD_DOS_COMMON_H
#define ZENFOLD_DOS_COMMON_H
#if defined(__GNUC__)
#pragma GCC system_header
#endif

#define ZENFOLD_DOS_HEADERS 1

#ifndef far
#define far
#endif
#ifndef near
#define near
#endif
#ifndef huge
#define huge
#endif
#define _far
#define _near
#define _huge
#define __far
#define __near
#define __huge
/* An interrupt handler is a plain function, called by the machine. */
#ifndef interrupt
#define interrupt
#endif
#ifndef _interrupt
#define _interrupt
#endif
#define cdecl
#define _cdecl
#define pascal
#define _pascal

#if defined(ZENFOLD_COMPAT_H) && !defined(ZF_DOS_NAMES) && !defined(ZF_LIBRARY_NAMES)
#error \
    "compat.h and the DOS headers both name gotoxy, delay, sound, getdate, gettime, getch and kbhit: #define ZF_DOS_NAMES (old compiler's meaning) or ZF_LIBRARY_NAMES (the library's) before the includes"
#endif
#if defined(ZF_DOS_NAMES) && defined(ZF_LIBRARY_NAMES)
#error "ZF_DOS_NAMES and ZF_LIBRARY_NAMES exclude each other: define one"
#endif

#if defined(__GNUC__)
#define ZFDOS_PRINTF_LIKE(f, a) __attribute__((__format__(__printf__, f, a)))
#define ZFDOS_SCANF_LIKE(f, a) __attribute__((__format__(__scanf__, f, a)))
#define ZFDOS_API __attribute__((visibility("default")))
#else
#define ZFDOS_PRINTF_LIKE(f, a)
#define ZFDOS_SCANF_LIKE(f, a)
#define ZFDOS_API
#endif

#ifdef __cplusplus
#define ZFDOS_BEGIN extern "C" {
#define ZFDOS_END }
#else
#define ZFDOS_BEGIN
#define ZFDOS_END
#endif

ZFDOS_BEGIN
/* A pointer into the machine's memory: B800h and B000h are the video
 * memory, 0040h (and 0000h:0400h on) the BIOS data area. */
ZFDOS_API void* zfdos_mk_fp(unsigned segment, unsigned offset);
ZFDOS_API unsigned zfdos_fp_seg(const volatile void* p);
ZFDOS_API unsigned zfdos_fp_off(const volatile void* p);
ZFDOS_API void zfdos_delay(unsigned milliseconds);
ZFDOS_API void zfdos_sound(unsigned hertz);
ZFDOS_API void zfdos_nosound(void);
/* Maps the video segments at 0xB8000000 and 0xB0000000 where those
 * addresses are free; non-zero when B800h is there. */
ZFDOS_API int zfdos_video_alias(void);
ZFDOS_END

#if defined(__GNUC__) && !defined(ZFDOS_NO_VIDEO_ALIAS)
/* At the start of a program that includes these headers, so that a far
 * pointer made from a number works from its first line. */
__attribute__((constructor, used)) static void zfdos_start(void) {
    zfdos_video_alias();
}
#endif

#endif

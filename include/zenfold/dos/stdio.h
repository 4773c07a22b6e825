/* The system's <stdio.h>, with standard input and output the DOS console
 * while they are the terminal, as under DOS: printf, puts, putchar and the
 * stream calls given stdout write at the cursor, unbuffered, LF as CR LF;
 * getchar, gets, fgets, scanf and the stream calls given stdin read a line
 * typed with DOS's editing and echo, from the keys getch reads.
 * fflush(stdin) drops what was typed and not read. Redirected, they are
 * the streams'. stdprn is the printer. gets keeps no more of a line than
 * the array holds where the compiler can see it, otherwise 127
 * characters. fopen, freopen, remove and rename take DOS paths on drive
 * C: (any case, relative to its current directory); tmpnam gives TMPn.$$$
 * there. */
#if defined(__GNUC__)
#pragma GCC system_header
#endif
#include_next <stdio.h>
#ifndef ZENFOLD_DOS_STDIO_H
#define ZENFOLD_DOS_STDIO_H
#include <stdarg.h>
#include <stddef.h>

#include "zfdos_common.h"

ZFDOS_BEGIN
ZFDOS_API int zfdos_printf(const char* format, ...) ZFDOS_PRINTF_LIKE(1, 2);
ZFDOS_API int zfdos_vprintf(const char* format, va_list args) ZFDOS_PRINTF_LIKE(1, 0);
ZFDOS_API int zfdos_fprintf(FILE* f, const char* format, ...) ZFDOS_PRINTF_LIKE(2, 3);
ZFDOS_API int zfdos_vfprintf(FILE* f, const char* format, va_list args)
    ZFDOS_PRINTF_LIKE(2, 0);
ZFDOS_API int zfdos_puts(const char* s);
ZFDOS_API int zfdos_putchar(int ch);
ZFDOS_API int zfdos_fputs(const char* s, FILE* f);
ZFDOS_API int zfdos_fputc(int ch, FILE* f);
ZFDOS_API size_t zfdos_fwrite(const void* p, size_t size, size_t count, FILE* f);
ZFDOS_API int zfdos_getchar(void);
ZFDOS_API int zfdos_fgetc(FILE* f);
ZFDOS_API int zfdos_ungetc(int ch, FILE* f);
/* `size`: the array's, or (size_t)-1 where unknown. */
ZFDOS_API char* zfdos_gets(char* s, size_t size);
ZFDOS_API char* zfdos_fgets(char* s, int size, FILE* f);
ZFDOS_API int zfdos_scanf(const char* format, ...) ZFDOS_SCANF_LIKE(1, 2);
ZFDOS_API int zfdos_vscanf(const char* format, va_list args) ZFDOS_SCANF_LIKE(1, 0);
ZFDOS_API int zfdos_fscanf(FILE* f, const char* format, ...) ZFDOS_SCANF_LIKE(2, 3);
ZFDOS_API int zfdos_vfscanf(FILE* f, const char* format, va_list args) ZFDOS_SCANF_LIKE(2, 0);
ZFDOS_API int zfdos_fflush(FILE* f);
/* On the keyboard: true once a read met Ctrl-Z's end, until clearerr. */
ZFDOS_API int zfdos_feof(FILE* f);
ZFDOS_API void zfdos_clearerr(FILE* f);
ZFDOS_API FILE* zfdos_fopen(const char* path, const char* mode);
ZFDOS_API FILE* zfdos_freopen(const char* path, const char* mode, FILE* f);
ZFDOS_API int zfdos_remove(const char* path);
ZFDOS_API int zfdos_rename(const char* from, const char* to);
ZFDOS_API char* zfdos_tmpnam(char* s);
/* The printer as a stream, unbuffered: its bytes go where biosprint's go. */
ZFDOS_API FILE* zfdos_stdprn(void);
ZFDOS_END

#ifndef ZFDOS_NO_BARE_NAMES
#undef printf
#undef vprintf
#undef fprintf
#undef vfprintf
#undef puts
#undef putchar
#undef fputs
#undef fputc
#undef putc
#undef fwrite
#undef getchar
#undef fgetc
#undef getc
#undef ungetc
#undef gets
#undef fgets
#undef scanf
#undef vscanf
#undef fscanf
#undef vfscanf
#undef fflush
#define printf zfdos_printf
#define vprintf zfdos_vprintf
#define fprintf zfdos_fprintf
#define vfprintf zfdos_vfprintf
#define puts zfdos_puts
#define putchar zfdos_putchar
#define fputs zfdos_fputs
#define fputc zfdos_fputc
#define putc zfdos_fputc
#define fwrite zfdos_fwrite
#define getchar zfdos_getchar
#define fgetc zfdos_fgetc
#define getc zfdos_fgetc
#define ungetc zfdos_ungetc
#if defined(__GNUC__)
#define gets(s) zfdos_gets((s), __builtin_object_size((s), 1))
#else
#define gets(s) zfdos_gets((s), (size_t)-1)
#endif
#define fgets zfdos_fgets
#define scanf zfdos_scanf
#define vscanf zfdos_vscanf
#define fscanf zfdos_fscanf
#define vfscanf zfdos_vfscanf
#define fflush zfdos_fflush
#undef feof
#undef clearerr
#define feof zfdos_feof
#define clearerr zfdos_clearerr
#undef fopen
#undef freopen
#undef remove
#undef rename
#undef tmpnam
#define fopen zfdos_fopen
#define freopen zfdos_freopen
#define remove zfdos_remove
#define rename zfdos_rename
#define tmpnam zfdos_tmpnam
#define stdprn (zfdos_stdprn())
#endif
#endif

/* The old compiler's DOS routines over the emulated PC: software
 * interrupts with registers, far pointers into the machine's memory,
 * ports, the speaker, the clock and the calendar.
 *
 * Registers are 16 bits wide whatever the width of int, laid out as the
 * most used compiler of the time had them (x for words, h for bytes). */
#ifndef ZENFOLD_DOS_DOS_H
#define ZENFOLD_DOS_DOS_H
#if defined(__GNUC__)
#pragma GCC system_header
#endif
#include <time.h>

#include "zfdos_common.h"

struct WORDREGS {
    unsigned short ax, bx, cx, dx, si, di, cflag, flags;
};
struct BYTEREGS {
    unsigned char al, ah, bl, bh, cl, ch, dl, dh;
};
union REGS {
    struct WORDREGS x;
    struct BYTEREGS h;
};
struct SREGS {
    unsigned short es, cs, ss, ds;
};
struct REGPACK {
    unsigned short r_ax, r_bx, r_cx, r_dx, r_bp, r_si, r_di, r_ds, r_es, r_flags;
};

struct date {
    int da_year;
    char da_day;
    char da_mon;
};
struct time {
    unsigned char ti_min, ti_hour, ti_hund, ti_sec;
};
struct dosdate_t {
    unsigned char day, month;
    unsigned short year;
    unsigned char dayofweek;
};
struct dostime_t {
    unsigned char hour, minute, second, hsecond;
};

/* Free space, in clusters of df_sclus sectors of df_bsec bytes. */
struct dfree {
    unsigned df_avail, df_total, df_bsec, df_sclus;
};
struct diskfree_t {
    unsigned total_clusters, avail_clusters, sectors_per_cluster, bytes_per_sector;
};

/* A find block: the first 21 bytes keep the search going. */
struct find_t {
    char reserved[21];
    char attrib;
    unsigned short wr_time, wr_date;
    long size;
    char name[13];
};
#define _A_NORMAL 0x00
#define _A_RDONLY 0x01
#define _A_HIDDEN 0x02
#define _A_SYSTEM 0x04
#define _A_VOLID 0x08
#define _A_SUBDIR 0x10
#define _A_ARCH 0x20
#define FA_RDONLY 0x01
#define FA_HIDDEN 0x02
#define FA_SYSTEM 0x04
#define FA_LABEL 0x08
#define FA_DIREC 0x10
#define FA_ARCH 0x20

ZFDOS_BEGIN
ZFDOS_API int zfdos_int86(int number, union REGS* in, union REGS* out);
ZFDOS_API int zfdos_int86x(int number, union REGS* in, union REGS* out, struct SREGS* segs);
ZFDOS_API int zfdos_intdos(union REGS* in, union REGS* out);
ZFDOS_API int zfdos_intdosx(union REGS* in, union REGS* out, struct SREGS* segs);
ZFDOS_API void zfdos_intr(int number, struct REGPACK* regs);
ZFDOS_API void zfdos_segread(struct SREGS* segs);

ZFDOS_API int zfdos_peek(unsigned segment, unsigned offset);
ZFDOS_API char zfdos_peekb(unsigned segment, unsigned offset);
ZFDOS_API void zfdos_poke(unsigned segment, unsigned offset, int value);
ZFDOS_API void zfdos_pokeb(unsigned segment, unsigned offset, char value);

ZFDOS_API int zfdos_inp(unsigned port);
ZFDOS_API int zfdos_outp(unsigned port, int value);
ZFDOS_API unsigned zfdos_inpw(unsigned port);
ZFDOS_API unsigned zfdos_outpw(unsigned port, unsigned value);

ZFDOS_API void zfdos_disable(void);
ZFDOS_API void zfdos_enable(void);

ZFDOS_API void zfdos_getdate(struct date* d);
ZFDOS_API void zfdos_gettime(struct time* t);
ZFDOS_API void zfdos_dos_getdate(struct dosdate_t* d);
ZFDOS_API void zfdos_dos_gettime(struct dostime_t* t);
/* The machine's clock only, never the host's; a date or time that does
 * not exist changes nothing (the _dos_ forms return EINVAL for it). */
ZFDOS_API void zfdos_setdate(struct date* d);
ZFDOS_API void zfdos_settime(struct time* t);
ZFDOS_API unsigned zfdos_dos_setdate(struct dosdate_t* d);
ZFDOS_API unsigned zfdos_dos_settime(struct dostime_t* t);
/* Local time, as seconds since 1970, and back. */
ZFDOS_API long zfdos_dostounix(struct date* d, struct time* t);
ZFDOS_API void zfdos_unixtodos(long seconds, struct date* d, struct time* t);

/* Interrupt vectors: a handler is `void interrupt handler(void)`, called
 * where program time passes (1Ch, 1Bh, 23h) or by the program's own
 * interrupt calls; getvect gives the machine's own service as a handler
 * to chain to. */
ZFDOS_API void (*zfdos_getvect(int number))(void);
ZFDOS_API void zfdos_setvect(int number, void (*handler)(void));
ZFDOS_API void (*zfdos_dos_getvect(unsigned number))(void);
ZFDOS_API void zfdos_dos_setvect(unsigned number, void (*handler)(void));
/* Calls the handler a handler replaced, as its last step. */
ZFDOS_API void zfdos_chain_intr(void (*handler)(void));
/* Ctrl-C and Ctrl-Break call `handler`, which returns 0 to end the program
 * or another value to go on; null puts DOS's own back. */
ZFDOS_API void zfdos_ctrlbrk(int (*handler)(void));
/* DOS's BREAK setting (INT 21h 33h): 1 on, 0 off. */
ZFDOS_API int zfdos_getcbrk(void);
ZFDOS_API int zfdos_setcbrk(int value);

ZFDOS_API unsigned zfdos_dos_findfirst(const char* path, unsigned attrib, struct find_t* block);
ZFDOS_API unsigned zfdos_dos_findnext(struct find_t* block);
ZFDOS_API void zfdos_dos_getdrive(unsigned* drive);
ZFDOS_API void zfdos_dos_setdrive(unsigned drive, unsigned* drives);
/* Drive 0 (the current) or 3 (C:); another sets df_sclus to 0xFFFF, or
 * returns 15 (invalid drive). */
ZFDOS_API void zfdos_getdfree(unsigned char drive, struct dfree* d);
ZFDOS_API unsigned zfdos_dos_getdiskfree(unsigned drive, struct diskfree_t* d);

/* The pseudo-registers and the interrupt that takes them. */
extern ZFDOS_API union REGS zfdos_regs;
extern ZFDOS_API struct SREGS zfdos_sregs;
ZFDOS_API void zfdos_geninterrupt(int number);
ZFDOS_END

#ifndef ZFDOS_NO_BARE_NAMES
#define FP_SEG(p) zfdos_fp_seg(p)
#define FP_OFF(p) zfdos_fp_off(p)
#define MK_FP(seg, off) zfdos_mk_fp((unsigned)(seg), (unsigned)(off))
#define int86 zfdos_int86
#define int86x zfdos_int86x
#define intdos zfdos_intdos
#define intdosx zfdos_intdosx
#define intr zfdos_intr
#define segread zfdos_segread
#define peek zfdos_peek
#define peekb zfdos_peekb
#define poke zfdos_poke
#define pokeb zfdos_pokeb
#define inp zfdos_inp
#define outp zfdos_outp
#define inpw zfdos_inpw
#define outpw zfdos_outpw
#define inportb(port) ((unsigned char)zfdos_inp(port))
#define outportb(port, value) ((void)zfdos_outp((port), (unsigned char)(value)))
#define inport(port) ((int)(short)zfdos_inpw(port))
#define outport(port, value) ((void)zfdos_outpw((port), (unsigned)(value)))
#define disable zfdos_disable
#define enable zfdos_enable
#define _disable zfdos_disable
#define _enable zfdos_enable
#define nosound zfdos_nosound
#ifndef ZF_LIBRARY_NAMES
#define delay zfdos_delay
#define sound zfdos_sound
#define getdate zfdos_getdate
#define gettime zfdos_gettime
#endif
#define _dos_getdate zfdos_dos_getdate
#define _dos_gettime zfdos_dos_gettime
#define setdate zfdos_setdate
#define settime zfdos_settime
#define _dos_setdate zfdos_dos_setdate
#define _dos_settime zfdos_dos_settime
#define dostounix zfdos_dostounix
#define unixtodos zfdos_unixtodos
#define getvect zfdos_getvect
#define setvect zfdos_setvect
#define _dos_getvect zfdos_dos_getvect
#define _dos_setvect zfdos_dos_setvect
#define _chain_intr zfdos_chain_intr
#define ctrlbrk zfdos_ctrlbrk
#define getcbrk zfdos_getcbrk
#define setcbrk zfdos_setcbrk
#define _dos_findfirst zfdos_dos_findfirst
#define _dos_findnext zfdos_dos_findnext
#define _dos_getdrive zfdos_dos_getdrive
#define _dos_setdrive zfdos_dos_setdrive
#define getdfree zfdos_getdfree
#define _dos_getdiskfree zfdos_dos_getdiskfree
#define geninterrupt zfdos_geninterrupt

#define _AX zfdos_regs.x.ax
#define _BX zfdos_regs.x.bx
#define _CX zfdos_regs.x.cx
#define _DX zfdos_regs.x.dx
#define _SI zfdos_regs.x.si
#define _DI zfdos_regs.x.di
#define _FLAGS zfdos_regs.x.flags
#define _AL zfdos_regs.h.al
#define _AH zfdos_regs.h.ah
#define _BL zfdos_regs.h.bl
#define _BH zfdos_regs.h.bh
#define _CL zfdos_regs.h.cl
#define _CH zfdos_regs.h.ch
#define _DL zfdos_regs.h.dl
#define _DH zfdos_regs.h.dh
#define _ES zfdos_sregs.es
#define _DS zfdos_sregs.ds
#endif

/* The other compiler's DOS handle calls: 0 or a DOS error code; every
 * file binary. The access mode is O_RDONLY, O_WRONLY or O_RDWR. */
ZFDOS_BEGIN
ZFDOS_API unsigned zfdos_dos_open(const char* path, unsigned mode, int* handle);
ZFDOS_API unsigned zfdos_dos_creat(const char* path, unsigned attrib, int* handle);
ZFDOS_API unsigned zfdos_dos_creatnew(const char* path, unsigned attrib, int* handle);
ZFDOS_API unsigned zfdos_dos_read(int handle, void* buffer, unsigned count, unsigned* done);
ZFDOS_API unsigned zfdos_dos_write(int handle, const void* buffer, unsigned count, unsigned* done);
ZFDOS_API unsigned zfdos_dos_close(int handle);
ZFDOS_END
#ifndef ZFDOS_NO_BARE_NAMES
#define _dos_open zfdos_dos_open
#define _dos_creat zfdos_dos_creat
#define _dos_creatnew zfdos_dos_creatnew
#define _dos_read zfdos_dos_read
#define _dos_write zfdos_dos_write
#define _dos_close zfdos_dos_close
#endif

/* sleep(seconds): a wait, as delay's, that shows the screen. Declared as
 * <unistd.h> declares sleep, so that a program may include that after. */
ZFDOS_BEGIN
#ifdef __cplusplus
ZFDOS_API unsigned zfdos_sleep(unsigned seconds) noexcept;
#else
ZFDOS_API unsigned zfdos_sleep(unsigned seconds);
#endif
ZFDOS_END
#ifndef ZFDOS_NO_BARE_NAMES
#define sleep zfdos_sleep
#endif

#endif

/* The old compilers' BIOS routines: keyboard, printer, time of day, the
 * equipment and the memory. */
#ifndef ZENFOLD_DOS_BIOS_H
#define ZENFOLD_DOS_BIOS_H
#if defined(__GNUC__)
#pragma GCC system_header
#endif
#include "zfdos_common.h"

#define _KEYBRD_READ 0
#define _KEYBRD_READY 1
#define _KEYBRD_SHIFTSTATUS 2
#define _NKEYBRD_READ 0x10
#define _NKEYBRD_READY 0x11
#define _NKEYBRD_SHIFTSTATUS 0x12
#define _PRINTER_WRITE 0
#define _PRINTER_INIT 1
#define _PRINTER_STATUS 2
#define _TIME_GETCLOCK 0
#define _TIME_SETCLOCK 1

ZFDOS_BEGIN
ZFDOS_API int zfdos_bioskey(int cmd);
ZFDOS_API unsigned zfdos_bios_keybrd(unsigned cmd);
ZFDOS_API int zfdos_biosprint(int cmd, int byte, int port);
ZFDOS_API unsigned zfdos_bios_printer(unsigned cmd, unsigned port, unsigned byte);
ZFDOS_API long zfdos_biostime(int cmd, long newtime);
ZFDOS_API unsigned zfdos_bios_timeofday(unsigned cmd, long* ticks);
/* The equipment word (INT 11h) and the KiB of memory (INT 12h). */
ZFDOS_API int zfdos_biosequip(void);
ZFDOS_API unsigned zfdos_bios_equiplist(void);
ZFDOS_API int zfdos_biosmemory(void);
ZFDOS_API unsigned zfdos_bios_memsize(void);
ZFDOS_END

#ifndef ZFDOS_NO_BARE_NAMES
#define bioskey zfdos_bioskey
#define _bios_keybrd zfdos_bios_keybrd
#define biosprint zfdos_biosprint
#define _bios_printer zfdos_bios_printer
#define biostime zfdos_biostime
#define _bios_timeofday zfdos_bios_timeofday
#define biosequip zfdos_biosequip
#define _bios_equiplist zfdos_bios_equiplist
#define biosmemory zfdos_biosmemory
#define _bios_memsize zfdos_bios_memsize
#endif

#endif

/* Bare names for the Zenfold routines, for programs written against the
 * library's original calls (wopen, wputs, popup, ...): each bare name is a
 * macro for its zf_ routine in <zenfold/c.h>. Opt-in: nothing else includes
 * this header.
 *
 * Include it after every system header. The macros rename whatever comes
 * after them, so a header read later that declares one of these names
 * declares the zf_ routine again and the compiler stops on the clash.
 *
 * Eleven names are also taken by the C library or by curses (glibc 2.36
 * and ncurses 6.4 here):
 *   C library and POSIX: wprintf and vwprintf (<wchar.h>, wide-character
 *     output), getdate (<time.h>, POSIX date parsing);
 *   curses: beep, getch, hline, vline, whline, wvline, wborder, wmove.
 * A program that needs the system's meaning of a group defines, before
 * including this header,
 *   ZF_COMPAT_NO_LIBC_NAMES    to leave out wprintf, vwprintf and getdate,
 *   ZF_COMPAT_NO_CURSES_NAMES  to leave out the eight curses names,
 * and calls those routines by their zf_ names. delay and timer are
 * declared by neither here, so they are always defined.
 *
 * gotoxy, delay, sound, getdate, gettime, getch and kbhit also name the old
 * compiler's routines of <zenfold/dos/...>. A program including both says which
 * meaning the bare names have, before any include:
 *   ZF_DOS_NAMES      the old compiler's; the library's are zf_NAME,
 *   ZF_LIBRARY_NAMES  the library's; the old compiler's are zfdos_NAME.
 * Without either, the second header to come stops the compile. */
#ifndef ZENFOLD_COMPAT_H
#define ZENFOLD_COMPAT_H

#include "zenfold/c.h"

#if defined(ZENFOLD_DOS_HEADERS) && !defined(ZF_DOS_NAMES) && !defined(ZF_LIBRARY_NAMES)
#error \
    "compat.h and the DOS headers both name gotoxy, delay, sound, getdate, gettime, getch and kbhit: #define ZF_DOS_NAMES (old compiler's meaning) or ZF_LIBRARY_NAMES (the library's) before the includes"
#endif

#define FindData zf_FindData
#define IdleFunction zf_IdleFunction

#define vmode zf_vmode
#ifndef ZF_DOS_NAMES
#define gotoxy zf_gotoxy
#endif
#define vputc zf_vputc
#define vcell zf_vcell
#define vfill zf_vfill
#define vputs zf_vputs
#define cls zf_cls
#define vseg zf_vseg
#define vsave zf_vsave
#define vrestore zf_vrestore
#define vretrace zf_vretrace
#define setretrace zf_setretrace
#define vidoff zf_vidoff
#define vidon zf_vidon
#define monoattr zf_monoattr
#define vscroll zf_vscroll
#define vmscroll zf_vmscroll
#define setmscroll zf_setmscroll
#define setattr zf_setattr
#define wdefcolor zf_wdefcolor
#define wsetcolor zf_wsetcolor
#define wopen zf_wopen
#define wrows zf_wrows
#define wcols zf_wcols
#define wclose zf_wclose
#define wcloseall zf_wcloseall
#define drawbox zf_drawbox
#define wtitle zf_wtitle
#define wmessage zf_wmessage
#define wgotoxy zf_wgotoxy
#define wputs zf_wputs
#define wputat zf_wputat
#define wputch zf_wputch
#define wscroll zf_wscroll
#define wcls zf_wcls
#define whome zf_whome
#define wsetscroll zf_wsetscroll
#define winsert zf_winsert
#define wdelete zf_wdelete
#define wblank zf_wblank
#define wcenter zf_wcenter
#define wcputs zf_wcputs
#define center zf_center
#define wactivate zf_wactivate
#define wjump zf_wjump
#define setbeep zf_setbeep
#define fldattr zf_fldattr
#define fldchar zf_fldchar
#define wgetyn zf_wgetyn
#define wgetynd zf_wgetynd
#define wfield zf_wfield
#define fldexit zf_fldexit
#define wgetint zf_wgetint
#define wgetintd zf_wgetintd
#define wgetintr zf_wgetintr
#define wgetintrd zf_wgetintrd
#define wgets zf_wgets
#define wgetsd zf_wgetsd
#define wedit zf_wedit
#define wgetsr zf_wgetsr
#define popup zf_popup
#define popcolor zf_popcolor
#define setcursor zf_setcursor
#define curnormal zf_curnormal
#define curoff zf_curoff
#define getxy zf_getxy
#define cursave zf_cursave
#define currestore zf_currestore
#define scrsave zf_scrsave
#define scrrestore zf_scrrestore
#define pmcolor zf_pmcolor
#define pmidle zf_pmidle
#define pmopen zf_pmopen
#define pmrun zf_pmrun
#define pmclose zf_pmclose
#ifndef ZF_DOS_NAMES
#define sound zf_sound
#endif
#define speakerfreq zf_speakerfreq
#define speakeron zf_speakeron
#define speakeroff zf_speakeroff
#define toneflush zf_toneflush
#define tonecount zf_tonecount
#define tonetick zf_tonetick
#ifndef ZF_DOS_NAMES
#define gettime zf_gettime
#endif
#define timer zf_timer
#ifndef ZF_DOS_NAMES
#define delay zf_delay
#endif
#define leapyear zf_leapyear
#define monthdays zf_monthdays
#define datevalid zf_datevalid
#define datecheck zf_datecheck
#define daynumber zf_daynumber
#define datediff zf_datediff
#define dateyday zf_dateyday
#define ydaydate zf_ydaydate
#define datedays zf_datedays
#define daysdate zf_daysdate
#define lputc zf_lputc
#define lputs zf_lputs
#define lprintf zf_lprintf
#define vlprintf zf_vlprintf
#define prtscreen zf_prtscreen
#define strcenter zf_strcenter
#define strtrim zf_strtrim
#define findname zf_findname
#define getdrive zf_getdrive
#define dirfirst zf_dirfirst
#define dirnext zf_dirnext
#define wdir zf_wdir

#ifndef ZF_COMPAT_NO_LIBC_NAMES
#define wprintf zf_wprintf
#define vwprintf zf_vwprintf
#ifndef ZF_DOS_NAMES
#define getdate zf_getdate
#endif
#endif

#ifndef ZF_DOS_NAMES
#define kbhit zf_kbhit
#endif

#ifndef ZF_COMPAT_NO_CURSES_NAMES
#define beep zf_beep
#ifndef ZF_DOS_NAMES
#define getch zf_getch
#endif
#define hline zf_hline
#define vline zf_vline
#define whline zf_whline
#define wvline zf_wvline
#define wborder zf_wborder
#define wmove zf_wmove
#endif

#endif

/* The old compiler's console routines over the emulated PC: unbuffered
 * keys, and text output in a window at the cursor in the current
 * attribute. Positions are 1-based, column first. */
#ifndef ZENFOLD_DOS_CONIO_H
#define ZENFOLD_DOS_CONIO_H
#if defined(__GNUC__)
#pragma GCC system_header
#endif
#include "zfdos_common.h"

enum COLORS {
    BLACK,
    BLUE,
    GREEN,
    CYAN,
    RED,
    MAGENTA,
    BROWN,
    LIGHTGRAY,
    DARKGRAY,
    LIGHTBLUE,
    LIGHTGREEN,
    LIGHTCYAN,
    LIGHTRED,
    LIGHTMAGENTA,
    YELLOW,
    WHITE
};
#define BLINK 128

enum text_modes { LASTMODE = -1, BW40 = 0, C40 = 1, BW80 = 2, C80 = 3, MONO = 7, C4350 = 64 };

#define _NOCURSOR 0
#define _SOLIDCURSOR 1
#define _NORMALCURSOR 2

struct text_info {
    unsigned char winleft, wintop, winright, winbottom;
    unsigned char attribute, normattr, currmode, screenheight, screenwidth, curx, cury;
};

ZFDOS_BEGIN
ZFDOS_API int zfdos_getch(void);
ZFDOS_API int zfdos_getche(void);
ZFDOS_API int zfdos_kbhit(void);
ZFDOS_API int zfdos_ungetch(int ch);
ZFDOS_API int zfdos_putch(int ch);
ZFDOS_API int zfdos_cputs(const char* s);
ZFDOS_API int zfdos_cprintf(const char* format, ...) ZFDOS_PRINTF_LIKE(1, 2);
ZFDOS_API char* zfdos_cgets(char* buffer);
ZFDOS_API int zfdos_cscanf(const char* format, ...) ZFDOS_SCANF_LIKE(1, 2);
ZFDOS_API void zfdos_gotoxy(int x, int y);
ZFDOS_API int zfdos_wherex(void);
ZFDOS_API int zfdos_wherey(void);
ZFDOS_API void zfdos_clrscr(void);
ZFDOS_API void zfdos_clreol(void);
ZFDOS_API void zfdos_insline(void);
ZFDOS_API void zfdos_delline(void);
ZFDOS_API void zfdos_window(int left, int top, int right, int bottom);
ZFDOS_API void zfdos_textattr(int attr);
ZFDOS_API void zfdos_textcolor(int color);
ZFDOS_API void zfdos_textbackground(int color);
ZFDOS_API void zfdos_highvideo(void);
ZFDOS_API void zfdos_lowvideo(void);
ZFDOS_API void zfdos_normvideo(void);
ZFDOS_API int zfdos_gettext(int left, int top, int right, int bottom, void* dest);
ZFDOS_API int zfdos_puttext(int left, int top, int right, int bottom, const void* source);
ZFDOS_API int zfdos_movetext(int left, int top, int right, int bottom, int destleft, int desttop);
ZFDOS_API void zfdos_gettextinfo(struct text_info* info);
ZFDOS_API void zfdos_setcursortype(int type);
ZFDOS_API void zfdos_textmode(int mode);
ZFDOS_API int zfdos_inp(unsigned port);
ZFDOS_API int zfdos_outp(unsigned port, int value);
ZFDOS_API unsigned zfdos_inpw(unsigned port);
ZFDOS_API unsigned zfdos_outpw(unsigned port, unsigned value);
/* Output straight into video memory (1) or through the BIOS (0): the same
 * here. With _wscroll 0 the window does not scroll when output passes its
 * bottom line. */
extern ZFDOS_API int zfdos_directvideo;
extern ZFDOS_API int zfdos_wscroll;
ZFDOS_END

#ifndef ZFDOS_NO_BARE_NAMES
#ifndef ZF_LIBRARY_NAMES
#define getch zfdos_getch
#define kbhit zfdos_kbhit
#endif
#define getche zfdos_getche
#define ungetch zfdos_ungetch
#define putch zfdos_putch
#define cputs zfdos_cputs
#define cprintf zfdos_cprintf
#define cgets zfdos_cgets
#define cscanf zfdos_cscanf
#ifndef ZF_LIBRARY_NAMES
#define gotoxy zfdos_gotoxy
#endif
#define wherex zfdos_wherex
#define wherey zfdos_wherey
#define clrscr zfdos_clrscr
#define clreol zfdos_clreol
#define insline zfdos_insline
#define delline zfdos_delline
#define window zfdos_window
#define textattr zfdos_textattr
#define textcolor zfdos_textcolor
#define textbackground zfdos_textbackground
#define highvideo zfdos_highvideo
#define lowvideo zfdos_lowvideo
#define normvideo zfdos_normvideo
#define gettext zfdos_gettext
#define puttext zfdos_puttext
#define movetext zfdos_movetext
#define gettextinfo zfdos_gettextinfo
#define _setcursortype zfdos_setcursortype
#define textmode zfdos_textmode
#define inp zfdos_inp
#define outp zfdos_outp
#define inpw zfdos_inpw
#define outpw zfdos_outpw
#define directvideo zfdos_directvideo
#define _wscroll zfdos_wscroll
#endif

#endif

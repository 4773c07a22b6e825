/* The old compiler's handle I/O over drive C:: DOS paths ("C:\DATA\X.TXT",
 * any case), and text mode, where CR LF on the disk is LF to the program
 * and ^Z ends the file. A file opens in text mode unless O_BINARY is given. */
#ifndef ZENFOLD_DOS_IO_H
#define ZENFOLD_DOS_IO_H
#if defined(__GNUC__)
#pragma GCC system_header
#endif
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "zfdos_common.h"

/* Beyond every flag the host's open knows; taken off before it sees them. */
#define O_TEXT 0x40000000
#define O_BINARY 0x20000000
#ifndef S_IREAD
#define S_IREAD S_IRUSR
#define S_IWRITE S_IWUSR
#endif

ZFDOS_BEGIN
ZFDOS_API int zfdos_open(const char* path, int flags, ...);
ZFDOS_API int zfdos_creat(const char* path, int mode);
ZFDOS_API int zfdos_read(int handle, void* buffer, unsigned count);
ZFDOS_API int zfdos_write(int handle, const void* buffer, unsigned count);
ZFDOS_API int zfdos_close(int handle);
ZFDOS_API long zfdos_lseek(int handle, long offset, int whence);
ZFDOS_API long zfdos_filelength(int handle);
ZFDOS_API long zfdos_tell(int handle);
ZFDOS_API int zfdos_eof(int handle);
ZFDOS_API int zfdos_setmode(int handle, int mode);
ZFDOS_API int zfdos_unlink(const char* path);
/* mode 0 there, 2 writable, 4 readable, 6 both. */
ZFDOS_API int zfdos_access(const char* path, int mode);
ZFDOS_END

#ifndef ZFDOS_NO_BARE_NAMES
#define open zfdos_open
#define _open zfdos_open
#define creat zfdos_creat
#define _creat zfdos_creat
#define read zfdos_read
#define _read zfdos_read
#define write zfdos_write
#define _write zfdos_write
#define close zfdos_close
#define _close zfdos_close
#define lseek zfdos_lseek
#define filelength zfdos_filelength
#define tell zfdos_tell
#define eof zfdos_eof
#define setmode zfdos_setmode
#define unlink zfdos_unlink
#define access zfdos_access
#endif

#endif

/* The system's <sys/stat.h>, with stat taking a DOS path on drive C: (any
 * case, relative to its current directory), as the old runtimes' did. */
#if defined(__GNUC__)
#pragma GCC system_header
#endif
/* Not again from inside the system's own (which may include <io.h>, and
 * so this), lest the macro below rename its declaration of stat. */
#ifndef ZENFOLD_DOS_SYS_STAT_INSIDE
#define ZENFOLD_DOS_SYS_STAT_INSIDE
#include_next <sys/stat.h>
#undef ZENFOLD_DOS_SYS_STAT_INSIDE
#ifndef ZENFOLD_DOS_SYS_STAT_H
#define ZENFOLD_DOS_SYS_STAT_H
#include "../zfdos_common.h"

ZFDOS_BEGIN
ZFDOS_API int zfdos_stat(const char* path, struct stat* st);
ZFDOS_END

#ifndef ZFDOS_NO_BARE_NAMES
/* A call only: struct stat keeps its name. */
#define stat(path, st) zfdos_stat((path), (st))
#endif
#endif
#endif

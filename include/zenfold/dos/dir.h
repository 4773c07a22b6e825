/* The old compiler's directory routines over drive C:. */
#ifndef ZENFOLD_DOS_DIR_H
#define ZENFOLD_DOS_DIR_H
#if defined(__GNUC__)
#pragma GCC system_header
#endif
#include <sys/stat.h>
#include <unistd.h>

#include "zfdos_common.h"

#define MAXPATH 80
#define MAXDRIVE 3
#define MAXDIR 66
#define MAXFILE 9
#define MAXEXT 5

#ifndef FA_RDONLY
#define FA_RDONLY 0x01
#define FA_HIDDEN 0x02
#define FA_SYSTEM 0x04
#define FA_LABEL 0x08
#define FA_DIREC 0x10
#define FA_ARCH 0x20
#endif

#define WILDCARDS 0x01
#define EXTENSION 0x02
#define FILENAME 0x04
#define DIRECTORY 0x08
#define DRIVE 0x10

/* The first 21 bytes keep the search going. */
struct ffblk {
    char ff_reserved[21];
    char ff_attrib;
    unsigned short ff_ftime, ff_fdate;
    long ff_fsize;
    char ff_name[13];
};

ZFDOS_BEGIN
ZFDOS_API int zfdos_findfirst(const char* path, struct ffblk* block, int attrib);
ZFDOS_API int zfdos_findnext(struct ffblk* block);
ZFDOS_API int zfdos_getdisk(void);
ZFDOS_API int zfdos_setdisk(int drive);
ZFDOS_API char* zfdos_getcwd(char* buffer, int size);
ZFDOS_API int zfdos_getcurdir(int drive, char* directory);
ZFDOS_API int zfdos_chdir(const char* path);
ZFDOS_API int zfdos_mkdir(const char* path);
ZFDOS_API int zfdos_rmdir(const char* path);
/* A path's parts, each with its punctuation ("C:", "\\DIR\\", "NAME",
 * ".EXT"), and the flags of the parts found; and back. */
ZFDOS_API int zfdos_fnsplit(const char* path, char* drive, char* dir, char* name, char* ext);
ZFDOS_API void zfdos_fnmerge(char* path, const char* drive, const char* dir, const char* name,
                             const char* ext);
ZFDOS_END

#ifndef ZFDOS_NO_BARE_NAMES
#define findfirst zfdos_findfirst
#define findnext zfdos_findnext
#define getdisk zfdos_getdisk
#define setdisk zfdos_setdisk
#define getcwd zfdos_getcwd
#define getcurdir zfdos_getcurdir
#define chdir zfdos_chdir
#define mkdir zfdos_mkdir
#define rmdir zfdos_rmdir
#define fnsplit zfdos_fnsplit
#define fnmerge zfdos_fnmerge
#endif

#endif

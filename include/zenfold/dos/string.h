/* The system's <string.h> with strdup declared in any C mode, and the old
 * compiler's case-blind comparisons and case changes. */
#if defined(__GNUC__)
#pragma GCC system_header
#endif
#include_next <string.h>
#ifndef ZENFOLD_DOS_STRING_H
#define ZENFOLD_DOS_STRING_H
#include "zfdos_common.h"

ZFDOS_BEGIN
#if !defined(__cplusplus)
extern char* strdup(const char* s);
#endif
ZFDOS_API int zfdos_stricmp(const char* a, const char* b);
ZFDOS_API int zfdos_strnicmp(const char* a, const char* b, size_t n);
ZFDOS_API char* zfdos_strupr(char* s);
ZFDOS_API char* zfdos_strlwr(char* s);
ZFDOS_API char* zfdos_strrev(char* s);
ZFDOS_END

#ifndef ZFDOS_NO_BARE_NAMES
#define stricmp zfdos_stricmp
#define strcmpi zfdos_stricmp
#define _stricmp zfdos_stricmp
#define strnicmp zfdos_strnicmp
#define strncmpi zfdos_strnicmp
#define strupr zfdos_strupr
#define strlwr zfdos_strlwr
#define strrev zfdos_strrev
#endif
/* The other compiler's far forms: a far pointer is a pointer here. */
#define _fmemcpy memcpy
#define _fmemmove memmove
#define _fmemset memset
#define _fmemcmp memcmp
#define _fmemchr memchr
#define _fstrcpy strcpy
#define _fstrncpy strncpy
#define _fstrcat strcat
#define _fstrlen strlen
#define _fstrcmp strcmp
#define _fstrchr strchr
#define _fstrrchr strrchr
#define _fstrstr strstr
#endif

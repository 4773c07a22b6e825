/* The old compiler's memory routines over the C library's. */
#ifndef ZENFOLD_DOS_MEM_H
#define ZENFOLD_DOS_MEM_H
#if defined(__GNUC__)
#pragma GCC system_header
#endif
#include <string.h>

#include "zfdos_common.h"
#define movmem(src, dest, n) ((void)memmove((dest), (src), (n)))
#define setmem(dest, n, value) ((void)memset((dest), (value), (n)))
#define movedata(sseg, soff, dseg, doff, n) \
    ((void)memmove(zfdos_mk_fp((dseg), (doff)), zfdos_mk_fp((sseg), (soff)), (n)))
#endif

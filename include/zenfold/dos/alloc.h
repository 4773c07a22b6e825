/* The old compiler's heap header: the C library's allocation, and the far
 * heap's routines over it, since a far pointer is a pointer here. Memory
 * is not short: coreleft and farcoreleft give what a PC with 640 KiB had
 * free at most. */
#ifndef ZENFOLD_DOS_ALLOC_H
#define ZENFOLD_DOS_ALLOC_H
#if defined(__GNUC__)
#pragma GCC system_header
#endif
#include <stdlib.h>

#include "zfdos_common.h"

#define farmalloc(n) malloc((size_t)(n))
#define farcalloc(n, size) calloc((size_t)(n), (size_t)(size))
#define farrealloc(p, n) realloc((p), (size_t)(n))
#define farfree(p) free(p)
#define coreleft() 65520u
#define farcoreleft() 589824L
#endif

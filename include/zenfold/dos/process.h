/* The old compiler's process header, for the programs that include it for
 * exit, abort, system or getpid; the spawn and exec calls are not there. */
#ifndef ZENFOLD_DOS_PROCESS_H
#define ZENFOLD_DOS_PROCESS_H
#if defined(__GNUC__)
#pragma GCC system_header
#endif
#include <stdlib.h>
#include <unistd.h>

#include "zfdos_common.h"
#endif

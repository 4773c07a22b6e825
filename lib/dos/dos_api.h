// The old-compiler headers for their implementation: the zfdos_ names
// only, so that no bare name (read, window, inp) renames what the C++ code
// around it uses.
#pragma once
#define ZFDOS_NO_BARE_NAMES 1
#define ZFDOS_NO_VIDEO_ALIAS 1
#include "zenfold/dos/bios.h"
#include "zenfold/dos/conio.h"
#include "zenfold/dos/dir.h"
#include "zenfold/dos/dos.h"
#include "zenfold/dos/io.h"
#include "zenfold/dos/stdlib.h"
#include "zenfold/dos/string.h"
// pc::Regs has a member named far.
#undef far
#undef near
#undef huge
#undef interrupt
#undef _interrupt

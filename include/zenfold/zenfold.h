// The whole Zenfold library.
#pragma once

#include "zenfold/dir.h"
#include "zenfold/input.h"
#include "zenfold/menu.h"
#include "zenfold/pcserv.h"
#include "zenfold/screen.h"

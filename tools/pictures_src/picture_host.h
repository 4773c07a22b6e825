// The headless host with a stop: at a chosen program time the program is
// interrupted where it waits, so that a picture shows that moment.
#pragma once
#include <cstdint>
#include <memory>

#include "pc/headless/headless_host.h"

namespace pictures {

struct Stopped {};

// Installs the headless host, wrapped so that the first poll or key read
// at or after `stop_ms` of program time throws Stopped.
void install_stopping_host(long stop_ms);

}  // namespace pictures

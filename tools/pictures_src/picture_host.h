// The headless host with a stop: at a chosen program time the program is
// interrupted where it waits, so that a picture shows that moment.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "pc/headless/headless_host.h"

namespace pictures {

struct Stopped {};

// Installs the headless host, wrapped so that the first poll or key read
// at or after `stop_ms` of program time throws Stopped.
void install_stopping_host(long stop_ms);

// The same, calling `on_look` with the program time each time the program
// looks for a key (which is when a host presents the screen).
void install_filming_host(long stop_ms, std::function<void(std::int64_t us)> on_look);

}  // namespace pictures

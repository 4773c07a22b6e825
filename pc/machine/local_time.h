// The local date and time of a moment of the real clock, for the hosts
// whose program time runs with it.
#pragma once
#include <chrono>

#include "pc/machine/host.h"

namespace pc {

DateTime local_date_time(std::chrono::system_clock::time_point at);

}  // namespace pc

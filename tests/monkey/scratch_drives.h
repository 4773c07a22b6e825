// The directories the runs take as drive C:, made once by the driver and
// removed with it.
#pragma once
#include <string>

#include "monkey/driver.h"

namespace monkey {

class ScratchDrives {
public:
    ScratchDrives();
    ~ScratchDrives();
    ScratchDrives(const ScratchDrives&) = delete;
    ScratchDrives& operator=(const ScratchDrives&) = delete;

    const Drives& drives() const { return drives_; }

private:
    std::string root_;
    Drives drives_;
};

}  // namespace monkey

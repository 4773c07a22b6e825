#pragma once

#include "common/temp_dir.h"

namespace tolven_test {
using test_support::read_file;
using test_support::TempDir;
using test_support::write_file;
}  // namespace tolven_test

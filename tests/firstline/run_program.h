#pragma once

#include "common/run_program.h"

namespace grent_test {

using test_support::RunResult;

inline std::string grent_path() {
    return test_support::bin_path("grent");
}

inline RunResult run_grent(const std::vector<std::string>& args, const std::filesystem::path& cwd) {
    return test_support::run_program("grent", args, cwd);
}

}  // namespace grent_test

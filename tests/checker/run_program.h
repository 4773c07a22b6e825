/*
 * Ties the shared test helpers to the tolven program, so callers give just its arguments and
 * working directory.
 */
#pragma once

#include "common/run_program.h"

namespace tolven_test {

using test_support::RunResult;

inline std::string tolven_path() {
    return test_support::bin_path("tolven");
}

inline RunResult run_tolven(const std::vector<std::string>& args,
                            const std::filesystem::path& cwd) {
    return test_support::run_program("tolven", args, cwd);
}

}  // namespace tolven_test

// A scratch directory standing in for drive C:, with files made on demand.
#pragma once
#include <gtest/gtest.h>
#include <zenfold/pc/headless.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "common/temp_dir.h"

namespace dirtest {

class DriveC : public ::testing::Test {
protected:
    void SetUp() override { h.set_drive_c(root.path().string()); }

    void touch(const std::string& name) const { test_support::write_file(root / name, "x"); }
    void mkdir(const std::string& name) const { std::filesystem::create_directory(root / name); }

    // n files named after `format` and their index; returns the names, which
    // are 8.3 upper case and so come back from DOS as they are, in this order.
    std::vector<std::string> files(int n, const char* format = "F%02d.TXT") const {
        std::vector<std::string> names;
        for (int i = 0; i < n; ++i) {
            char name[16];
            std::snprintf(name, sizeof name, format, i);
            touch(name);
            names.push_back(name);
        }
        return names;
    }

    pc::Headless& h = pc::headless();
    test_support::TempDir root;
};

}  // namespace dirtest

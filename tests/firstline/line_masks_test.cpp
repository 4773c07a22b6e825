// The byte classifiers: the C locale's white space, and the 64-byte form against the bytewise one.
#include "line_masks.h"

#include <gtest/gtest.h>

#include <array>
#include <cctype>

namespace {

TEST(GrentLineMasks, WhiteSpaceIsTheCLocaleClass) {
    for (int c = 0; c < 256; ++c) {
        EXPECT_EQ(grent::is_white_space(static_cast<unsigned char>(c)), std::isspace(c) != 0) << c;
    }
}

// The 64-byte classifier must agree with the byte-by-byte one for every
// byte value in every position.
TEST(GrentLineMasks, WideClassifierMatchesBytewise) {
    std::array<char, 64> bytes{};
    for (int value = 0; value < 256; ++value) {
        for (std::size_t at = 0; at < bytes.size(); ++at) {
            for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = "a \n\tb\r\x80\f"[i % 8];
            bytes[at] = static_cast<char>(value);
            const auto wide = grent::byte_masks_64(bytes.data());
            const auto narrow = grent::byte_masks(bytes.data(), bytes.size());
            ASSERT_EQ(wide.newline, narrow.newline) << value << " at " << at;
            ASSERT_EQ(wide.white_space, narrow.white_space) << value << " at " << at;
        }
    }
}

}  // namespace

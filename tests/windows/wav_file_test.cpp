// The WAV writer of the Windows build: a whole 16-bit mono file after
// every write, samples clipped.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "common/temp_dir.h"
#include "pc/audio/wav_writer.h"

namespace {

std::uint32_t u32(const std::string& s, std::size_t at) {
    return static_cast<std::uint8_t>(s[at]) | static_cast<std::uint8_t>(s[at + 1]) << 8 |
           static_cast<std::uint8_t>(s[at + 2]) << 16 |
           static_cast<std::uint32_t>(static_cast<std::uint8_t>(s[at + 3])) << 24;
}
std::int16_t s16(const std::string& s, std::size_t at) {
    return static_cast<std::int16_t>(static_cast<std::uint8_t>(s[at]) |
                                     static_cast<std::uint8_t>(s[at + 1]) << 8);
}

TEST(WavFile, IsWholeAfterEachWrite) {
    test_support::TempDir dir;
    const auto path = dir / "a.wav";
    pc::audio::WavWriter w(path.string(), 48000);
    ASSERT_TRUE(w.ok()) << w.error();
    const float samples[] = {0.0f, 0.5f, -1.0f, 2.0f, -3.0f};
    ASSERT_TRUE(w.write(samples, 5));
    // Read while still open: the header already counts the samples.
    const std::string bytes = test_support::read_file(path);
    ASSERT_EQ(bytes.size(), 44u + 10u);
    EXPECT_EQ(bytes.substr(0, 4), "RIFF");
    EXPECT_EQ(u32(bytes, 4), 36u + 10u);
    EXPECT_EQ(bytes.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(u32(bytes, 24), 48000u);
    EXPECT_EQ(u32(bytes, 40), 10u);
    EXPECT_EQ(s16(bytes, 44), 0);
    EXPECT_EQ(s16(bytes, 46), 16383);
    EXPECT_EQ(s16(bytes, 48), -32767);
    EXPECT_EQ(s16(bytes, 50), 32767);  // clipped
    EXPECT_EQ(s16(bytes, 52), -32767);
    w.close();
    EXPECT_FALSE(w.write(samples, 1));
}

TEST(WavFile, AFileThatCannotBeWrittenSaysWhy) {
    test_support::TempDir dir;
    pc::audio::WavWriter w((dir / "no" / "such" / "a.wav").string(), 48000);
    EXPECT_FALSE(w.ok());
    EXPECT_NE(w.error().find("cannot write"), std::string::npos) << w.error();
}

}  // namespace

// The recorder on files that fail: told at once, in one line with the
// reason, and the program goes on without recording.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <thread>

#include "common/module_reset.h"
#include "common/temp_dir.h"
#include "pc/machine/machine.h"
#include "pc/record/recording_host.h"
#include "programs.h"
#include "zenfold/pc/headless.h"

namespace {

using recordtest::KeyTimesHost;

std::vector<std::string> g_reports;

TEST(RecorderFaults, AFileThatCannotBeWrittenIsRefusedWithTheReason) {
    test_support::TempDir dir;
    std::filesystem::create_directory(dir / "d");
    const std::pair<std::string, std::string> cases[] = {
        {"/dev/full", "cannot write the recording /dev/full: No space left on device"},
        {(dir / "d").string(),
         "cannot write the recording " + (dir / "d").string() + ": Is a directory"},
        {(dir / "none" / "r.zfrec").string(), ": No such file or directory"},
    };
    for (const auto& [path, message] : cases) {
        SCOPED_TRACE(path);
        std::string why;
        EXPECT_EQ(pc::record::open_recording(path, &why), nullptr);
        EXPECT_NE(why.find(message), std::string::npos) << why;
    }
}

// A FIFO: waited for with a word until a reader comes; once the reader has
// gone, the write that fails is told once and the program runs to its end.
TEST(RecorderFaults, AReaderThatGoesStopsTheRecordingOnceAndTheProgramGoesOn) {
    test_support::TempDir dir;
    const std::string fifo = (dir / "r.fifo").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::string head;
    std::thread reader([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        const int fd = ::open(fifo.c_str(), O_RDONLY);
        char buf[256];
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n > 0) head.assign(buf, static_cast<std::size_t>(n));
        ::close(fd);
    });
    testing::internal::CaptureStderr();
    std::string why;
    auto file = pc::record::open_recording(fifo, &why);
    const std::string said = testing::internal::GetCapturedStderr();
    reader.join();
    ASSERT_NE(file, nullptr) << why;
    EXPECT_NE(said.find("zenfold: waiting for a program to read the recording " + fifo),
              std::string::npos)
        << said;
    EXPECT_EQ(head.rfind("zfrec 1\nstart ", 0), 0u) << head;

    g_reports.clear();
    auto inner = std::make_unique<KeyTimesHost>(
        std::deque<KeyTimesHost::Key>{{'a', 30}, {'b', 60}, {27, 90}});
    pc::install_host(pc::record::make_recording_host(
        std::move(inner), std::move(file),
        [](const std::string& line) { g_reports.push_back(line); }));
    EXPECT_EQ(recordtest::keys_program(), 0);
    ASSERT_EQ(g_reports.size(), 1u);
    EXPECT_EQ(g_reports[0], "the recording stopped: Broken pipe writing " + fifo);
    testing::internal::CaptureStderr();
    pc::headless().reset();  // the recorder goes: its line again, once the terminal is back
    zf::internal::reset_library();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "zenfold: " + g_reports[0] + "\n");
}

}  // namespace

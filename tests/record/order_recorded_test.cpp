// A whole ZFKORDER order recorded in tmux with real keys and real time,
// replayed headless: the same frames at the same program times, the same
// printed page byte for byte; and the recording with a key taken out
// stops the replay at the call that differs.
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "common/run_program.h"
#include "common/temp_dir.h"
#include "order/order_main.h"
#include "recorded_run.h"

namespace {

using recordtest::read_all;

class OrderRecorded : public ::testing::Test {
protected:
    // One order typed into the real program, recorded, with the pane
    // sampled all along.
    static void SetUpTestSuite() {
        if (!test_support::tmux_installed()) return;
        const std::string program = test_support::bin_path("zfkorder");
        if (access(program.c_str(), X_OK) != 0) return;
        test_support::TmuxSession session{"/tmp/zf-record-order"};
        dir_ = new test_support::TempDir;
        rec_ = (dir_->path() / "order.zfrec").string();
        printout_ = (dir_->path() / "order.prn").string();
        session.start("env LC_ALL=C.UTF-8 ZENFOLD_PRINTER=" + printout_ + " ZENFOLD_RECORD=" +
                      rec_ + " " + program + "\necho \"[exit $?]\"\necho [done]\nsleep 600\n");
        {
            recordtest::Sampler sampler(session);
            // A user's pace, so that the pane shows each screen a while.
            const std::pair<const char*, const char*> steps[] = {
                {"-- Hit a Key --", "Enter"},
                {"ESC when Done", "'Nell Farrow' Enter Analyst Enter 'Farrow Tool Works' Enter"},
                {"Farrow Tool Works", "'12 Kiln Row' Enter Marlow Enter NY Enter 10001 Enter"},
                {"10001", "'(212) 555-0199' Escape"},
                {"Compilers", "Up Enter"},
                {"Drive", "Down Enter"},
                {"short survey? Yes", "n"},
                {"Is this correct? Yes", "Enter"},
                {"register as a ZFK user? Yes", "y"},
                {"3) Shareware:", "3 Enter"},
                {"line up the top of form.", "Enter"},
            };
            for (const auto& [text, keys] : steps) {
                session.wait_for(text);
                std::this_thread::sleep_for(std::chrono::milliseconds(400));
                session.keys(keys);
            }
            session.wait_for("process it quickly");
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
            sampler.stop();
            samples_ = new std::vector<recordtest::Sample>(sampler.samples());
        }
        session.keys("Enter");
        session.wait_for("[done]");
    }
    static void TearDownTestSuite() {
        delete samples_;
        delete dir_;
    }
    void SetUp() override {
        ZF_SKIP_WITHOUT_TMUX();
        ASSERT_NE(samples_, nullptr) << "the order was not recorded";
    }

    static inline test_support::TempDir* dir_ = nullptr;
    static inline std::string rec_, printout_;
    static inline std::vector<recordtest::Sample>* samples_ = nullptr;
};

TEST_F(OrderRecorded, ReplaysFrameForFrameAndPrintsTheSamePage) {
    pc::Headless& h = pc::headless();
    h.replay(rec_);
    h.keep_frames();
    try {
        EXPECT_EQ(zfkorder_main(), 0);
    } catch (const pc::ReplayMismatch& e) {
        FAIL() << e.what();
    }
    EXPECT_FALSE(h.replaying()) << "the program ended before the recording";
    EXPECT_EQ(h.printed(), read_all(printout_));
    EXPECT_NE(h.printed().find("Farrow Tool Works"), std::string::npos);

    const std::vector<pc::Headless::Frame> frames = h.frames();
    ASSERT_FALSE(frames.empty());
    const long long start = recordtest::recording_start(rec_);
    std::vector<recordtest::Sample> samples = *samples_;
    std::erase_if(samples, [&](const recordtest::Sample& s) {
        return s.wall_us - start < frames.front().us + 100'000;
    });
    ASSERT_GT(samples.size(), 10u) << "the sampler saw too few screens";
    int matched = 0;
    recordtest::expect_samples_replayed(samples, frames, start, &matched);
    EXPECT_EQ(matched, static_cast<int>(samples.size()));
}

TEST_F(OrderRecorded, AKeyTakenOutStopsTheReplayAtTheCallThatDiffers) {
    // The Escape that leaves the address window goes: the program then
    // waits for a key where the recording next holds another call.
    std::string text = read_all(rec_);
    const std::size_t esc = text.find("\nk27") + 1;
    ASSERT_NE(esc, 0u) << text;
    const std::size_t line = text.rfind('\n', esc) + 1;
    const int line_no = static_cast<int>(std::count(text.begin(), text.begin() + line, '\n')) + 1;
    text.erase(esc, text.find('\n', esc) - esc);  // the key ends its line
    const std::string edited = (dir_->path() / "edited.zfrec").string();
    std::ofstream(edited) << text;

    pc::Headless& h = pc::headless();
    h.replay(edited);
    try {
        zfkorder_main();
        FAIL() << "the edited recording replayed to the end";
    } catch (const pc::ReplayMismatch& e) {
        const std::string why = e.what();
        EXPECT_NE(why.find("the replay of " + edited + " differs at call "), std::string::npos)
            << why;
        EXPECT_NE(why.find("the program asked for a key (read_key), line "), std::string::npos)
            << why;
        // No later than the line the key was taken from, or the lines that
        // repeat it.
        const std::size_t at = why.find("line ") + 5;
        EXPECT_GE(std::stoi(why.substr(at)), line_no) << why;
    }
}

}  // namespace

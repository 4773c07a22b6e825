// Recordings read back on the headless host: the answers in order with
// their program time, folded lines and marks, edits that make the program
// ask for what the recording does not hold, and files that are not
// recordings.
#include "pc/record/replay.h"

#include <gtest/gtest.h>

#include "common/temp_dir.h"
#include "pc/machine/machine.h"
#include "pc/record/playback_host.h"
#include "programs.h"
#include "zenfold/pc/headless.h"

namespace {

const char* const kHead = "zfrec 1\nstart 631270800500000 3600\nstep 10000\n";

class Replay : public ::testing::Test {
protected:
    std::string file(const std::string& body, const std::string& name = "run.zfrec") {
        const auto path = dir / name;
        test_support::write_file(path, kHead + body);
        return path.string();
    }
    test_support::TempDir dir;
    pc::Headless& h = pc::headless();
};

TEST_F(Replay, KeysComeInTheirProgramTimeAndFoldedLinesAndMarksPlayOut) {
    h.replay(file("m7\nk97+1500000\n= 2\nmark three\nk98\n# a comment\nk27+250000\n"));
    EXPECT_EQ(pc::machine().mode, 7);
    EXPECT_EQ(recordtest::keys_program(), 0);
    EXPECT_NE(h.dump().find("aaab"), std::string::npos) << h.dump();
    // Each "+" moved the time: three keys 1.5 s apart, then 0.25 s.
    EXPECT_EQ(h.now_ms(), 4750);
    const auto marks = h.marks();
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_EQ(marks[0].first, "three");
    EXPECT_NE(marks[0].second.find("aaa"), std::string::npos) << marks[0].second;
    EXPECT_EQ(marks[0].second.find("aaab"), std::string::npos) << marks[0].second;
    EXPECT_FALSE(h.replaying());
}

TEST_F(Replay, TheClockIsTheRecordedOneInItsLocalTime) {
    // Program time 0 was 2 January 1990 09:00:00.5 UTC, an hour ahead
    // locally.
    h.replay(file("t c w*100 t c\n"));
    int hour, minute, second, hundredths;
    zf::gettime(&hour, &minute, &second, &hundredths);
    EXPECT_EQ(hour, 10);
    EXPECT_EQ(minute, 0);
    EXPECT_EQ(second, 0);
    for (int i = 0; i < 100; ++i) pc::kbhit();
    zf::gettime(&hour, &minute, &second, &hundredths);
    EXPECT_EQ(second, 1);
    int day, month, year;
    EXPECT_FALSE(h.replaying());
    zf::getdate(&day, &month, &year);  // after the recording: the clock goes on
    EXPECT_EQ(year * 10000 + month * 100 + day, 19900102);
}

// Edits of a recording of keys_program, each making the program ask for
// what the next line does not hold.
struct Edit {
    const char* name;
    const char* body;
    const char* message;
};

TEST_F(Replay, AnEditedRecordingStopsAtTheFirstCallThatDiffers) {
    const Edit edits[] = {
        {"key turned into a time", "m3\nk97\nt\nk27\n",
         "differs at call 3: the program asked for a key (read_key), line 6 holds the time "
         "(now_us)"},
        {"poll put in", "m3\nk97\nw\nk27\n",
         "differs at call 3: the program asked for a key (read_key), line 6 holds whether a key "
         "is waiting (key_waiting)"},
        {"repeat of a poll", "m3\nk97\nw\n= 3\n",
         "differs at call 3: the program asked for a key (read_key), line 6 holds whether"},
        {"mode taken out", "k97\nm3\nk27\n",
         "differs at call 2: the program asked for a key (read_key), line 5 holds the video mode"},
    };
    for (const Edit& e : edits) {
        SCOPED_TRACE(e.name);
        h.reset();
        h.replay(file(e.body));
        try {
            recordtest::keys_program();
            ADD_FAILURE() << "no mismatch";
        } catch (const pc::ReplayMismatch& m) {
            EXPECT_NE(std::string(m.what()).find(e.message), std::string::npos) << m.what();
            EXPECT_NE(std::string(m.what()).find("the replay of " + (dir / "run.zfrec").string()),
                      std::string::npos)
                << m.what();
        }
    }
}

TEST_F(Replay, AFileThatIsNotARecordingIsRefusedWithItsLine) {
    const std::pair<const char*, const char*> files[] = {
        {"", "is not a recording (it is empty)"},
        {"hello\n", "is not a recording (no 'zfrec' line)"},
        {"zfrec 2\n", "is a recording of version 2; this replay reads 1"},
        {"zfrec 1\nstart x\n", "run.zfrec:2: bad start line"},
        {"zfrec 1\n= 4\n", "run.zfrec:2: a repeat with no line before it"},
        {"zfrec 1\nt w q\n", "run.zfrec:2: unknown token 'q'"},
        {"zfrec 1\nt\nk300\n", "run.zfrec:3: bad token 'k300'"},
        {"zfrec 1\nt*0\n", "run.zfrec:2: bad count in 't*0'"},
        {"zfrec 1\nw+-5\n", "run.zfrec:2: bad time in 'w+-5'"},
    };
    for (const auto& [text, message] : files) {
        SCOPED_TRACE(text);
        test_support::write_file(dir / "run.zfrec", text);
        try {
            h.replay((dir / "run.zfrec").string());
            ADD_FAILURE() << "accepted";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
        }
    }
    EXPECT_THROW(h.replay((dir / "none.zfrec").string()), std::runtime_error);
}

// The playback host hands back the mouse, keystrokes and shifts as held,
// and the inner host's own once the recording has ended.
TEST_F(Replay, PlaybackGivesTheMouseKeystrokesAndShiftsThenTheInnerHosts) {
    const std::string rec = file("M1 S0 S3 i0+1000 e16,24,1,0 e K283\n");
    auto host = pc::record::make_playback_host(
        std::make_unique<recordtest::KeyTimesHost>(std::deque<recordtest::KeyTimesHost::Key>{},
                                                   std::deque<recordtest::KeyTimesHost::Mouse>{},
                                                   false, 0, std::deque<std::uint16_t>{7}),
        std::make_unique<pc::record::Replay>(rec));
    pc::MouseEvent e;
    EXPECT_TRUE(host->has_mouse());
    EXPECT_EQ(host->shift_state(), 0);
    EXPECT_EQ(host->shift_state(), 3);
    EXPECT_FALSE(host->wait_key_or_mouse());
    ASSERT_TRUE(host->mouse_event(e));
    EXPECT_EQ(std::vector<int>({e.x, e.y, e.buttons, e.wheel}), std::vector<int>({16, 24, 1, 0}));
    EXPECT_FALSE(host->mouse_event(e));
    EXPECT_FALSE(host->mouse_event(e));  // none held: the usual answer
    EXPECT_EQ(host->key_word(), 283);
    EXPECT_FALSE(host->has_mouse());  // the inner host's, as are the rest
    EXPECT_EQ(host->shift_state(), 7);
}

}  // namespace

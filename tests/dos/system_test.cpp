// system() from an old program: in tmux, the command gets the real terminal
// (its output there, the keys typed meanwhile) and the program its screen
// and keys back exactly; recorded, the answer replays without the command
// running again.
#define ZFDOS_NO_BARE_NAMES 1
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "common/run_program.h"
#include "common/temp_dir.h"
#include "common/tmux_session.h"
#include "pc/machine/machine.h"
#include "pc/record/playback_host.h"
#include "pc/record/recording_host.h"
#include "pc/record/recording_reader.h"
#include "pc/record/replay.h"
#include "zenfold/dos/conio.h"
#include "zenfold/dos/dir.h"
#include "zenfold/dos/stdlib.h"
#include "zenfold/pc/headless.h"

namespace {

std::vector<std::string> lines_of(const std::string& s) {
    std::vector<std::string> out;
    std::istringstream in(s);
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
}

// In the terminal's colours through curses, and in the PC's own, which the
// host writes itself.
class DosSystemTmux : public ::testing::TestWithParam<const char*> {
protected:
    // The script's shell outlives an interrupt (a trapped signal is the
    // default again in the program).
    void SetUp() override {
        ZF_SKIP_WITHOUT_TMUX();
        const std::string program = test_support::bin_path("dos_shell_escape");
        ASSERT_EQ(access(program.c_str(), X_OK), 0) << "no " << program;
        ASSERT_EQ(
            session.start(
                std::string("trap : INT\necho shell-line-before\nLC_ALL=C.UTF-8 ZENFOLD_PALETTE=") +
                GetParam() + " " + program + "\necho \"[exit $?]\"\nsleep 600\n"),
            "");
    }

    // The pane with its colours, once the program's screen shows.
    std::string program_screen() {
        session.wait_for("Press a key to run the command.");
        return session.screen("-e");
    }

    test_support::TmuxSession session{"/tmp/zf-dos-system"};
};

TEST_P(DosSystemTmux, TheCommandHasTheTerminalThenTheScreenComesBackExactly) {
    const std::string before = program_screen();
    EXPECT_NE(before.find("SHELL ESCAPE  processor: yes"), std::string::npos) << before;
    EXPECT_EQ(before.find("early-note"), std::string::npos) << "held back while the screen is up";
    session.keys("x");

    // The shell's own screen, in its cooked mode: what came before the
    // program, the note it wrote on stderr, then the command's line.
    std::string s = session.wait_for("child-says-hello");
    const auto at = [&](const std::string& t) { return s.find(t); };
    EXPECT_EQ(s.find("SHELL ESCAPE"), std::string::npos) << s;
    ASSERT_NE(at("shell-line-before"), std::string::npos) << s;
    ASSERT_NE(at("early-note"), std::string::npos) << s;
    EXPECT_LT(at("shell-line-before"), at("early-note")) << s;
    EXPECT_LT(at("early-note"), at("child-says-hello")) << s;
    // The keys typed now are the command's.
    session.keys("'typed for the child' Enter");

    // Every cell and colour as it was, at the next look for a key (the
    // frame may be seen half written first).
    session.wait_for("Press a key to run the command.");
    std::string back;
    for (int tries = 0; tries < 100 && (back = session.screen("-e")) != before; ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(back, before);
    session.keys("k");
    session.wait_for("status 0, then key k");
    session.keys("q");
    session.wait_for("[exit 0]");
    // The shell's screen and what scrolled off it, in order: the line typed
    // echoed by the terminal and read by the command, the note written
    // after the command held back until the end.
    s = session.tmux("capture-pane -p -S - -t t");
    std::size_t from = 0;
    for (const char* t :
         {"shell-line-before", "early-note", "child-says-hello", "typed for the child\n",
          "child-read-[typed for the child]", "late-note", "[exit 0]"}) {
        const std::size_t next = s.find(t, from);
        ASSERT_NE(next, std::string::npos) << t << " after " << from << "\n" << s;
        from = next + 1;
    }
}

TEST_P(DosSystemTmux, AnInterruptEndsTheCommandAndNotTheProgram) {
    program_screen();
    session.keys("x");
    session.wait_for("child-says-hello");
    session.keys("C-c");
    session.wait_for("Press a key to run the command.");
    session.keys("k");
    session.wait_for("status 2, then key k");  // the command's status: ended by SIGINT
    session.keys("q");
    session.wait_for("[exit 0]");
}

std::string trimmed(std::string s) {
    s.erase(s.find_last_not_of(' ') + 1);
    return s;
}

TEST_P(DosSystemTmux, ASizeChangedMeanwhileHasTheScreenCentredAnew) {
    session.wait_for("Press a key to run the command.");
    const std::vector<std::string> before = lines_of(session.screen());
    ASSERT_EQ(before.size(), 25u);
    session.keys("x");
    session.wait_for("child-says-hello");
    session.tmux("resize-window -t t -x 90 -y 27");
    session.keys("'wider' Enter");
    // One blank row above and five blank columns to the left of it all.
    std::vector<std::string> after;
    for (int tries = 0; tries < 200; ++tries) {
        after = lines_of(session.screen());
        // The last cell is the frame's last.
        if (after.size() == 27u && trimmed(after[25]).size() == 85u) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ASSERT_EQ(after.size(), 27u) << session.screen();
    EXPECT_EQ(trimmed(after[0]), "") << session.screen();
    EXPECT_EQ(trimmed(after[26]), "") << session.screen();
    for (std::size_t r = 0; r < before.size(); ++r) {
        const std::string want = trimmed(before[r]);
        EXPECT_EQ(trimmed(after[r + 1]), want.empty() ? want : "     " + want) << "row " << r;
    }
    session.keys("k");
    session.wait_for("status 0, then key k");
    session.keys("q");
    session.wait_for("[exit 0]");
}

INSTANTIATE_TEST_SUITE_P(Palettes, DosSystemTmux, ::testing::Values("terminal", "pc"));

// A host that answers every command 3 << 8 after a while, running nothing.
class CommandHost final : public pc::Host {
public:
    std::int64_t now_us() override {
        return std::chrono::duration_cast<std::chrono::microseconds>(
                   std::chrono::steady_clock::now() - start_)
            .count();
    }
    pc::DateTime clock_at(std::int64_t) override { return {1990, 1, 2, 9, 0, 0, 0}; }
    bool key_waiting() override { return true; }
    int read_key() override { return 'q'; }
    void printer(std::uint8_t) override {}
    bool stdout_is_console() override { return true; }
    void stdout_byte(std::uint8_t) override {}
    std::string drive_c() override { return "/"; }
    int run_command(const char* command) override {
        if (!command) return 1;
        commands.push_back(command);
        std::this_thread::sleep_for(std::chrono::milliseconds(60));
        return 3 << 8;
    }
    std::vector<std::string> commands;

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

int g_status = 0, g_processor = 0;
// The command makes a file, which a replay must not do again.
std::string g_command;
int shell_program() {
    g_processor = zfdos_system(nullptr);
    g_status = zfdos_system(g_command.c_str());
    zfdos_getch();
    return 0;
}

TEST(DosSystemRecorded, TheReplayGivesTheRecordedStatusAndRunsNothing) {
    test_support::TempDir dir;
    const std::string rec = (dir / "shell.zfrec").string();
    const auto made = dir / "made";
    g_command = "touch '" + made.string() + "'";
    auto inner = std::make_unique<CommandHost>();
    CommandHost* commands = inner.get();
    std::string why;
    auto host = pc::record::make_recording_host(std::move(inner), rec, &why);
    ASSERT_NE(host, nullptr) << why;
    pc::install_host(std::move(host));
    shell_program();
    EXPECT_EQ(commands->commands, std::vector<std::string>{g_command});
    EXPECT_EQ(g_status, 3 << 8);
    EXPECT_EQ(g_processor, 1);
    pc::headless().reset();  // the recorder finishes its file
    const std::string text = test_support::read_file(rec);
    EXPECT_NE(text.find(" x1 d/ x768+"), std::string::npos) << text;

    pc::Headless& h = pc::headless();
    h.replay(rec);
    g_status = g_processor = -5;
    shell_program();
    EXPECT_EQ(g_status, 3 << 8);
    EXPECT_EQ(g_processor, 1);
    EXPECT_FALSE(std::filesystem::exists(made)) << "the command ran again";
    EXPECT_GE(h.now_ms(), 60) << "the time the command took passed";
    EXPECT_FALSE(h.replaying());
}

TEST(DosSystemRecorded, PlaybackOnTheTerminalAnswersThenTheInnerHostRuns) {
    test_support::TempDir dir;
    const std::string rec = (dir / "p.zfrec").string();
    test_support::write_file(rec, "zfrec 1\nstart 631270800500000 3600\nstep 10000\nx512 x-1\n");
    auto inner = std::make_unique<CommandHost>();
    CommandHost* commands = inner.get();
    auto host =
        pc::record::make_playback_host(std::move(inner), std::make_unique<pc::record::Replay>(rec));
    EXPECT_EQ(host->run_command("first"), 2 << 8);
    errno = 0;
    EXPECT_EQ(host->run_command("second"), -1);
    EXPECT_EQ(errno, ENOSYS);
    EXPECT_TRUE(commands->commands.empty()) << "a replay runs nothing";
    EXPECT_EQ(host->run_command("third"), 3 << 8);  // the recording is over: live
    EXPECT_EQ(commands->commands, std::vector<std::string>{"third"});
}

TEST(DosSystemRecorded, StatusesOutsideTheirRangeAreRefusedWithTheLine) {
    const std::string head = "zfrec 1\nstart 631270800500000 3600\nstep 10000\n";
    for (const char* bad : {"x65536", "x-2", "x", "x1+", "x+5"}) {
        try {
            pc::record::parse_recording(head + "t " + bad + "\n", "r.zfrec");
            ADD_FAILURE() << bad << " was read";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find("r.zfrec:4: bad "), std::string::npos) << e.what();
        }
    }
    const auto r = pc::record::parse_recording(head + "x-1 x65535+20\n", "r.zfrec");
    ASSERT_EQ(r.tokens.size(), 2u);
    EXPECT_EQ(r.tokens[0].value, -1);
    EXPECT_EQ(r.tokens[1].value, 65535);
    EXPECT_EQ(r.tokens[1].advance, 20);
}

TEST(DosSystemHeadless, TheCommandRunsInDriveCsDirectoryWithItsStatus) {
    test_support::TempDir dir;
    std::filesystem::create_directory(dir / "Sub");
    pc::headless().set_drive_c(dir.path().string());
    const auto here = std::filesystem::current_path();
    EXPECT_NE(zfdos_system(nullptr), 0);
    EXPECT_EQ(zfdos_system("exit 3"), 3 << 8);
    ASSERT_EQ(zfdos_chdir("\\SUB"), 0);
    EXPECT_EQ(zfdos_system("touch made"), 0);
    EXPECT_TRUE(std::filesystem::exists(dir / "Sub" / "made"));
    EXPECT_EQ(std::filesystem::current_path(), here) << "the program's own is put back";
}

}  // namespace

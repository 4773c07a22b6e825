// The printer device: where the bytes go, and what happens when they
// cannot go there.
#include "pc/terminal/printer_device.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using pc::term::PrinterDevice;

// Thrown by the abort callback in place of ending the process, so that a test can catch it.
struct Aborted {};

class PrinterTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the final name over the X's, so this must be a writable array and not a
        // pointer to a literal.
        char tmpl[] = "/tmp/zf-printer-test-XXXXXX";
        dir = mkdtemp(tmpl);
    }
    void TearDown() override { fs::remove_all(dir); }

    // The whole file, byte for byte; a file that cannot be opened reads as an empty string.
    std::string read(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    // A device whose prompt answers from `answers` and records what it showed.
    std::unique_ptr<PrinterDevice> device(std::string destination) {
        // The prompt callback holds the fixture's this pointer, so a device must not outlive its
        // test.
        return std::make_unique<PrinterDevice>(
            std::move(destination), dir.string(),
            [this](const std::vector<std::string>& lines) {
                // The order matters: the prompt is recorded, then the hook may change the file
                // system, and after that the answer goes back, so a Retry meets the changed state.
                prompts.push_back(lines);
                if (on_prompt) on_prompt();
                // With no answers left the reply is Ignore, so an unexpected prompt shows up in
                // the count and does not hang the test.
                const char a = answers.empty() ? 'I' : answers.front();
                if (!answers.empty()) answers.erase(0, 1);
                return a;
            },
            [] { throw Aborted{}; });
    }

    void print(PrinterDevice& p, const std::string& s) {
        // Taken as unsigned char so that bytes from 0x80 up are not passed on as negative values.
        for (unsigned char c : s) p.put(c);
    }

    fs::path dir;
    // One letter for each prompt, used up from the front: A, R or I.
    std::string answers;
    std::function<void()> on_prompt;
    std::vector<std::vector<std::string>> prompts;
};

TEST_F(PrinterTest, DefaultFileInTheStartDirectoryIsAppended) {
    // The temporary stream is closed at the end of this statement, so the text is in the file
    // before the device opens it.
    std::ofstream(dir / "zenfold-printer.txt") << "earlier\n";
    auto p = device("");
    print(*p, "Order form\r\n\f");
    const std::string note = p->finish();
    EXPECT_EQ(read(dir / "zenfold-printer.txt"), "earlier\nOrder form\r\n\f");
    EXPECT_NE(note.find((dir / "zenfold-printer.txt").string()), std::string::npos) << note;
    // Counts this job alone: 10 letters and spaces plus CR, LF and FF, without the 8 bytes already
    // in the file.
    EXPECT_NE(note.find("13 bytes"), std::string::npos) << note;
    EXPECT_TRUE(prompts.empty());
}

TEST_F(PrinterTest, NothingPrintedSaysNothing) {
    auto p = device("");
    EXPECT_EQ(p->finish(), "");
    // The file must not even be created until there is something to write.
    EXPECT_FALSE(fs::exists(dir / "zenfold-printer.txt"));
}

TEST_F(PrinterTest, CommandReadsTheBytesOnItsInput) {
    const fs::path out = dir / "piped.txt";
    auto p = device("|tr a-z A-Z > " + out.string());
    print(*p, "line one\nline two");  // the last line has no end: sent at finish
    const std::string note = p->finish();
    // Read straight after finish, so finish may return only when the command has written all its
    // output.
    EXPECT_EQ(read(out), "LINE ONE\nLINE TWO");
    EXPECT_NE(note.find("command 'tr a-z A-Z"), std::string::npos) << note;
}

TEST_F(PrinterTest, FailingCommandIsReportedWithWhatItSaid) {
    auto p = device("|echo out of paper >&2; exit 3");
    print(*p, "page\n");
    const std::string note = p->finish();
    EXPECT_NE(note.find("ended with status 3"), std::string::npos) << note;
    EXPECT_NE(note.find("out of paper"), std::string::npos) << note;
}

TEST_F(PrinterTest, UnopenableFileAsksAndRetryPrints) {
    const fs::path target = dir / "later" / "prn.txt";
    answers = "R";
    // The directory is missing at the first try and made during the prompt, so the retry can open
    // the file.
    on_prompt = [&] { fs::create_directory(dir / "later"); };
    auto p = device(target.string());
    print(*p, "hello\n");
    ASSERT_EQ(prompts.size(), 1u);
    EXPECT_EQ(prompts[0].front(), "Not ready error writing device PRN");
    EXPECT_NE(prompts[0][1].find("No such file or directory"), std::string::npos);
    EXPECT_EQ(prompts[0].back(), "Abort, Retry, Ignore? ");
    // Read before finish: a completed line has to be in the file already.
    EXPECT_EQ(read(target), "hello\n");
}

TEST_F(PrinterTest, IgnoreDiscardsAndTheNoteSaysSo) {
    answers = "II";
    auto p = device("/dev/full");  // every write fails: no space
    print(*p, "one\ntwo\n");
    // Opening /dev/full works and each write fails, so each of the two lines brings its own
    // prompt.
    ASSERT_EQ(prompts.size(), 2u);
    EXPECT_EQ(prompts[0].front(), "Write fault error writing device PRN");
    const std::string note = p->finish();
    EXPECT_NE(note.find("8 bytes could not be printed"), std::string::npos) << note;
}

TEST_F(PrinterTest, AbortEndsTheProgram) {
    answers = "A";
    auto p = device((dir / "missing" / "x").string());
    // The directory is never made, so the open fails, and the answer A sends the exception out
    // through put.
    EXPECT_THROW(print(*p, "x\n"), Aborted);
}

// A destination that cannot be opened is asked about once a job: after
// Ignore the rest of the page goes without a prompt a line, and the next
// page asks again.
TEST_F(PrinterTest, IgnoringADestinationThatCannotBeOpenedSkipsTheRestOfTheJob) {
    const fs::path target = dir / "missing" / "o.txt";
    auto p = device(target.string());
    // Three lines and the form feed that ends the job, 15 bytes in all. The 10 bytes of the next
    // page bring the discarded total to 25.
    print(*p, "one\ntwo\nthree\n\f");
    EXPECT_EQ(prompts.size(), 1u);
    print(*p, "next page\n");
    EXPECT_EQ(prompts.size(), 2u);
    const std::string note = p->finish();
    EXPECT_EQ(note, "zenfold: nothing was printed to " + target.string() +
                        "; 25 bytes could not be printed and were discarded\n");
}

}  // namespace

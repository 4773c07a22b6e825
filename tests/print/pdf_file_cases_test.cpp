// The files a user may name as the PDF printer's destination, each printed
// to through the writer program: the pages go after those the file holds,
// the file stays what it was (its links, mode, owner and other names), and
// what cannot be printed to is refused with the reason, left as it is.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>

#include "common/temp_dir.h"
#include "pc/render/pdf_pages.h"
#include "pc/render/pdf_writer_client.h"
#include "print/pdf_words.h"

namespace {

namespace fs = std::filesystem;
using pc::render::Paper;
using print_test::Word;

// A PDF with one word a page.
void make_pdf(const fs::path& path, const std::vector<std::string>& words) {
    pc::render::PageLayout layout;
    for (std::size_t i = 0; i < words.size(); ++i) layout.put((i ? "\f" : "") + words[i]);
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::string why;
    if (fd < 0 || !pc::render::write_pdf(layout.sheets(), Paper::letter, fd, &why))
        throw std::runtime_error("cannot make " + path.string() + ": " + why);
    ::close(fd);
}

// A PDF of one page under a chain of `levels` page-tree nodes.
std::string deep_pdf(int levels) {
    std::string s = "%PDF-1.4\n";
    std::vector<std::size_t> at(static_cast<std::size_t>(levels) + 3);
    auto obj = [&](int n, const std::string& body) {
        at[static_cast<std::size_t>(n)] = s.size();
        s += std::to_string(n) + " 0 obj\n" + body + "\nendobj\n";
    };
    obj(1, "<< /Type /Catalog /Pages 2 0 R >>");
    for (int n = 2; n < levels + 2; ++n)
        obj(n, "<< /Type /Pages /Kids [" + std::to_string(n + 1) + " 0 R] /Count 1" +
                   (n > 2 ? " /Parent " + std::to_string(n - 1) + " 0 R" : "") + " >>");
    const int page = levels + 2;
    obj(page,
        "<< /Type /Page /Parent " + std::to_string(page - 1) + " 0 R /MediaBox [0 0 612 792] >>");
    const std::size_t xref = s.size();
    s += "xref\n0 " + std::to_string(page + 1) + "\n0000000000 65535 f \n";
    char line[32];
    for (int n = 1; n <= page; ++n) {
        std::snprintf(line, sizeof line, "%010zu 00000 n \n", at[static_cast<std::size_t>(n)]);
        s += line;
    }
    s += "trailer\n<< /Size " + std::to_string(page + 1) + " /Root 1 0 R >>\nstartxref\n" +
         std::to_string(xref) + "\n%%EOF\n";
    return s;
}

void qpdf(const std::string& args) {
    int status = -1;
    print_test::run("qpdf " + args + " 2>&1", &status);
    if (status != 0) throw std::runtime_error("qpdf " + args + " failed");
}

std::vector<std::string> page_words(const fs::path& pdf) {
    std::vector<std::string> out;
    for (const Word& w : print_test::pdf_words(pdf, pc::render::grid_left(Paper::letter), 0))
        out.push_back(w.text);
    return out;
}

bool checks_out(const fs::path& pdf) {
    int status = -1;
    print_test::run("qpdf --check '" + pdf.string() + "' >/dev/null 2>&1", &status);
    return status == 0;
}

// Prints one page, "ours"; false and why when the file is refused.
bool print_page(const std::string& name, std::string* why) {
    pc::render::PdfWriterClient printer(name, Paper::letter);
    if (!printer.open(why)) return false;
    return printer.write("ours\f", 5, why) && printer.end(why);
}

std::vector<fs::path> files_in(const fs::path& dir) {
    std::vector<fs::path> out;
    std::error_code ignored;
    for (const auto& e : fs::recursive_directory_iterator(dir, ignored)) out.push_back(e.path());
    std::sort(out.begin(), out.end());
    return out;
}

mode_t mode_of(const fs::path& p) {
    struct stat st {};
    stat(p.c_str(), &st);
    return st.st_mode & 07777;
}

class PdfFiles : public ::testing::Test {
protected:
    void SetUp() override {
        // The copies the writer keeps aside go here, where the test sees them.
        aside_ = dir_ / "tmp";
        fs::create_directory(aside_);
        const char* tmp = std::getenv("TMPDIR");
        if (tmp) old_tmpdir_ = tmp;
        had_tmpdir_ = tmp != nullptr;
        setenv("TMPDIR", aside_.c_str(), 1);
    }
    void TearDown() override {
        if (had_tmpdir_)
            setenv("TMPDIR", old_tmpdir_.c_str(), 1);
        else
            unsetenv("TMPDIR");
        // A read-only directory is removed too.
        std::error_code ignored;
        for (const auto& e : fs::recursive_directory_iterator(dir_.path(), ignored))
            if (e.is_directory()) chmod(e.path().c_str(), 0755);
    }
    fs::path aside_dir() const { return aside_ / ("zenfold-pdf-" + std::to_string(geteuid())); }

    test_support::TempDir dir_;
    fs::path aside_;
    std::string old_tmpdir_;
    bool had_tmpdir_ = false;
};

TEST_F(PdfFiles, EachKindOfFileGetsThePagesOrIsRefusedAndLeftAsItIs) {
    const bool root = geteuid() == 0;
    struct Case {
        const char* name;
        // Makes the files; the name to print to and the file the pages go to.
        std::function<std::pair<fs::path, fs::path>(const fs::path&)> setup;
        // Empty: the pages are added; else the reason given.
        std::string refusal;
        std::vector<std::string> words;  // the file's words afterwards
        std::function<void(const fs::path&)> check;
    } cases[] = {
        {"a symbolic link to a PDF elsewhere",
         [](const fs::path& d) {
             fs::create_directory(d / "elsewhere");
             make_pdf(d / "elsewhere" / "three.pdf", {"one", "two", "three"});
             fs::create_directory(d / "here");
             fs::create_symlink("../elsewhere/three.pdf", d / "here" / "link.pdf");
             return std::pair{d / "here" / "link.pdf", d / "elsewhere" / "three.pdf"};
         },
         "",
         {"one", "two", "three", "ours"},
         [](const fs::path& d) { EXPECT_TRUE(fs::is_symlink(d / "here" / "link.pdf")); }},
        {"a link to a link",
         [](const fs::path& d) {
             make_pdf(d / "real.pdf", {"one"});
             fs::create_symlink("real.pdf", d / "first.pdf");
             fs::create_symlink(d / "first.pdf", d / "second.pdf");
             return std::pair{d / "second.pdf", d / "real.pdf"};
         },
         "",
         {"one", "ours"},
         nullptr},
        {"a hard link: both names have the pages",
         [](const fs::path& d) {
             make_pdf(d / "a.pdf", {"one", "two"});
             fs::create_hard_link(d / "a.pdf", d / "b.pdf");
             return std::pair{d / "b.pdf", d / "a.pdf"};
         },
         "",
         {"one", "two", "ours"},
         [](const fs::path& d) {
             EXPECT_EQ(fs::hard_link_count(d / "a.pdf"), 2u);
             EXPECT_TRUE(fs::equivalent(d / "a.pdf", d / "b.pdf"));
         }},
        {"a file of mode 0600 keeps it",
         [](const fs::path& d) {
             make_pdf(d / "own.pdf", {"one"});
             chmod((d / "own.pdf").c_str(), 0600);
             return std::pair{d / "own.pdf", d / "own.pdf"};
         },
         "",
         {"one", "ours"},
         [](const fs::path& d) { EXPECT_EQ(mode_of(d / "own.pdf"), 0600u); }},
        {"a file of another owner keeps its owner (when root prints)",
         [root](const fs::path& d) {
             make_pdf(d / "theirs.pdf", {"one"});
             if (root && chown((d / "theirs.pdf").c_str(), 1234, 1234) != 0) ADD_FAILURE();
             return std::pair{d / "theirs.pdf", d / "theirs.pdf"};
         },
         "",
         {"one", "ours"},
         [root](const fs::path& d) {
             struct stat st {};
             stat((d / "theirs.pdf").c_str(), &st);
             if (root) {
                 EXPECT_EQ(st.st_uid, 1234u);
             }
         }},
        {"a read-only file: its mode stays, and only root may add to it",
         [](const fs::path& d) {
             make_pdf(d / "kept.pdf", {"one"});
             chmod((d / "kept.pdf").c_str(), 0444);
             return std::pair{d / "kept.pdf", d / "kept.pdf"};
         },
         root ? "" : "kept.pdf: Permission denied",
         root ? std::vector<std::string>{"one", "ours"} : std::vector<std::string>{"one"},
         [](const fs::path& d) { EXPECT_EQ(mode_of(d / "kept.pdf"), 0444u); }},
        {"a writable PDF in a read-only directory",
         [](const fs::path& d) {
             fs::create_directory(d / "ro");
             make_pdf(d / "ro" / "in.pdf", {"one"});
             chmod((d / "ro").c_str(), 0555);
             return std::pair{d / "ro" / "in.pdf", d / "ro" / "in.pdf"};
         },
         "",
         {"one", "ours"},
         [](const fs::path& d) {
             EXPECT_EQ(files_in(d / "ro"), std::vector<fs::path>{d / "ro" / "in.pdf"});
         }},
        {"a symbolic link to /dev/full",
         [](const fs::path& d) {
             fs::create_symlink("/dev/full", d / "full.pdf");
             return std::pair{d / "full.pdf", d / "full.pdf"};
         },
         "full.pdf (a link to /dev/full): a character device, not a regular file",
         {},
         [](const fs::path& d) { EXPECT_TRUE(fs::is_symlink(d / "full.pdf")); }},
        {"a FIFO",
         [](const fs::path& d) {
             mkfifo((d / "f.pdf").c_str(), 0644);
             return std::pair{d / "f.pdf", d / "f.pdf"};
         },
         "f.pdf: a FIFO, not a regular file",
         {},
         nullptr},
        {"a directory",
         [](const fs::path& d) {
             fs::create_directory(d / "d.pdf");
             return std::pair{d / "d.pdf", d / "d.pdf"};
         },
         "d.pdf: Is a directory",
         {},
         nullptr},
        {"an encrypted PDF that opens without a password",
         [](const fs::path& d) {
             make_pdf(d / "plain.pdf", {"one"});
             qpdf("--encrypt '' owner 256 -- '" + (d / "plain.pdf").string() + "' '" +
                  (d / "locked.pdf").string() + "'");
             return std::pair{d / "locked.pdf", d / "locked.pdf"};
         },
         "locked.pdf: an encrypted PDF file, to which no pages are added; it is left as it is",
         {},
         nullptr},
        {"an encrypted PDF with a user password",
         [](const fs::path& d) {
             make_pdf(d / "plain.pdf", {"one"});
             qpdf("--encrypt user owner 256 -- '" + (d / "plain.pdf").string() + "' '" +
                  (d / "locked.pdf").string() + "'");
             return std::pair{d / "locked.pdf", d / "locked.pdf"};
         },
         "locked.pdf: an encrypted PDF file (it needs a password)",
         {},
         nullptr},
        {"a page tree 50,000 levels deep",
         [](const fs::path& d) {
             test_support::write_file(d / "deep.pdf", deep_pdf(50'000));
             return std::pair{d / "deep.pdf", d / "deep.pdf"};
         },
         "deep.pdf: a PDF file whose pages cannot be added to: its page tree is more than 256 "
         "levels deep; it is left as it is",
         {},
         nullptr},
        {"a file larger than the writer reads",
         [](const fs::path& d) {
             test_support::write_file(d / "big.pdf", "%PDF-1.4\n");
             fs::resize_file(d / "big.pdf", (std::uintmax_t{64} << 20) + 1);
             return std::pair{d / "big.pdf", d / "big.pdf"};
         },
         "big.pdf: larger than 64 MB, too large to add pages to; it is left as it is",
         {},
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path d = dir_ / "case";
        fs::create_directory(d);
        const auto [name, target] = c.setup(d);
        std::string before;
        if (fs::is_regular_file(target)) before = print_test::run("cat '" + target.string() + "'");
        std::string why;
        const bool printed = print_page(name, &why);
        EXPECT_EQ(printed, c.refusal.empty()) << why;
        if (c.refusal.empty()) {
            EXPECT_TRUE(checks_out(target));
            EXPECT_EQ(page_words(target), c.words);
        } else {
            EXPECT_NE(why.find(c.refusal), std::string::npos) << why;
            if (fs::is_regular_file(target)) {
                EXPECT_EQ(print_test::run("cat '" + target.string() + "'"), before);
            }
        }
        if (c.check) c.check(d);
        // No copy kept aside is left behind.
        EXPECT_TRUE(files_in(aside_dir()).empty());
        std::error_code ignored;
        for (const auto& e : fs::recursive_directory_iterator(d, ignored))
            if (e.is_directory()) chmod(e.path().c_str(), 0755);
        fs::remove_all(d);
    }
}

TEST_F(PdfFiles, ANewFileTakesItsModeFromTheUmask) {
    for (mode_t mask : {022, 077}) {
        SCOPED_TRACE(mask);
        const fs::path pdf = dir_ / ("new" + std::to_string(mask) + ".pdf");
        const mode_t old = umask(mask);
        std::string why;
        EXPECT_TRUE(print_page(pdf, &why)) << why;
        umask(old);
        EXPECT_EQ(mode_of(pdf), 0666u & ~mask);
        EXPECT_EQ(page_words(pdf), std::vector<std::string>{"ours"});
    }
}

// A writer killed while it rewrote the file left what the file held aside:
// the next one puts it back before it adds its own pages, whichever name
// of the file it was kept for; a copy kept for a file that is gone (its
// inode now another's) is cleared and put nowhere.
TEST_F(PdfFiles, ACopyLeftAsideByAWriterKilledHalfwayIsPutBack) {
    struct Case {
        const char* name;
        const char* kept_for;
        std::vector<std::string> words;
    } cases[] = {
        {"kept for the same name", "out.pdf", {"one", "two", "ours"}},
        {"kept for another name of the file", "other-name.pdf", {"one", "two", "ours"}},
        {"kept for a file that is gone", "gone.pdf", {"ours"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path pdf = dir_ / "out.pdf";
        make_pdf(pdf, {"one", "two"});
        fs::create_hard_link(pdf, dir_ / "other-name.pdf");
        const std::string held = print_test::run("cat '" + pdf.string() + "'");
        // Half rewritten; where the file is not ours, empty.
        test_support::write_file(
            pdf, c.words.size() > 1 ? held.substr(0, held.size() / 2) : std::string());
        struct stat st {};
        ASSERT_EQ(stat(pdf.c_str(), &st), 0);
        fs::create_directory(aside_dir());
        chmod(aside_dir().c_str(), 0700);
        const fs::path aside =
            aside_dir() / (std::to_string(st.st_dev) + "-" + std::to_string(st.st_ino));
        test_support::write_file(aside,
                                 "zenfold-pdf-aside " + (dir_ / c.kept_for).string() + "\n" + held);
        std::string why;
        ASSERT_TRUE(print_page(pdf, &why)) << why;
        EXPECT_TRUE(checks_out(pdf));
        EXPECT_EQ(page_words(pdf), c.words);
        EXPECT_TRUE(files_in(aside_dir()).empty());
        fs::remove(pdf);
        fs::remove(dir_ / "other-name.pdf");
    }
}

// Two printers at once, each adding a page at a time: every page of both
// is in the file, each printer's in its own order.
TEST_F(PdfFiles, ConcurrentPrintersAddTheirPagesOneAfterTheOther) {
    const fs::path pdf = dir_ / "shared.pdf";
    pc::render::PdfWriterClient a(pdf, Paper::letter), b(pdf, Paper::letter);
    std::string why;
    ASSERT_TRUE(a.open(&why)) << why;
    ASSERT_TRUE(b.open(&why)) << why;
    constexpr int kRounds = 8;
    for (int i = 1; i <= kRounds; ++i) {
        const std::string pa = "a" + std::to_string(i) + "\f", pb = "b" + std::to_string(i) + "\f";
        ASSERT_TRUE(a.write(pa.data(), pa.size(), &why)) << why;
        ASSERT_TRUE(b.write(pb.data(), pb.size(), &why)) << why;
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
    }
    ASSERT_TRUE(a.end(&why)) << why;
    ASSERT_TRUE(b.end(&why)) << why;
    EXPECT_TRUE(checks_out(pdf));
    std::vector<std::string> as, bs;
    for (const std::string& w : page_words(pdf)) (w[0] == 'a' ? as : bs).push_back(w);
    std::vector<std::string> want_a, want_b;
    for (int i = 1; i <= kRounds; ++i)
        want_a.push_back("a" + std::to_string(i)), want_b.push_back("b" + std::to_string(i));
    EXPECT_EQ(as, want_a);
    EXPECT_EQ(bs, want_b);
    EXPECT_EQ(print_test::pdf_pages(pdf), 2 * kRounds);
}

}  // namespace

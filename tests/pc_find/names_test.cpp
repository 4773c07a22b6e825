// 8.3 aliases of host names.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "pc/machine/dos_names.h"

namespace {

struct AliasCase {
    std::vector<std::string> hosts, dos;
};

void PrintTo(const AliasCase& c, std::ostream* os) {
    for (const auto& h : c.hosts) *os << h << ' ';
}

class Aliases : public ::testing::TestWithParam<AliasCase> {};

TEST_P(Aliases, GivesEachHostNameItsDosName) {
    EXPECT_EQ(pc::dos_names(GetParam().hosts), GetParam().dos);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Aliases,
    ::testing::Values(
        AliasCase{{"SHORT.TXT", "README", "A-B_C.$$$"}, {"SHORT.TXT", "README", "A-B_C.$$$"}},
        // Upper-casing is enough unless the upper-case name is taken.
        AliasCase{{"Mixed.Txt", "lower.c"}, {"MIXED.TXT", "LOWER.C"}},
        AliasCase{{"readme", "README"}, {"README~1", "README"}},
        // Numbered in byte order of the host names, whatever the listing order.
        AliasCase{{"longnamefile.txt", "Long Name.txt"}, {"LONGNA~2.TXT", "LONGNA~1.TXT"}},
        AliasCase{{"longnamefile.txt", "LONGNA~1.TXT"}, {"LONGNA~2.TXT", "LONGNA~1.TXT"}},
        AliasCase{{".bashrc", ".config.json"}, {"BASHRC~1", "CONFIG~1.JSO"}},
        AliasCase{{"archive.tar.gz", "a.jpeg", "name."}, {"ARCHIV~1.GZ", "A~1.JPE", "NAME~1"}},
        AliasCase{{"a+b.txt", "caf\xc3\xa9.txt", "x y"}, {"A_B~1.TXT", "CAF_~1.TXT", "XY~1"}},
        AliasCase{{"..."}, {"_~1"}}));

TEST(Aliases, TenthCollisionShortensTheBase) {
    std::vector<std::string> hosts;
    for (int i = 9; i >= 0; --i) hosts.push_back("verylongname" + std::to_string(i) + ".txt");
    const auto dos = pc::dos_names(hosts);
    EXPECT_EQ(dos.front(), "VERYL~10.TXT");
    EXPECT_EQ(dos[1], "VERYLO~9.TXT");
    EXPECT_EQ(dos.back(), "VERYLO~1.TXT");
}

}  // namespace

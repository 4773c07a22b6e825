// The old programs' tests in tmux: steps of keys and what the screen then
// shows, waited for all at once, and whole screens against their goldens.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "common/tmux_session.h"

namespace dos_programs {

// Keys sent, then texts each on its row (0-based; -1 anywhere), texts that
// must be gone from the screen, and the whole screen as
// tests/dos/golden/programs/<whole>.screen holds it (written afresh with
// ZF_UPDATE_GOLDEN=1).
struct Step {
    std::string keys;
    std::vector<std::pair<int, std::string>> rows;
    std::vector<std::string> gone = {};
    std::string whole = {};
};

inline std::string file_bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Row r (0-based) of a screen as tmux gives it; the whole screen for -1.
inline std::string row_of(const std::string& screen, int r) {
    if (r < 0) return screen;
    std::size_t at = 0;
    for (int i = 0; i < r && at != std::string::npos; ++i) {
        at = screen.find('\n', at);
        if (at != std::string::npos) ++at;
    }
    if (at == std::string::npos) return "";
    return screen.substr(at, screen.find('\n', at) - at);
}

inline void whole_screen(test_support::TmuxSession& session, const std::string& name) {
    const std::string path =
        std::string(ZENFOLD_SOURCE_DIR) + "/tests/dos/golden/programs/" + name + ".screen";
    if (std::getenv("ZF_UPDATE_GOLDEN")) {
        usleep(300000);
        std::ofstream(path) << session.screen();
        return;
    }
    const std::string want = file_bytes(path);
    ASSERT_FALSE(want.empty()) << "no " << path;
    std::string screen;
    for (int tries = 0; tries < 100 && (screen = session.screen()) != want; ++tries) usleep(50000);
    EXPECT_EQ(screen, want) << name;
}

// Each step's keys, then what it expects. tmux gives rows without their
// trailing blanks, so a text's own are not looked for.
inline void run_steps(test_support::TmuxSession& session, std::vector<Step> steps) {
    for (Step& s : steps)
        for (auto& [r, text] : s.rows) text.erase(text.find_last_not_of(' ') + 1);
    for (const Step& s : steps) {
        if (!s.keys.empty()) session.keys(s.keys);
        std::string screen;
        for (int tries = 0; tries < 200; ++tries) {
            screen = session.screen();
            bool all = true;
            for (const auto& [r, text] : s.rows)
                all = all && row_of(screen, r).find(text) != std::string::npos;
            for (const std::string& text : s.gone)
                all = all && screen.find(text) == std::string::npos;
            if (all) break;
            usleep(50000);
        }
        for (const auto& [r, text] : s.rows)
            EXPECT_NE(row_of(screen, r).find(text), std::string::npos)
                << "after keys " << s.keys << ": row " << r << " lacks " << text << "\n"
                << screen;
        for (const std::string& text : s.gone)
            EXPECT_EQ(screen.find(text), std::string::npos)
                << "after keys " << s.keys << ": " << text << " still shows\n"
                << screen;
        if (!s.whole.empty()) whole_screen(session, s.whole);
    }
}

}  // namespace dos_programs

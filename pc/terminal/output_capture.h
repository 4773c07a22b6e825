// Standard output and error held back while the screen is up: a line
// written to the terminal then would garble the screen and vanish with the
// alternate screen. What was written is shown, in order, once the terminal
// is restored.
#pragma once
#include <mutex>
#include <string>
#include <thread>

namespace pc::term {

class OutputCapture {
public:
    // Takes fd 1 (`out`) and fd 2 (`err`): those that were the terminal
    // before the session opened fds of its own, which may have taken the
    // numbers of closed ones.
    void start(bool out, bool err);
    // Gives them back and writes to the terminal what came meanwhile.
    void finish();
    ~OutputCapture() { finish(); }

private:
    void read_loop();
    int saved_[3] = {-1, -1, -1};  // the real fds 1 and 2
    int pipe_[2] = {-1, -1};       // fds 1 and 2 write into [1]
    int stop_[2] = {-1, -1};       // a byte in [1] ends the reader
    bool started_ = false;
    std::thread reader_;
    std::mutex mutex_;
    std::string held_;
};

}  // namespace pc::term

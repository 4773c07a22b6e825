// Standard output and error held back while the screen is up: a line
// written to the terminal then would garble the screen and vanish with the
// alternate screen. What was written is shown, in order, once the terminal
// is restored, and also when a signal ends the program (signals.h).
#pragma once
#include <atomic>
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
    // The same from a signal handler: write(), read() and dup2() only.
    void finish_from_signal();
    static void on_signal();

    int saved_[3] = {-1, -1, -1};  // the real fds 1 and 2
    int pipe_[2] = {-1, -1};       // fds 1 and 2 write into [1]
    int stop_[2] = {-1, -1};       // a byte in [1] ends the reader
    // What the reader took from the pipe, in a file in memory rather than
    // on the heap, so that a signal handler may read it back.
    int held_ = -1;
    bool started_ = false;
    std::thread reader_;
    std::atomic<bool> signalled_{false};  // a handler wants the reader still
    std::atomic<bool> parked_{false};     // the reader has stopped
};

}  // namespace pc::term

// The test main's promise to the tests that start children and signal
// them: a child dies of the signal even when the suite was started with it
// ignored or blocked, and a program that hangs is killed at the run limit.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

namespace {

TEST(ChildSignals, AChildDiesOfWhatTheSuiteIgnoresOrBlocks) {
    for (int sig : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
        SCOPED_TRACE(sig);
        struct sigaction ignore {
        }, was{};
        ignore.sa_handler = SIG_IGN;
        sigaction(sig, &ignore, &was);
        sigset_t block, old;
        sigemptyset(&block);
        sigaddset(&block, sig);
        sigprocmask(SIG_BLOCK, &block, &old);
        const pid_t child = fork();
        if (child == 0) {
            execl("/bin/sleep", "sleep", "30", static_cast<char*>(nullptr));
            _exit(127);
        }
        sigprocmask(SIG_SETMASK, &old, nullptr);
        sigaction(sig, &was, nullptr);
        ASSERT_GT(child, 0);
        std::this_thread::sleep_for(std::chrono::milliseconds(50));  // let it exec
        kill(child, sig);
        int status = 0;
        pid_t done = 0;
        for (int i = 0; i < 500 && (done = waitpid(child, &status, WNOHANG)) == 0; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (done == 0) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            ADD_FAILURE() << "the child did not die of the signal";
        } else {
            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == sig);
        }
    }
}

}  // namespace

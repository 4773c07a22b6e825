// A PulseAudio server of the test's own: a null sink in a runtime directory
// of its own, which no other program uses, and recordings of the sink's
// monitor with parec. Stopped with the object.
#pragma once
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

namespace audio_test {

// Owns two child processes, the server and at most one recorder, both started by spawn() and ended
// by stop(). The constructor returns once the socket appears or ten seconds pass, so check ok()
// before the first record().
class SoundServer {
public:
    static constexpr const char* kSink = "zftest";

    explicit SoundServer(const std::filesystem::path& dir)
        : dir_(dir), socket_((dir / "native").string()) {
        std::filesystem::create_directories(dir / "pulse");
        // --daemonize=no keeps the forked pid the server's own, which stop() must signal and reap.
        // With -n no default script is read, so only the two modules named here are loaded.
        server_ =
            spawn({"pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=60", "--disable-shm=yes",
                   "--use-pid-file=no", "--log-target=stderr", "-L",
                   std::string("module-null-sink sink_name=") + kSink + " rate=48000 channels=1",
                   "-L", "module-native-protocol-unix auth-anonymous=1 socket=" + socket_},
                  (dir / "server.log").string());
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!std::filesystem::exists(socket_) && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ~SoundServer() {
        // The recorder is a client of the server, so it ends first.
        stop_recording();
        stop(server_);
    }
    SoundServer(const SoundServer&) = delete;
    SoundServer& operator=(const SoundServer&) = delete;

    // A positive pid shows only that fork() worked. If the exec fails or the server gives up
    // early, the missing socket tells.
    bool ok() const { return server_ > 0 && std::filesystem::exists(socket_); }
    std::string server() const { return "unix:" + socket_; }
    // What the runtime directory variables point at, for clients.
    std::string runtime_dir() const { return dir_.string(); }
    std::string pulse_dir() const { return (dir_ / "pulse").string(); }

    // Records the sink's monitor, 32-bit float mono at 48 kHz, to `path`.
    void record(const std::string& path) {
        recorder_ =
            spawn({"parec", "--server=" + server(), "-d", std::string(kSink) + ".monitor", "--raw",
                   "--format=float32le", "--rate=48000", "--channels=1", "--latency-msec=10", path},
                  (dir_ / "parec.log").string());
    }
    void stop_recording() {
        // stop() ignores -1, so a second call does nothing. Without the reset below, the
        // destructor would signal a pid already reaped, which the system may have given to another
        // process.
        stop(recorder_);
        recorder_ = -1;
    }

private:
    // Runs args[0] against this server; standard output to `out` (or the log).
    pid_t spawn(std::vector<std::string> args, const std::string& log,
                const std::string& out = {}) const {
        const pid_t pid = fork();
        if (pid == 0) {
            // Set after the fork, so the test's own environment stays as it was.
            setenv("XDG_RUNTIME_DIR", dir_.c_str(), 1);
            setenv("PULSE_RUNTIME_PATH", (dir_ / "pulse").c_str(), 1);
            setenv("HOME", dir_.c_str(), 1);
            const int fd = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            const int null = ::open("/dev/null", O_RDONLY);
            const int to =
                out.empty() ? fd : ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            dup2(null, 0), dup2(to, 1), dup2(fd, 2);
            std::vector<char*> argv;
            for (std::string& a : args) argv.push_back(a.data());
            argv.push_back(nullptr);
            execvp(argv[0], argv.data());
            // Reached only when the exec fails. _exit() skips the exit handlers and stdio buffers
            // copied from the test process.
            _exit(127);
        }
        return pid;
    }
    static void stop(pid_t pid) {
        if (pid <= 0) return;
        kill(pid, SIGTERM);
        int status = 0;
        // Waits up to 200 * 10 ms, two seconds, for the process to end by itself.
        for (int i = 0; i < 200 && waitpid(pid, &status, WNOHANG) == 0; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        // If the loop has already reaped the child, waitpid() gives -1 here, not 0, and no SIGKILL
        // is sent.
        if (waitpid(pid, &status, WNOHANG) == 0) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
        }
    }

    std::filesystem::path dir_;
    std::string socket_;
    pid_t server_ = -1;
    pid_t recorder_ = -1;
};

}  // namespace audio_test

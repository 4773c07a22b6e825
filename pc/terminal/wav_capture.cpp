#include "pc/terminal/wav_capture.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

#include "pc/audio/recorder.h"
#include "pc/terminal/signals.h"

namespace pc::term {
namespace {

// How often the thread brings the file up to date, and how far behind
// program time: an event reaches the thread a little after its stamp, and
// the samples before it must not be written yet.
constexpr int kWriteEveryMs = 20;
constexpr std::int64_t kBehindUs = 50'000;
// How long a signal handler waits for the file to be finished.
constexpr int kSignalWaitMs = 500;

std::atomic<WavCapture::Impl*> g_capture{nullptr};

// One byte down a pipe; a full pipe already holds one.
void poke(int fd) {
    const ssize_t ignored = write(fd, "", 1);
    (void)ignored;
}

}  // namespace

struct WavCapture::Impl {
    Clock::time_point start;
    audio::Recorder recorder;
    std::mutex mu;  // guards `incoming` and `stopping`
    std::vector<audio::SpeakerEvent> incoming;
    bool stopping = false;
    int wake[2] = {-1, -1};  // a byte wakes the thread: stop, or a signal
    int done[2] = {-1, -1};  // the thread's byte once the file is finished
    std::thread thread;

    Impl(const std::string& path, Clock::time_point s, int volume)
        : start(s), recorder(path, audio::SpeakerEvent{}, static_cast<float>(volume) / 100.0f) {}
    ~Impl() {
        for (int fd : {wake[0], wake[1], done[0], done[1]})
            if (fd >= 0) ::close(fd);
    }

    std::int64_t now_us() const {
        return std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start).count();
    }

    void run() {
        std::vector<audio::SpeakerEvent> taken;
        for (;;) {
            pollfd p{wake[0], POLLIN, 0};
            const bool woken = poll(&p, 1, kWriteEveryMs) > 0;
            bool stop = woken;
            {
                std::lock_guard<std::mutex> lock(mu);
                taken.swap(incoming);
                stop = stop || stopping;
            }
            for (const audio::SpeakerEvent& e : taken) recorder.event(e);
            taken.clear();
            if (stop) {
                recorder.finish(now_us());
                poke(done[1]);
                return;
            }
            recorder.advance(now_us() - kBehindUs);
        }
    }

    // In a signal handler: only write() and poll().
    static void on_signal() {
        Impl* c = g_capture.load();
        if (!c) return;
        poke(c->wake[1]);
        pollfd p{c->done[0], POLLIN, 0};
        poll(&p, 1, kSignalWaitMs);
    }
};

WavCapture::WavCapture(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

std::unique_ptr<WavCapture> WavCapture::open(const std::string& path, Clock::time_point start,
                                             int volume, std::string* error) {
    auto impl = std::make_unique<Impl>(path, start, volume);
    if (!impl->recorder.ok()) {
        *error = impl->recorder.error();
        return nullptr;
    }
    if (pipe2(impl->wake, O_CLOEXEC) != 0 || pipe2(impl->done, O_CLOEXEC) != 0) {
        *error = "cannot start the sound capture";
        return nullptr;
    }
    // Signals go to the program's thread, never to this one.
    sigset_t all, old;
    sigfillset(&all);
    pthread_sigmask(SIG_BLOCK, &all, &old);
    Impl* raw = impl.get();
    impl->thread = std::thread([raw] { raw->run(); });
    pthread_sigmask(SIG_SETMASK, &old, nullptr);
    g_capture = raw;
    set_signal_hook(&Impl::on_signal);
    return std::unique_ptr<WavCapture>(new WavCapture(std::move(impl)));
}

WavCapture::~WavCapture() {
    Impl& c = *impl_;
    set_signal_hook(nullptr);
    g_capture = nullptr;
    {
        std::lock_guard<std::mutex> lock(c.mu);
        c.stopping = true;
    }
    poke(c.wake[1]);
    c.thread.join();
}

void WavCapture::event(const audio::SpeakerEvent& e) {
    std::lock_guard<std::mutex> lock(impl_->mu);
    impl_->incoming.push_back(e);
}

}  // namespace pc::term

#include "pc/record/recording_host.h"

#include <fcntl.h>
#include <signal.h>
#include <time.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <thread>

#include "pc/portable/portable.h"
#include "pc/record/recording_format.h"

namespace pc::record {
namespace {

using Clock = std::chrono::steady_clock;

// Time passing below this before a key is not told: the program could not
// have seen it apart from jitter.
constexpr std::int64_t kQuietUs = 5'000;
// A terminal poll waits about 5 ms for a key; one started later than this
// before the step's end would overrun it.
constexpr std::int64_t kPollUs = 5'500;
// A step overrun by more (a loaded machine) moves time to the real time;
// between two looks at the keyboard time stands still until real time is
// this far ahead (drawing a frame takes a few ms), so that a program that
// never looks still sees it move.
constexpr std::int64_t kLateUs = 30'000;
// The count of a folded line is written at least this often.
constexpr std::int64_t kCountEveryUs = 10'000'000;

// What a signal handler may read: the file and the count not yet written.
volatile sig_atomic_t g_fd = -1;
volatile sig_atomic_t g_repeats = 0;

void write_all(int fd, const char* p, std::size_t n) {
    while (n > 0) {
        const ssize_t w = ::write(fd, p, n);
        if (w <= 0) return;
        p += w, n -= static_cast<std::size_t>(w);
    }
}

// "= <n>\n" without the C library's formatting, for the signal handler too.
std::size_t repeat_line(long n, char* out) {
    char digits[24];
    int k = 0;
    do digits[k++] = static_cast<char>('0' + n % 10);
    while ((n /= 10) > 0);
    std::size_t i = 0;
    out[i++] = '=';
    out[i++] = ' ';
    while (k > 0) out[i++] = digits[--k];
    out[i++] = '\n';
    return i;
}

long local_offset_s(std::int64_t wall_us) {
    const time_t t = static_cast<time_t>(wall_us / 1000000);
    tm tm{};
    localtime_r(&t, &tm);
    return utc_offset(tm, t);
}

}  // namespace

// The file, and program time 0.
struct RecordingFile {
    std::string path;
    int fd = -1;
    Clock::time_point start;
    std::int64_t wall_us = 0;
    long offset = 0;
    ~RecordingFile() {
        if (fd >= 0) ::close(fd);
    }
};

namespace {

class RecordingHost final : public Host {
public:
    RecordingHost(std::unique_ptr<Host> inner, const RecordingFile& o,
                  void (*report)(const std::string&))
        : inner_(std::move(inner)),
          fd_(o.fd),
          start_(o.start),
          wall_us_(o.wall_us),
          offset_(o.offset),
          path_(o.path),
          report_(report) {
        g_repeats = 0;
        g_fd = fd_;
    }

    ~RecordingHost() override {
        end_line();
        write_repeats();
        g_fd = -1;
        if (fd_ >= 0) ::close(fd_);
        inner_.reset();  // the terminal is back first
        if (!failed_.empty()) std::fprintf(stderr, "zenfold: %s\n", failed_.c_str());
    }

    std::int64_t now_us() override {
        token('t', advance(kLateUs));
        return now_;
    }

    DateTime clock_at(std::int64_t us) override {
        const long off = local_offset_s(wall_us_ + us);
        if (off != offset_) {
            offset_ = off;
            token('z', std::to_string(off));
        }
        token('c', {});
        return local_datetime(wall_us_ + us + offset_ * 1000000LL);
    }

    bool key_waiting() override {
        const std::int64_t step_end = (now_ / kStepUs + 1) * kStepUs;
        std::int64_t real = elapsed();
        do {
            if (inner_->key_waiting()) {
                token('W', advance(kQuietUs));
                end_line();
                return true;
            }
            real = elapsed();
        } while (real < step_end - kPollUs);
        if (real < step_end)
            std::this_thread::sleep_for(std::chrono::microseconds(step_end - real));
        real = elapsed();
        if (real > step_end + kLateUs) {
            token('w', "+" + std::to_string(real - now_));
            now_ = real;
        } else {
            token('w', {});
            now_ = step_end;
        }
        end_line();
        return false;
    }

    int read_key() override {
        const int b = inner_->read_key();
        token('k', std::to_string(b) + advance(kQuietUs));
        end_line();
        return b;
    }

    int video_mode() override {
        const int m = inner_->video_mode();
        token('m', std::to_string(m));
        return m;
    }

    bool stdout_is_console() override {
        const bool c = inner_->stdout_is_console();
        token('o', c ? "1" : "0");
        return c;
    }

    // Not written: a redirected input's text is not in the recording either.
    bool stdin_is_console() override { return inner_->stdin_is_console(); }

    std::string drive_c() override {
        std::string d = inner_->drive_c();
        token('d', escape_path(d));
        return d;
    }

    void speaker_event(const audio::SpeakerEvent& e) override {
        token('s', std::to_string(e.divisor) + "/" + std::to_string(e.bits));
        inner_->speaker_event(e);
    }

    bool has_mouse() override {
        const bool m = inner_->has_mouse();
        answer(kMouse, 'M', !m, "0", "1");
        return m;
    }

    bool mouse_event(MouseEvent& e) override {
        const bool got = inner_->mouse_event(e);
        answer(kEvent, 'e', !got, {},
               got ? std::to_string(e.x) + "," + std::to_string(e.y) + "," +
                         std::to_string(e.buttons) + "," + std::to_string(e.wheel)
                   : std::string());
        return got;
    }

    bool wait_key_or_mouse() override {
        const bool key = inner_->wait_key_or_mouse();
        if (key) {
            answer(kWait, 'i', true, "1", {});
        } else {
            answer(kWait, 'i', false, "1", "0" + advance(kQuietUs));
            end_line();
        }
        return key;
    }

    std::uint16_t key_word() override {
        const std::uint16_t w = inner_->key_word();
        answer(kKeyWord, 'K', w == 0, "0", std::to_string(w));
        return w;
    }

    std::uint16_t shift_state() override {
        const std::uint16_t s = inner_->shift_state();
        answer(kShift, 'S', s == 0, "0", std::to_string(s));
        return s;
    }

    // The answer, so that a replay takes the path this run took; the time
    // the command took is the program's too.
    int run_command(const char* command) override {
        const int status = inner_->run_command(command);
        const int err = errno;
        token('x', std::to_string(status) + advance(kQuietUs));
        errno = err;
        return status;
    }

    void console_byte(std::uint8_t byte) override { inner_->console_byte(byte); }
    void printer(std::uint8_t byte) override { inner_->printer(byte); }
    void stdout_byte(std::uint8_t byte) override { inner_->stdout_byte(byte); }

private:
    std::int64_t elapsed() const {
        return std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start_).count();
    }

    // Moves program time to the real time when at least `least` has
    // passed; the token's "+<d>", or nothing.
    std::string advance(std::int64_t least) {
        const std::int64_t d = elapsed() - now_;
        if (d < least) return {};
        now_ += d;
        return "+" + std::to_string(d);
    }

    // A call whose usual answer is not written. The usual answers since the
    // last token are written before an unusual one, so that a replay does
    // not take that one for an earlier call's.
    enum Optional { kMouse, kEvent, kWait, kKeyWord, kShift, kOptionals };
    void answer(Optional kind, char call, bool usual, const std::string& usual_arg,
                const std::string& arg) {
        if (usual) {
            ++unwritten_[kind];
            return;
        }
        const long before = unwritten_[kind];
        for (long i = 0; i < before; ++i) token(call, usual_arg);
        token(call, arg);
    }

    // Runs of one token are kept as a count until another comes.
    void token(char call, const std::string& arg) {
        unwritten_.fill(0);
        std::string t(1, call);
        t += arg;
        if (t == last_token_) {
            ++token_count_;
            return;
        }
        put_token();
        last_token_ = std::move(t);
        token_count_ = 1;
    }

    void put_token() {
        if (last_token_.empty()) return;
        if (!line_.empty()) line_ += ' ';
        line_ += last_token_;
        if (token_count_ > 1) line_ += "*" + std::to_string(token_count_);
        last_token_.clear();
    }

    void end_line() {
        put_token();
        if (line_.empty()) return;
        if (line_ == last_line_) {
            g_repeats = g_repeats + 1;
            if (now_ - counted_at_ >= kCountEveryUs) write_repeats();
        } else {
            write_repeats();
            line_ += '\n';
            put(line_.data(), line_.size());
            line_.pop_back();
            last_line_ = std::move(line_);
        }
        line_.clear();
    }

    void write_repeats() {
        counted_at_ = now_;
        const long n = g_repeats;
        if (n == 0) return;
        g_repeats = 0;
        char buf[32];
        put(buf, repeat_line(n, buf));
    }

    // The first write that fails ends the recording and is told.
    void put(const char* p, std::size_t n) {
        if (fd_ < 0) return;
        const int err = pc::write_reporting_errors(fd_, p, n);
        if (err == 0) return;
        g_fd = -1;
        ::close(fd_);
        fd_ = -1;
        // The reason first: a long path is cut at the screen's edge.
        failed_ = std::string("the recording stopped: ") + std::strerror(err) + " writing " +
                  printable(path_);
        if (report_) report_(failed_);
    }

    std::unique_ptr<Host> inner_;
    int fd_;
    Clock::time_point start_;
    std::int64_t wall_us_ = 0;
    long offset_ = 0;
    std::string path_;
    void (*report_)(const std::string&);
    std::string failed_;
    std::int64_t now_ = 0;
    std::int64_t counted_at_ = 0;
    std::string last_token_, line_, last_line_;
    int token_count_ = 0;
    std::array<long, kOptionals> unwritten_{};
};

}  // namespace

void RecordingFileDeleter::operator()(RecordingFile* f) const {
    delete f;
}

RecordingFilePtr open_recording(const std::string& path, std::string* why) {
    const std::string shown = printable(path);
    const auto refuse = [&](int err) -> RecordingFilePtr {
        if (why) *why = "cannot write the recording " + shown + ": " + std::strerror(err);
        return nullptr;
    };
    constexpr int kFlags = O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC;
    // Without O_NONBLOCK a FIFO with no reader would block here unseen.
    int fd = ::open(path.c_str(), kFlags | O_NONBLOCK, 0644);
    if (fd < 0 && errno == ENXIO) {
        std::fprintf(stderr, "zenfold: waiting for a program to read the recording %s\n",
                     shown.c_str());
        do fd = ::open(path.c_str(), kFlags, 0644);
        while (fd < 0 && errno == EINTR);
    }
    if (fd < 0) return refuse(errno);
    pc::clear_nonblocking(fd);

    RecordingFilePtr f(new RecordingFile);
    RecordingFile& o = *f;
    o.path = path;
    o.fd = fd;
    o.start = Clock::now();
    o.wall_us = std::chrono::duration_cast<std::chrono::microseconds>(
                    std::chrono::system_clock::now().time_since_epoch())
                    .count();
    o.offset = local_offset_s(o.wall_us);
    const std::string head = "zfrec " + std::to_string(kVersion) + "\nstart " +
                             std::to_string(o.wall_us) + " " + std::to_string(o.offset) +
                             "\nstep " + std::to_string(kStepUs) + "\n";
    if (const int err = pc::write_reporting_errors(fd, head.data(), head.size()); err != 0) {
        return refuse(err);
    }
    return f;
}

std::unique_ptr<Host> make_recording_host(std::unique_ptr<Host> inner, RecordingFilePtr file,
                                          void (*report)(const std::string& line)) {
    auto host = std::make_unique<RecordingHost>(std::move(inner), *file, report);
    file->fd = -1;  // the host's now
    return host;
}

std::unique_ptr<Host> make_recording_host(std::unique_ptr<Host> inner, const std::string& path,
                                          std::string* why) {
    auto file = open_recording(path, why);
    if (!file) return nullptr;
    return make_recording_host(std::move(inner), std::move(file));
}

void flush_recording_on_signal() {
    const int fd = g_fd;
    const long n = g_repeats;
    if (fd < 0 || n == 0) return;
    g_repeats = 0;
    char buf[32];
    write_all(fd, buf, repeat_line(n, buf));
}

}  // namespace pc::record

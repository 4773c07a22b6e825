#include "pc/render/pdf_writer/target_file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace pc::render {
namespace {

constexpr int kMaxLinks = 40;
// How long another printer may keep the file locked (it holds the lock
// only while it adds its pages).
constexpr int kLockWaitMs = 10'000;
constexpr const char* kAsideMark = "zenfold-pdf-aside ";

std::string kind_of(mode_t mode) {
    if (S_ISDIR(mode)) return "a directory";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISCHR(mode)) return "a character device";
    if (S_ISBLK(mode)) return "a block device";
    if (S_ISSOCK(mode)) return "a socket";
    return "not a regular file";
}

bool read_fd(int fd, std::size_t limit, std::string* out) {
    out->clear();
    char buf[65536];
    for (off_t at = 0;;) {
        const ssize_t n = pread(fd, buf, sizeof buf, at);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) return true;
        out->append(buf, static_cast<std::size_t>(n));
        at += n;
        if (out->size() > limit) {
            errno = EFBIG;
            return false;
        }
    }
}

bool write_fd(int fd, const char* p, std::size_t n, off_t at) {
    while (n > 0) {
        const ssize_t w = pwrite(fd, p, n, at);
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) {
            if (w == 0) errno = EIO;
            return false;
        }
        p += w, n -= static_cast<std::size_t>(w), at += w;
    }
    return true;
}

// The signals that end the writer wait while the file is rewritten.
class HoldSignals {
public:
    HoldSignals() {
        sigset_t s;
        sigemptyset(&s);
        for (int sig : {SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGALRM}) sigaddset(&s, sig);
        sigprocmask(SIG_BLOCK, &s, &old_);
    }
    ~HoldSignals() { sigprocmask(SIG_SETMASK, &old_, nullptr); }

private:
    sigset_t old_;
};

}  // namespace

std::string TargetFile::shown() const {
    return path_.empty() || path_ == named_ ? named_ : named_ + " (a link to " + path_ + ")";
}

bool TargetFile::resolve(std::string* why) {
    std::string p = named_;
    for (int i = 0; i <= kMaxLinks; ++i) {
        struct stat st {};
        if (lstat(p.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) {
            path_ = p;
            return true;
        }
        std::string to(4096, '\0');
        const ssize_t n = readlink(p.c_str(), to.data(), to.size());
        if (n < 0 || static_cast<std::size_t>(n) >= to.size()) {
            *why = named_ + ": " + std::strerror(n < 0 ? errno : ENAMETOOLONG);
            return false;
        }
        to.resize(static_cast<std::size_t>(n));
        const auto slash = p.rfind('/');
        p = to[0] == '/' || slash == std::string::npos ? to : p.substr(0, slash + 1) + to;
    }
    *why = named_ + ": " + std::strerror(ELOOP);
    return false;
}

bool TargetFile::open_locked(std::size_t limit, std::string* why) {
    close();
    if (!resolve(why)) return false;
    // Not blocking: a FIFO put there meanwhile must not hang the open.
    fd_ = ::open(path_.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC,
                 0666);
    if (fd_ < 0) {
        *why = shown() + ": " + std::strerror(errno);
        return false;
    }
    struct stat st {};
    if (fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode)) {
        *why = shown() + ": " + kind_of(st.st_mode) +
               ", not a regular file; PDF pages are written only to a regular file";
        close();
        return false;
    }
    fcntl(fd_, F_SETFL, fcntl(fd_, F_GETFL) & ~O_NONBLOCK);
    dev_ = st.st_dev, ino_ = st.st_ino;
    for (int waited = 0; flock(fd_, LOCK_EX | LOCK_NB) != 0; waited += 10) {
        if ((errno != EWOULDBLOCK && errno != EINTR) || waited >= kLockWaitMs) {
            *why = shown() + (errno == EWOULDBLOCK
                                  ? ": another program has kept it locked for " +
                                        std::to_string(kLockWaitMs / 1000) + " seconds"
                                  : std::string(": ") + std::strerror(errno));
            close();
            return false;
        }
        const timespec tick{0, 10'000'000};
        nanosleep(&tick, nullptr);
    }
    if (!put_back_aside(why)) {
        close();
        return false;
    }
    if (!read_fd(fd_, limit, &bytes_)) {
        *why = shown() + ": " +
               (errno == EFBIG ? "larger than " + std::to_string(limit >> 20) +
                                     " MB, too large to add pages to; it is left as it is"
                               : std::string(std::strerror(errno)));
        close();
        return false;
    }
    return true;
}

void TargetFile::close() {
    if (fd_ >= 0) ::close(fd_);  // the lock goes with it
    fd_ = -1;
    bytes_.clear();
}

// A directory of the user's own under TMPDIR, one copy a file there, named
// by the file's device and inode so that the next writer of the file finds it.
std::string TargetFile::aside_path(std::string* why) const {
    const char* tmp = std::getenv("TMPDIR");
    const std::string dir =
        std::string(tmp && *tmp ? tmp : "/tmp") + "/zenfold-pdf-" + std::to_string(geteuid());
    if (mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST) {
        *why = dir + ": " + std::strerror(errno);
        return {};
    }
    struct stat st {};
    if (lstat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != geteuid() ||
        (st.st_mode & 022) != 0) {
        *why = dir + ": not a directory of the user's own";
        return {};
    }
    return dir + "/" + std::to_string(dev_) + "-" + std::to_string(ino_);
}

// A writer killed while it rewrote the file left the copy it kept: what the
// file held before, put back now.
bool TargetFile::put_back_aside(std::string* why) {
    std::string ignored;
    const std::string aside = aside_path(&ignored);
    if (aside.empty()) return true;  // none can have been kept there
    unlink((aside + ".new").c_str());
    const int fd = ::open(aside.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return true;
    std::string kept;
    const bool read = read_fd(fd, SIZE_MAX, &kept);
    ::close(fd);
    // The copy names the file it was kept for: this one under another name
    // (a hard link) too, but not a file that reuses the inode of one gone.
    const std::size_t nl = kept.find('\n');
    const std::size_t mark_len = std::strlen(kAsideMark);
    bool ours = read && nl != std::string::npos && kept.compare(0, mark_len, kAsideMark) == 0;
    if (ours) {
        const std::string kept_for = kept.substr(mark_len, nl - mark_len);
        struct stat st {};
        ours = kept_for == path_ ||
               (stat(kept_for.c_str(), &st) == 0 && st.st_dev == dev_ && st.st_ino == ino_);
    }
    if (ours) {
        const HoldSignals hold;
        const std::size_t n = kept.size() - nl - 1;
        const char* held = kept.data() + nl + 1;
        if (!write_fd(fd_, held, n, 0) || ftruncate(fd_, static_cast<off_t>(n)) != 0 ||
            fsync(fd_) != 0) {
            *why = shown() +
                   ": cannot put back what it held before an earlier writer was "
                   "stopped: " +
                   std::strerror(errno) + "; the copy is kept in " + aside;
            return false;
        }
    }
    unlink(aside.c_str());
    return true;
}

bool TargetFile::replace(const std::string& doc, std::string* why) {
    const HoldSignals hold;
    // Kept for an empty file too: a half-written one would be refused later.
    std::string aside;
    {
        std::string what;
        aside = aside_path(&what);
        const std::string fresh = aside + ".new";
        const std::string mark = kAsideMark + path_ + "\n";
        int fd = -1;
        const bool kept =
            !aside.empty() &&
            (fd = ::open(fresh.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC,
                         0600)) >= 0 &&
            write_fd(fd, mark.data(), mark.size(), 0) &&
            write_fd(fd, bytes_.data(), bytes_.size(), static_cast<off_t>(mark.size())) &&
            fsync(fd) == 0;
        if (!kept && what.empty()) what = fresh + ": " + std::strerror(errno);
        if (fd >= 0) ::close(fd);
        if (!kept || rename(fresh.c_str(), aside.c_str()) != 0) {
            if (kept) what = aside + ": " + std::strerror(errno);
            unlink(fresh.c_str());
            *why = shown() + ": no copy of it can be kept aside while it is rewritten (" + what +
                   "); it is left as it is";
            return false;
        }
    }
    // Room first, so that a full disk leaves the file as it was.
    int err = 0;
    if (doc.size() > bytes_.size() &&
        fallocate(fd_, FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(doc.size())) != 0 &&
        errno != EOPNOTSUPP && errno != ENOSYS)
        err = errno;
    if (!err && (!write_fd(fd_, doc.data(), doc.size(), 0) ||
                 ftruncate(fd_, static_cast<off_t>(doc.size())) != 0 || fsync(fd_) != 0))
        err = errno;
    if (err) {
        // Back as it was; the copy aside stays if even that fails.
        const bool back = write_fd(fd_, bytes_.data(), bytes_.size(), 0) &&
                          ftruncate(fd_, static_cast<off_t>(bytes_.size())) == 0;
        if (back && !aside.empty()) unlink(aside.c_str());
        *why = shown() + ": " + std::strerror(err);
        return false;
    }
    if (!aside.empty()) unlink(aside.c_str());
    bytes_ = doc;
    return true;
}

}  // namespace pc::render

#include "pc/audio/wav_writer.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sndfile.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace pc::audio {
namespace {

// libsndfile is loaded when the first WAV file is opened, so that a program
// that never records one does not load it and its codecs at start.
struct Sndfile {
    decltype(&sf_open_fd) open_fd = nullptr;
    decltype(&sf_command) command = nullptr;
    decltype(&sf_write_float) write_float = nullptr;
    decltype(&sf_close) close = nullptr;
    decltype(&sf_strerror) strerror = nullptr;
    std::string error;  // why it is not there; empty when it is
};

template <typename F>
bool bind(void* library, const char* name, F& f) {
    f = reinterpret_cast<F>(dlsym(library, name));
    return f != nullptr;
}

// Loaded once and kept for the run.
const Sndfile& sndfile() {
    static const Sndfile loaded = [] {
        Sndfile s;
        void* library = dlopen("libsndfile.so.1", RTLD_NOW | RTLD_LOCAL);
        if (library == nullptr) {
            const char* e = dlerror();
            s.error = std::string("cannot load libsndfile for WAV files: ") + (e ? e : "");
        } else if (!(bind(library, "sf_open_fd", s.open_fd) &&
                     bind(library, "sf_command", s.command) &&
                     bind(library, "sf_write_float", s.write_float) &&
                     bind(library, "sf_close", s.close) &&
                     bind(library, "sf_strerror", s.strerror))) {
            const char* e = dlerror();
            s.error = std::string("libsndfile lacks what WAV files need: ") + (e ? e : "");
        }
        return s;
    }();
    return loaded;
}

}  // namespace

WavWriter::WavWriter(const std::string& path, int rate) {
    const Sndfile& sf = sndfile();
    if (!sf.error.empty()) {
        error_ = "cannot write " + path + ": " + sf.error;
        return;
    }
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    // Opened here, so that a failure says why in the system's words.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error_ = "cannot write " + path + ": " + std::strerror(errno);
        return;
    }
    SNDFILE* f = sf.open_fd(fd, SFM_WRITE, &info, SF_TRUE);
    if (!f) {
        ::close(fd);
        error_ = "cannot write " + path + " as a sound file";
        return;
    }
    // A signal may end the program at any moment; it can only be trusted
    // to find the header as the last write left it.
    sf.command(f, SFC_SET_UPDATE_HEADER_AUTO, nullptr, SF_TRUE);
    sf.command(f, SFC_SET_CLIPPING, nullptr, SF_TRUE);
    file_ = f;
}

WavWriter::~WavWriter() {
    close();
}

bool WavWriter::write(const float* samples, std::size_t n) {
    if (!file_) return false;
    const Sndfile& sf = sndfile();
    auto* f = static_cast<SNDFILE*>(file_);
    if (sf.write_float(f, samples, static_cast<sf_count_t>(n)) != static_cast<sf_count_t>(n)) {
        error_ = std::string("cannot write the sound file: ") + sf.strerror(f);
        close();
        return false;
    }
    return true;
}

void WavWriter::close() {
    if (!file_) return;
    sndfile().close(static_cast<SNDFILE*>(file_));
    file_ = nullptr;
}

}  // namespace pc::audio

#include "pc/audio/wav_writer.h"

#include <fcntl.h>
#include <sndfile.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace pc::audio {

WavWriter::WavWriter(const std::string& path, int rate) {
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
    SNDFILE* f = sf_open_fd(fd, SFM_WRITE, &info, SF_TRUE);
    if (!f) {
        ::close(fd);
        error_ = "cannot write " + path + " as a sound file";
        return;
    }
    // A signal may end the program at any moment; it can only be trusted
    // to find the header as the last write left it.
    sf_command(f, SFC_SET_UPDATE_HEADER_AUTO, nullptr, SF_TRUE);
    sf_command(f, SFC_SET_CLIPPING, nullptr, SF_TRUE);
    file_ = f;
}

WavWriter::~WavWriter() {
    close();
}

bool WavWriter::write(const float* samples, std::size_t n) {
    if (!file_) return false;
    auto* f = static_cast<SNDFILE*>(file_);
    if (sf_write_float(f, samples, static_cast<sf_count_t>(n)) != static_cast<sf_count_t>(n)) {
        error_ = std::string("cannot write the sound file: ") + sf_strerror(f);
        close();
        return false;
    }
    return true;
}

void WavWriter::close() {
    if (!file_) return;
    sf_close(static_cast<SNDFILE*>(file_));
    file_ = nullptr;
}

}  // namespace pc::audio

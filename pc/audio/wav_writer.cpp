#include "pc/audio/wav_writer.h"

#include <sndfile.h>

namespace pc::audio {

WavWriter::WavWriter(const std::string& path, int rate) {
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* f = sf_open(path.c_str(), SFM_WRITE, &info);
    if (!f) {
        error_ = "cannot write " + path + ": " + sf_strerror(nullptr);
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

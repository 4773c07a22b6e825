// A 16-bit mono WAV file written with the C library alone: the header is
// rewritten after every write, so that the file is whole however the
// program ends.
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "pc/audio/wav_writer.h"

namespace pc::audio {
namespace {

struct WavFile {
    std::FILE* f = nullptr;
    int rate = 0;
    std::uint32_t data_bytes = 0;
};

void put16(unsigned char* p, std::uint32_t v) {
    p[0] = static_cast<unsigned char>(v), p[1] = static_cast<unsigned char>(v >> 8);
}
void put32(unsigned char* p, std::uint32_t v) {
    put16(p, v & 0xFFFF), put16(p + 2, v >> 16);
}

bool write_header(WavFile& w) {
    unsigned char h[44];
    std::memcpy(h, "RIFF", 4);
    put32(h + 4, 36 + w.data_bytes);
    std::memcpy(h + 8, "WAVEfmt ", 8);
    put32(h + 16, 16);
    put16(h + 20, 1);  // PCM
    put16(h + 22, 1);  // mono
    put32(h + 24, static_cast<std::uint32_t>(w.rate));
    put32(h + 28, static_cast<std::uint32_t>(w.rate) * 2);
    put16(h + 32, 2);
    put16(h + 34, 16);
    std::memcpy(h + 36, "data", 4);
    put32(h + 40, w.data_bytes);
    const long end = std::ftell(w.f);
    if (std::fseek(w.f, 0, SEEK_SET) != 0 || std::fwrite(h, 1, sizeof h, w.f) != sizeof h)
        return false;
    return std::fseek(w.f, end < 44 ? 44 : end, SEEK_SET) == 0 && std::fflush(w.f) == 0;
}

}  // namespace

WavWriter::WavWriter(const std::string& path, int rate) {
    auto* w = new WavFile;
    w->rate = rate;
    w->f = std::fopen(path.c_str(), "wb");
    if (!w->f || !write_header(*w)) {
        error_ = "cannot write " + path + ": " + std::strerror(errno);
        if (w->f) std::fclose(w->f);
        delete w;
        return;
    }
    file_ = w;
}

WavWriter::~WavWriter() {
    close();
}

bool WavWriter::write(const float* samples, std::size_t n) {
    auto* w = static_cast<WavFile*>(file_);
    if (!w) return false;
    std::vector<unsigned char> bytes(n * 2);
    for (std::size_t i = 0; i < n; ++i) {
        const float s = std::clamp(samples[i], -1.0f, 1.0f);
        put16(&bytes[i * 2], static_cast<std::uint16_t>(static_cast<std::int16_t>(s * 32767.0f)));
    }
    if (std::fwrite(bytes.data(), 1, bytes.size(), w->f) != bytes.size()) {
        close();
        return false;
    }
    w->data_bytes += static_cast<std::uint32_t>(bytes.size());
    if (!write_header(*w)) {
        close();
        return false;
    }
    return true;
}

void WavWriter::close() {
    auto* w = static_cast<WavFile*>(file_);
    if (!w) return;
    std::fclose(w->f);
    delete w;
    file_ = nullptr;
}

}  // namespace pc::audio

// A 16-bit mono WAV file written as samples come. The header is brought up
// to date with every write, so the file is whole however the program ends.
#pragma once
#include <cstddef>
#include <string>

namespace pc::audio {

class WavWriter {
public:
    // Opens (truncating) `path`; on failure ok() is false and error() says why.
    WavWriter(const std::string& path, int rate);
    ~WavWriter();
    WavWriter(const WavWriter&) = delete;
    WavWriter& operator=(const WavWriter&) = delete;

    bool ok() const { return file_ != nullptr; }
    const std::string& error() const { return error_; }
    // Samples from -1 to 1; beyond that they are clipped. False once a
    // write failed (the disk full, say); later writes are dropped.
    bool write(const float* samples, std::size_t n);
    void close();

private:
    void* file_ = nullptr;  // SNDFILE, kept out of this header
    std::string error_;
};

}  // namespace pc::audio

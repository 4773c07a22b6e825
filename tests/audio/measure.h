// Measuring rendered speaker samples: pitch by zero crossings, the
// amplitude at one frequency by a Goertzel filter, and files read back.
#pragma once
#include <sndfile.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "pc/audio/synth.h"

namespace audio_test {

using Samples = std::vector<float>;

struct Event {
    std::int64_t us;
    int divisor;
    int bits;  // 61h bits 0 and 1
};

// `events` rendered from program time 0 for `ms` milliseconds.
inline Samples render(const std::vector<Event>& events, int ms, float volume = 0.5f) {
    pc::audio::Synth s;
    s.set_volume(volume);
    for (const Event& e : events)
        s.push(pc::audio::sample_at(e.us),
               {e.us, static_cast<std::uint16_t>(e.divisor), static_cast<std::uint8_t>(e.bits)});
    Samples out(static_cast<std::size_t>(pc::audio::sample_at(ms * 1000LL)));
    // In uneven pieces, as a device asks for them.
    for (std::size_t at = 0; at < out.size();) {
        const std::size_t n = std::min<std::size_t>(out.size() - at, 997);
        s.render(out.data() + at, n);
        at += n;
    }
    return out;
}

// Where the wave rises through 0, in samples (interpolated), within [from, to).
inline std::vector<double> rising_crossings(const Samples& s, std::size_t from, std::size_t to) {
    std::vector<double> at;
    for (std::size_t i = from + 1; i < to && i < s.size(); ++i)
        if (s[i - 1] < 0 && s[i] >= 0) at.push_back(double(i - 1) + s[i - 1] / (s[i - 1] - s[i]));
    return at;
}

// Hz from the rising crossings within [from, to); 0 if fewer than two.
inline double pitch(const Samples& s, std::size_t from, std::size_t to,
                    int rate = pc::audio::kSampleRate) {
    const auto at = rising_crossings(s, from, to);
    if (at.size() < 2) return 0;
    return double(at.size() - 1) * rate / (at.back() - at.front());
}

// The amplitude of the component at `hz` within [from, to), Hann windowed,
// scaled so that a sine of amplitude a gives about a.
inline double amplitude_at(const Samples& s, std::size_t from, std::size_t to, double hz,
                           int rate = pc::audio::kSampleRate) {
    const double w = 2 * M_PI * hz / rate;
    const double n = double(to - from);
    double s1 = 0, s2 = 0;
    for (std::size_t i = from; i < to; ++i) {
        const double hann = 0.5 - 0.5 * std::cos(2 * M_PI * double(i - from) / n);
        const double s0 = s[i] * hann + 2 * std::cos(w) * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    const double power = s1 * s1 + s2 * s2 - 2 * std::cos(w) * s1 * s2;
    return std::sqrt(std::max(power, 0.0)) * 4 / n;
}

inline double rms(const Samples& s, std::size_t from, std::size_t to) {
    double sum = 0;
    for (std::size_t i = from; i < to; ++i) sum += double(s[i]) * s[i];
    return to > from ? std::sqrt(sum / double(to - from)) : 0;
}

struct Span {
    std::size_t from, to;  // samples
    double ms(int rate = pc::audio::kSampleRate) const { return double(to - from) * 1000 / rate; }
};

// Where the speaker sounds: runs of samples above `threshold`, gaps of up
// to `gap` samples (a wave passing through 0) bridged.
inline std::vector<Span> sounding(const Samples& s, float threshold = 1e-3f, std::size_t gap = 96) {
    std::vector<Span> spans;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (std::abs(s[i]) <= threshold) continue;
        if (!spans.empty() && i - spans.back().to <= gap)
            spans.back().to = i + 1;
        else
            spans.push_back({i, i + 1});
    }
    return spans;
}

struct SoundFile {
    bool ok = false;
    SF_INFO info{};
    Samples samples;
};

// A sound file read back through libsndfile.
inline SoundFile read_sound(const std::string& path) {
    SoundFile f;
    SNDFILE* sf = sf_open(path.c_str(), SFM_READ, &f.info);
    if (!sf) return f;
    f.samples.resize(static_cast<std::size_t>(f.info.frames * f.info.channels));
    f.ok = sf_readf_float(sf, f.samples.data(), f.info.frames) == f.info.frames;
    sf_close(sf);
    return f;
}

}  // namespace audio_test

namespace audio_test {

// Raw samples as a sound device was given them: 32-bit floats or 16-bit
// integers, native order, mono.
inline Samples read_raw_float(const std::string& path) {
    Samples s;
    if (FILE* f = std::fopen(path.c_str(), "rb")) {
        float buf[4096];
        std::size_t n;
        while ((n = std::fread(buf, sizeof(float), 4096, f)) > 0) s.insert(s.end(), buf, buf + n);
        std::fclose(f);
    }
    return s;
}

inline Samples read_raw_s16(const std::string& path) {
    Samples s;
    if (FILE* f = std::fopen(path.c_str(), "rb")) {
        std::int16_t buf[4096];
        std::size_t n;
        while ((n = std::fread(buf, sizeof(std::int16_t), 4096, f)) > 0)
            for (std::size_t i = 0; i < n; ++i) s.push_back(float(buf[i]) / 32768.0f);
        std::fclose(f);
    }
    return s;
}

}  // namespace audio_test

#pragma once

#include "engine/runtime/Time.h"

#include <sndfile.h>

#include <filesystem>
#include <memory>
#include <vector>

namespace engine {

/// Reads a sound file. It tests false unless the file holds mono or stereo sound.
class Decoder {
public:
    explicit Decoder(const std::filesystem::path& path)
        : file_(sf_open(path.c_str(), SFM_READ, &info_), sf_close) {}

    explicit operator bool() const { return file_ && info_.frames > 0 && info_.channels <= 2; }

    int channels() const { return info_.channels; }
    int sampleRate() const { return info_.samplerate; }
    sf_count_t frames() const { return info_.frames; }
    Millis length() const { return Seconds(static_cast<double>(frames()) / sampleRate()); }

    /// The next `count` frames, interleaved; fewer at the end. Floats, as a loud MP3 overflows 16 bits.
    std::vector<float> read(sf_count_t count) {
        std::vector<float> samples(count * channels());
        samples.resize(sf_readf_float(file_.get(), samples.data(), count) * channels());
        return samples;
    }

    void rewind() { sf_seek(file_.get(), 0, SEEK_SET); }

private:
    SF_INFO info_{};
    std::unique_ptr<SNDFILE, decltype(&sf_close)> file_;
};

} // namespace engine

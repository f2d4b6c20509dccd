#pragma once

#include "engine/audio/Decoder.h"
#include "engine/audio/Mixer.h"

#include <deque>
#include <filesystem>
#include <memory>
#include <optional>

namespace engine {

struct Sound {
    std::filesystem::path path;
    Millis length;
    bool isStream;
    std::shared_ptr<Buffer> whole; ///< of an effect, once there is a mixer to hear it

    /// Makes sure that an effect is in the mixer's memory.
    void decodeFor(const std::shared_ptr<Mixer>& mixer);
};

/// The audible side of one play: an OpenAL source that is kept supplied with the sound's buffers.
/// Repetitions are queued back to back, so a loop has no gap.
class Voice {
public:
    Voice(std::shared_ptr<Mixer> mixer, Sound& sound, int loops, double pitch);
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    ~Voice();

    void setGain(double gain);
    void pause();
    /// Tops up the queue and sees that it plays: at first, after a pause, or after it ran dry in a stall.
    void keepPlaying();
    bool isSpent() const { return queue_.empty(); }

private:
    ALint query(ALenum property) const;
    /// Null after the last repetition.
    std::shared_ptr<Buffer> nextBuffer();
    std::shared_ptr<Buffer> nextStreamBuffer();
    bool beginPass();

    std::shared_ptr<Mixer> mixer_;
    std::shared_ptr<Buffer> whole_;
    std::optional<Decoder> stream_;
    long passesLeft_; ///< not yet begun; negative: without end
    std::deque<std::shared_ptr<Buffer>> queue_;
    ALuint source_ = 0;
};

} // namespace engine

#pragma once

#include <AL/al.h>
#include <AL/alc.h>

#include <memory>
#include <span>

namespace engine {

class Decoder;

/// An OpenAL device with its context. Buffers and voices share it, so it closes after the last of them.
class Mixer {
public:
    /// Null when the system has no sound device.
    static std::shared_ptr<Mixer> openDevice();
    /// A mixer without a device, which moves on only by `render`.
    static std::shared_ptr<Mixer> openLoopback(int sampleRate);

    Mixer(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {}
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;
    ~Mixer();

    /// OpenAL's calls go to one context per process; this makes it ours.
    void select() const;
    void setPaused(bool isPaused);
    /// Fills `samples` with the next stereo frames of a loopback mixer.
    void render(std::span<float> samples);

private:
    ALCdevice* device_;
    ALCcontext* context_;
};

/// Decoded sound in a mixer's memory.
class Buffer {
public:
    Buffer(std::shared_ptr<Mixer> mixer, const Decoder& format, std::span<const float> samples);
    Buffer(const Buffer&) = delete;
    Buffer& operator=(const Buffer&) = delete;
    ~Buffer();

    ALuint id() const { return id_; }
    bool belongsTo(const Mixer& mixer) const { return mixer_.get() == &mixer; }

private:
    std::shared_ptr<Mixer> mixer_;
    ALuint id_ = 0;
};

} // namespace engine

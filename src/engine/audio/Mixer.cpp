/*
 * Opens OpenAL on a device, or on a loopback that is rendered on demand, and puts decoded samples
 * into its buffers. Both ways go through open(), which gives null if the device or its context
 * cannot be had. A buffer shares ownership of its mixer and selects it before calling OpenAL, as
 * another mixer's context may be current.
 */
#include "engine/audio/Mixer.h"

#include "engine/audio/Decoder.h"
#include "engine/runtime/FileDescriptor.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

namespace engine {
namespace {

/// The system's sound libraries print a screenful for every backend that they try in vain.
class QuietStandardError {
public:
    // If standard error could not be duplicated it is left alone, since it could not be restored.
    QuietStandardError() {
        if (const FileDescriptor nowhere("/dev/null", O_WRONLY); nowhere && saved_ >= 0)
            ::dup2(nowhere.get(), STDERR_FILENO);
    }
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;
    ~QuietStandardError() {
        if (saved_ >= 0) {
            ::dup2(saved_, STDERR_FILENO);
            ::close(saved_);
        }
    }

private:
    int saved_ = ::dup(STDERR_FILENO);
};

// Takes over the device: the mixer closes it later, or it is closed here when no context can be
// made. Callers pass attribute pairs without the closing 0, which is added here.
std::shared_ptr<Mixer> open(ALCdevice* device, std::vector<ALCint> attributes) {
    if (!device)
        return nullptr;
    // The limiter keeps many effects at once from clipping; headphone virtualisation would colour the music.
    attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, 0});
    if (ALCcontext* context = alcCreateContext(device, attributes.data()))
        return std::make_shared<Mixer>(device, context);
    alcCloseDevice(device);
    return nullptr;
}

} // namespace

std::shared_ptr<Mixer> Mixer::openDevice() {
    const QuietStandardError quiet;
    return open(alcOpenDevice(nullptr), {});
}

std::shared_ptr<Mixer> Mixer::openLoopback(int sampleRate) {
    const QuietStandardError quiet;
    return open(alcLoopbackOpenDeviceSOFT(nullptr), {ALC_FREQUENCY, sampleRate, ALC_FORMAT_CHANNELS_SOFT,
                                                     ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT});
}

Mixer::~Mixer() {
    if (alcGetCurrentContext() == context_)
        alcMakeContextCurrent(nullptr);
    // The context goes first, as OpenAL does not close a device that still has one.
    alcDestroyContext(context_);
    alcCloseDevice(device_);
}

void Mixer::select() const {
    if (alcGetCurrentContext() != context_)
        alcMakeContextCurrent(context_);
}

void Mixer::setPaused(bool isPaused) {
    if (isPaused)
        alcDevicePauseSOFT(device_);
    else
        alcDeviceResumeSOFT(device_);
}

void Mixer::render(std::span<float> samples) {
    // OpenAL counts frames, so 1470 floats are 735 stereo frames.
    alcRenderSamplesSOFT(device_, samples.data(), static_cast<ALCsizei>(samples.size() / 2));
}

Buffer::Buffer(std::shared_ptr<Mixer> mixer, const Decoder& format, std::span<const float> samples)
    : mixer_(std::move(mixer)) {
    mixer_->select();
    alGenBuffers(1, &id_);
    // OpenAL copies the samples, so the caller may free them afterwards.
    alBufferData(id_, format.channels() == 1 ? AL_FORMAT_MONO_FLOAT32 : AL_FORMAT_STEREO_FLOAT32,
                 samples.data(), static_cast<ALsizei>(samples.size_bytes()), format.sampleRate());
}

Buffer::~Buffer() {
    // The member mixer_ is released only after this body, so the context still exists here.
    mixer_->select();
    alDeleteBuffers(1, &id_);
}

} // namespace engine

/*
 * Keeps an OpenAL source supplied either with one shared, fully decoded buffer or with pieces read
 * from a decoder. keepPlaying drives the rest: it takes played buffers off the source, asks
 * nextBuffer for more and starts a source that has stopped. queue_ mirrors the source's own queue
 * in the same order and keeps each buffer alive while it is queued. Calls on the source follow
 * mixer_->select().
 */
#include "engine/audio/Voice.h"

#include <AL/alext.h>

namespace engine {
namespace {

/// Together these keep four seconds of a stream ready, which is how long a frame may take unheard.
constexpr std::size_t kQueueLength = 16;
constexpr int kStreamBuffersPerSecond = 4;

} // namespace

void Sound::decodeFor(const std::shared_ptr<Mixer>& mixer) {
    // A buffer that was made for another mixer does not count, so the effect is then decoded again
    // for this one.
    if (isStream || (whole && whole->belongsTo(*mixer)))
        return;
    if (Decoder decoder(path); decoder)
        whole = std::make_shared<Buffer>(mixer, decoder, decoder.read(decoder.frames()));
}

// The loops are repetitions after the first pass: 0 gives one pass, 2 gives three, and a negative
// number stays at -1, without end.
Voice::Voice(std::shared_ptr<Mixer> mixer, Sound& sound, int loops, double pitch)
    : mixer_(std::move(mixer)), passesLeft_(loops < 0 ? -1 : loops + 1L) {
    sound.decodeFor(mixer_);
    whole_ = sound.whole;
    if (sound.isStream) {
        stream_.emplace(sound.path);
        // Counts the first pass here, because nextStreamBuffer begins one only when a read comes
        // back empty. With loops 0 this leaves 0, so the stream ends at its first empty read.
        beginPass();
    }
    mixer_->select();
    alGenSources(1, &source_);
    alSourcei(source_, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    alSourcef(source_, AL_PITCH, static_cast<ALfloat>(pitch));
}

// The body runs before the members are destroyed, so the source is gone before queue_ lets go of
// its buffers.
Voice::~Voice() {
    mixer_->select();
    alDeleteSources(1, &source_);
}

void Voice::setGain(double gain) {
    mixer_->select();
    alSourcef(source_, AL_GAIN, static_cast<ALfloat>(gain));
}

void Voice::pause() {
    mixer_->select();
    alSourcePause(source_);
}

void Voice::keepPlaying() {
    mixer_->select();
    // Read first: a source that stops later in this call still holds spent buffers, which it would replay.
    const bool isPlaying = query(AL_SOURCE_STATE) == AL_PLAYING;
    for (ALint spent = query(AL_BUFFERS_PROCESSED); spent > 0; --spent) {
        ALuint id = 0;
        // The source gives back its oldest buffer first, which is the front of queue_.
        alSourceUnqueueBuffers(source_, 1, &id);
        queue_.pop_front();
    }
    while (queue_.size() < kQueueLength) {
        auto buffer = nextBuffer();
        if (!buffer)
            break;
        const ALuint id = buffer->id();
        alSourceQueueBuffers(source_, 1, &id);
        queue_.push_back(std::move(buffer));
    }
    if (!isPlaying && !isSpent())
        alSourcePlay(source_);
}

ALint Voice::query(ALenum property) const {
    ALint value = 0;
    alGetSourcei(source_, property, &value);
    return value;
}

std::shared_ptr<Buffer> Voice::nextBuffer() {
    if (stream_)
        return *stream_ ? nextStreamBuffer() : nullptr;
    return beginPass() ? whole_ : nullptr;
}

std::shared_ptr<Buffer> Voice::nextStreamBuffer() {
    // At 44100 frames a second this is 11025 frames, a quarter of a second.
    const int frames = stream_->sampleRate() / kStreamBuffersPerSecond;
    auto samples = stream_->read(frames);
    // Reads only once more after rewinding, so a file without any samples ends the voice instead
    // of looping here forever.
    if (samples.empty() && beginPass()) {
        stream_->rewind();
        samples = stream_->read(frames);
    }
    return samples.empty() ? nullptr : std::make_shared<Buffer>(mixer_, *stream_, samples);
}

bool Voice::beginPass() {
    if (passesLeft_ == 0)
        return false;
    if (passesLeft_ > 0)
        --passesLeft_;
    return true;
}

} // namespace engine

#pragma once

#include "engine/display/Image.h"
#include "engine/runtime/Time.h"

#include <string>
#include <vector>

namespace engine {

class Sprite;

enum class LoopDirection { forward, bounce };

struct SpriteSequence {
    std::string name;
    std::vector<int> frames;    ///< frame numbers of the sheet
    std::optional<Millis> time; ///< for one pass through the frames; without it, one frame a step
    int loopCount = 0;          ///< 0 plays without end
    LoopDirection loopDirection = LoopDirection::forward;
    std::shared_ptr<const ImageSheet> sheet; ///< in place of the sprite's own
};

enum class SpritePhase { began, next, bounce, loop, ended };
struct SpriteEvent {
    Sprite& target;
    SpritePhase phase;
};
inline constexpr Event<void(const SpriteEvent&)> kSpriteEvent{"sprite"};

/// An image that plays named sequences of frames. It starts paused on the first frame of the first one. Its
/// bounds are those of the untrimmed frame, so they hold still while it plays.
class Sprite : public Image {
public:
    Sprite(Display& display, const std::shared_ptr<const ImageSheet>& sheet,
           std::vector<SpriteSequence> sequences);

    double timeScale = 1;

    /// Pauses on the first frame of the sequence.
    void setSequence(std::string_view name);
    const std::string& sequence() const { return current().name; }

    /// Positions in the present sequence, from 1.
    int frame() const { return position_ + 1; }
    int numFrames() const { return static_cast<int>(current().frames.size()); }
    void setFrame(int frame);

    /// Goes on from the present frame, or starts again when the sequence has ended.
    void play();
    void pause() { playing_.disconnect(); }
    bool isPlaying() const { return playing_.isConnected(); }

    std::optional<Bounds> localBounds() const override;

private:
    const SpriteSequence& current() const { return sequences_[sequenceIndex_]; }
    void show(int position);
    void advance();
    void nextFrame();

    std::shared_ptr<const ImageSheet> defaultSheet_;
    std::vector<SpriteSequence> sequences_;
    std::size_t sequenceIndex_ = 0;
    int position_ = 0;
    long framesPlayed_ = 0;
    Millis timeOnFrame_{0};
    bool hasBegun_ = false;
    bool hasEnded_ = false;
    Connection playing_;
};

} // namespace engine

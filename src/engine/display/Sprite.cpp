/*
 * Plays sequences of sheet frames by counting the frames shown since the sequence started and
 * deriving the position from that count. While playing, a connection to the display's
 * playingSprites_ calls advance(), which turns elapsed time into nextFrame() calls, and these show
 * frames and send events. Listeners may change the sprite during an event, so state is settled
 * before each dispatch and read again afterwards.
 */
#include "engine/display/Sprite.h"

#include "engine/display/Display.h"

#include <fmt/core.h>

namespace engine {
namespace {

const SpriteSequence& checkedFirst(const std::vector<SpriteSequence>& sequences) {
    const auto isEmpty = [](const SpriteSequence& sequence) { return sequence.frames.empty(); };
    if (sequences.empty() || std::ranges::any_of(sequences, isEmpty))
        throw Error("Sprite: a sprite needs a sequence, and every sequence a frame");
    return sequences.front();
}

} // namespace

Sprite::Sprite(Display& display, const std::shared_ptr<const ImageSheet>& sheet,
               std::vector<SpriteSequence> sequences)
    : Image(display, checkedFirst(sequences).sheet ? sequences.front().sheet : sheet,
            checkedFirst(sequences).frames.front()),
      defaultSheet_(sheet),
      sequences_(std::move(sequences)) {}

void Sprite::setSequence(std::string_view name) {
    const auto found = std::ranges::find(sequences_, name, &SpriteSequence::name);
    if (found == sequences_.end())
        throw Error(fmt::format("Sprite: there is no sequence \"{}\"", name));
    pause();
    sequenceIndex_ = static_cast<std::size_t>(found - sequences_.begin());
    hasBegun_ = false;
    setFrame(1);
}

void Sprite::setFrame(int frame) {
    // Counts as being in the first loop, whichever loop was playing.
    framesPlayed_ = std::clamp(frame, 1, numFrames()) - 1;
    timeOnFrame_ = 0ms;
    hasEnded_ = false;
    show(static_cast<int>(framesPlayed_));
}

void Sprite::play() {
    if (hasEnded_) {
        // Lets a replay send the began event again.
        hasBegun_ = false;
        setFrame(1);
    }
    if (!isPlaying())
        playing_ = display().playingSprites_.connect(*this, [this] { advance(); });
}

std::optional<Bounds> Sprite::localBounds() const {
    return Bounds::around({}, sheet()->frame(sheetFrame()).sourceSize());
}

void Sprite::show(int position) {
    position_ = position;
    showFrame(current().sheet ? current().sheet : defaultSheet_, current().frames[position]);
}

void Sprite::advance() {
    timeOnFrame_ += kStepTime * timeScale;
    if (!std::exchange(hasBegun_, true))
        dispatchEvent(kSpriteEvent, {*this, SpritePhase::began});

    // A listener may pause or remove the sprite, or give it another sequence.
    while (isAlive() && isPlaying()) {
        // A missing time compares as less than 0ms, so it falls back to one frame a step. A time
        // of 400 ms over 8 frames gives 50 ms each.
        const Millis frameTime = current().time > 0ms ? *current().time / numFrames() : kStepTime;
        if (timeOnFrame_ + kTimeTolerance < frameTime)
            break;
        // The remainder is kept, so one step may pass several frames and no time is lost.
        timeOnFrame_ -= frameTime;
        nextFrame();
    }
}

void Sprite::nextFrame() {
    const int last = numFrames() - 1;
    // A single frame cannot bounce; its loop length would be 0 and the remainder below undefined.
    const bool bounces = current().loopDirection == LoopDirection::bounce && last > 0;
    // Four frames bounce as 0 1 2 3 2 1, a loop of 6, so two loops take 13 frames with the closing
    // one.
    const long loopLength = bounces ? 2 * last : numFrames();
    // A bounce shares its first frame with the next loop, so the last loop has to show that one itself.
    const long length = current().loopCount * loopLength + (bounces ? 1 : 0);

    SpritePhase phase = SpritePhase::next;
    if (++framesPlayed_ >= length && current().loopCount > 0) {
        // Nothing new is shown at the end, so the last frame stays.
        pause();
        hasEnded_ = true;
        phase = SpritePhase::ended;
    } else {
        const int inLoop = static_cast<int>(framesPlayed_ % loopLength);
        show(inLoop <= last ? inLoop : 2 * last - inLoop);
        // The closing frame of a bounce is also at 0 but starts no new loop, so it is reported as
        // next.
        if (inLoop == 0 && framesPlayed_ + 1 != length)
            phase = SpritePhase::loop;
        else if (bounces && inLoop == last)
            phase = SpritePhase::bounce;
    }
    dispatchEvent(kSpriteEvent, {*this, phase});
}

} // namespace engine

/*
 * Animates a masked fill and runs the requests made of it one at a time. A fill marks the bar
 * busy, starts a transition and ends in finishFill(), which runs either the request's own callback
 * or the oldest queued action. A level-up is built from two such fills, one to 100 and one back to
 * 0, chained through that callback.
 */
#include "zqlibrary/ui/widgets/LevelBar.h"

#include "zqlibrary/core/Strings.h"
#include "zqlibrary/media/ZQAudio.h"

namespace zq {
namespace {

constexpr Millis kTimePerPercent = 12ms;

} // namespace

LevelBar::LevelBar(Display& display, const Lifecycle& life, ZQAudio* audio, Parts parts, std::string format)
    : Group(display),
      TimerControls(life.timer),
      TransitionControls(life.tweens),
      levelStringFormat(std::move(format)),
      audio_(audio),
      label_(insert(std::move(parts.text))),
      minX_(parts.minX),
      maxX_(parts.maxX) {
    DisplayObject& background = insert(std::move(parts.background));
    // The offset names the left edge, while the position is that of the middle, hence the half
    // width.
    background.setPosition(parts.offset + Point{background.width() / 2, 0});

    auto& window = add<Group>(display);
    window.setMask(std::move(parts.mask));
    window.setPosition(background.position());
    fill_ = &window.insert(std::move(parts.fill));
    fill_->setPosition({minX_, 0});
}

std::string LevelBar::levelString(int level) const {
    return formatNumber(levelStringFormat, level);
}

void LevelBar::setPercentComplete(double percent, std::function<void()> onDone) {
    setPercentComplete({.percent = percent, .callback = std::move(onDone)});
}

void LevelBar::setPercentComplete(FillRequest request) {
    // Marks the bar busy in the same step as the test. A request that finds it busy is queued
    // whole and makes this call again later.
    if (std::exchange(isBusy_, true)) {
        addCallbackToActionBuffer([this, request = std::move(request)] { setPercentComplete(request); });
        return;
    }
    cancelAllTransitions();
    stopAllTimers();

    // Only a rise takes time: 40 to 100 lasts 60 * 12 = 720 ms. A fall gives a negative rise,
    // which is cut to 0 below, and the very first request has no earlier value and so also rises
    // by 0.
    const double rise = request.percent - currentPercent_.value_or(request.percent);
    currentPercent_ = request.percent;
    startTransition("kFillTransition", *fill_,
                    {.x = std::lerp(minX_, maxX_, request.percent / 100),
                     .time = kTimePerPercent * std::max(rise, 0.0),
                     .onComplete = [this, request] { finishFill(request); }});
    play(request.sound, request.soundVolume);
}

void LevelBar::finishFill(const FillRequest& request) {
    // Must be cleared before the next action runs, or a fill started there would queue itself
    // behind a fill that has already ended.
    isBusy_ = false;
    // Before whatever comes next, which may well play the same title.
    if (audio_ && !request.sound.empty())
        audio_->stopSound(request.sound);
    // One queued action is taken for each fill that ends without a callback. The rest wait for a
    // later fill.
    if (const auto next = request.callback ? request.callback : getCallbackFromActionBuffer())
        next();
}

void LevelBar::levelUp(int level, std::function<void()> onDone) {
    levelUp({.level = level, .callback = std::move(onDone)});
}

void LevelBar::levelUp(LevelUpRequest request) {
    if (isBusy_) {
        addCallbackToActionBuffer([this, request = std::move(request)] { levelUp(request); });
        return;
    }
    const auto onFull = [this, request] {
        play(request.sound, request.soundVolume);
        setLevelString(request.level);
        // This fill has no callback, so its end is what serves the queue after a level-up.
        setPercentComplete(0);
        if (request.callback)
            request.callback();
    };
    setPercentComplete({100, onFull, request.barSound, request.barSoundVolume});
}

std::function<void()> LevelBar::getCallbackFromActionBuffer() {
    if (actionBuffer_.empty())
        return nullptr;
    auto action = std::move(actionBuffer_.front());
    actionBuffer_.pop_front();
    return action;
}

void LevelBar::play(const std::string& title, double volume) {
    if (!audio_ || title.empty())
        return;
    // Titles get in here only when there is an audio object, which is why the loops over sounds_
    // use audio_ without a test.
    sounds_.insert(title);
    audio_->playSound(title, {.volume = volume});
}

void LevelBar::pause() {
    pauseAllTimers();
    pauseAllTransitions();
    for (const std::string& title : sounds_)
        audio_->pauseSound(title);
}

void LevelBar::resume() {
    resumeAllTimers();
    resumeAllTransitions();
    for (const std::string& title : sounds_)
        audio_->resumeSound(title);
}

void LevelBar::stop() {
    stopAllTimers();
    cancelAllTransitions();
    stopAllSounds();
}

void LevelBar::stopAllSounds() {
    for (const std::string& title : sounds_)
        audio_->stopSound(title);
}

} // namespace zq

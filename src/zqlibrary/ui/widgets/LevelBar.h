#pragma once

#include "zqlibrary/lifecycle/Lifecycle.h"
#include "zqlibrary/lifecycle/TransitionControls.h"
#include "zqlibrary/ui/widgets/ZQText.h"

#include <deque>
#include <set>

namespace zq {

class ZQAudio;

struct FillRequest {
    double percent = 0;
    /// Takes over from the queue: requests that wait are served after the next fill that has none.
    std::function<void()> callback;
    std::string sound; ///< a title, played while the bar fills
    double soundVolume = 1;
};

struct LevelUpRequest {
    int level = 1;
    std::function<void()> callback;
    std::string sound; ///< when the bar is full
    double soundVolume = 1;
    std::string barSound; ///< while it fills
    double barSoundVolume = 1;
};

/// A level's number beside a bar whose fill slides behind a mask. Requests that arrive while it fills wait
/// their turn. ZQStyle::newLevelBar() makes it.
class LevelBar : public Group, public TimerControls, public TransitionControls {
public:
    struct Parts {
        std::unique_ptr<ZQText> text; ///< anchored at its right end, on the origin
        std::unique_ptr<DisplayObject> background;
        std::unique_ptr<DisplayObject> fill;
        std::shared_ptr<const engine::Mask> mask;
        Point offset; ///< of the middle of the bar's left edge
        double minX;  ///< of the fill, from the bar's centre, at 0 percent
        double maxX;
    };

    /// Without `audio` it is silent.
    LevelBar(Display& display, const Lifecycle& life, ZQAudio* audio, Parts parts, std::string format);

    std::string levelStringFormat;

    ZQText& levelTextLabel() const { return label_; }
    DisplayObject& fill() const { return *fill_; }
    bool isBusy() const { return isBusy_; }
    /// The last percentage that it set out for.
    std::optional<double> currentPercent() const { return currentPercent_; }

    std::string levelString(int level) const;
    void setLevelString(int level) { label_.setTextKeepingAnchor(levelString(level)); }

    /// Fills at an even pace, and goes back at once.
    void setPercentComplete(FillRequest request);
    void setPercentComplete(double percent, std::function<void()> onDone = {});
    /// Fills the bar, then shows the level and empties it.
    void levelUp(LevelUpRequest request);
    void levelUp(int level, std::function<void()> onDone = {});

    void addCallbackToActionBuffer(std::function<void()> action) {
        actionBuffer_.push_back(std::move(action));
    }
    /// Takes the oldest out; an empty function when there is none.
    std::function<void()> getCallbackFromActionBuffer();

    void pause();
    void resume();
    /// For good: a fill that was running never completes, so later requests only wait.
    void stop();
    void stopAllSounds();

private:
    void finishFill(const FillRequest& request);
    void play(const std::string& title, double volume);

    ZQAudio* audio_;
    ZQText& label_;
    DisplayObject* fill_ = nullptr;
    double minX_;
    double maxX_;
    std::deque<std::function<void()>> actionBuffer_;
    std::set<std::string> sounds_; ///< every title that it has played
    std::optional<double> currentPercent_;
    bool isBusy_ = false;
};

} // namespace zq

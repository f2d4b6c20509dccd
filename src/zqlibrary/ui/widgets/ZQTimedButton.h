#pragma once

#include "zqlibrary/core/ZQStateMachine.h"
#include "zqlibrary/lifecycle/TransitionControls.h"
#include "zqlibrary/ui/style/StyleOptions.h"
#include "zqlibrary/ui/widgets/Fill.h"

namespace zq {

class ZQStyle;

struct TimedButtonOptions {
    StyledButtonOptions enabledButtonParams; ///< as a rule its `onRelease` calls delay()
    StyledButtonOptions disabledButtonParams;
    ImageDescription fillImage;
    std::string fillMask; ///< an image file
    double fillInitialOffsetX = 0;
    double fillInitialOffsetY = -50;
    double fillFinalOffsetX = 0;
    double fillFinalOffsetY = -50;
    double fillOffsetX = 0; ///< of the mask on the button
    double fillOffsetY = 0;
    Millis delayTime = 1000ms;
    Point orientation{0, -1}; ///< see SlideTrack::entering()
};

enum class TimedButtonState { enabled, coolingDown };
enum class TimedButtonInput { delay, restore };

/// A button that needs a rest after each use. Meanwhile it looks disabled and a fill slides across it.
class ZQTimedButton : public Group,
                      public TransitionControls,
                      public ZQStateMachine<TimedButtonState, TimedButtonInput> {
public:
    ZQTimedButton(Images& images, ZQTransitionImproved& tweens, ZQStyle& style,
                  const TimedButtonOptions& options);

    Millis delayTime;

    /// Starts the cool-down, unless one runs.
    void delay() { transitionWithInput(TimedButtonInput::delay); }
    /// Ends the cool-down and its slide.
    void restore() { transitionWithInput(TimedButtonInput::restore); }
    void makeDelayAnimation(std::function<void()> onComplete);

    void pause() { pauseAllTransitions(); }
    void resume() { resumeAllTransitions(); }
    /// A button that is cooling down stays disabled until restore().
    void stop() { cancelAllTransitions(); }

    ZQStateButton& button() const { return button_; }
    FillGroup& fillGroup() const { return fillGroup_; }
    DisplayObject& fillImage() const { return fillGroup_.child(1); }
    const SlideTrack& track() const { return track_; }

private:
    static Definition definitionFor(ZQTimedButton* self);
    void enable();
    void coolDown();

    ZQStateButton& button_;
    FillGroup& fillGroup_;
    SlideTrack track_;
    zq::Transition slide_;
};

} // namespace zq

#pragma once

#include "zqlibrary/lifecycle/TransitionControls.h"
#include "zqlibrary/ui/widgets/Fill.h"

#include <variant>

namespace zq {

class ZQLoadingBar;

enum class LoadingBarAnimation { move, scale };
/// Shows a fraction in a way of the caller's own.
using LoadingBarAnimator = std::function<void(ZQLoadingBar& bar, double fraction, bool animated)>;

struct LoadingBarFill {
    ImageDescription image;
    /// Multiplies the bar's speed. At 0 an animated move leaves this image alone, and an animated scaling
    /// is an error.
    double speed = 0;
};

struct LoadingBarOptions {
    double initialValue = 0;
    double minValue = 0;
    double maxValue = 100;   ///< may lie below `minValue`
    std::optional<double> x; ///< the middle of the screen's top edge
    std::optional<double> y;
    ImageDescription backgroundImage;
    ImageDescription foregroundImage;
    std::vector<LoadingBarFill> fillImages;
    std::optional<ReferencePoint> fillReferencePoint;
    std::string mask; ///< an image file; none when empty
    double fillOffsetX = 0;
    double fillOffsetY = 0;
    double fillInsetLeft = 0; ///< these two move the start back
    double fillInsetTop = 0;
    double fillInsetRight = 0; ///< and these two the end on
    double fillInsetBottom = 0;
    double speed = 1;        ///< units, or whole scales, a millisecond
    Point orientation{1, 0}; ///< see SlideTrack::entering(); a fill that scales shrinks where it is negative
    std::variant<LoadingBarAnimation, LoadingBarAnimator> animation = LoadingBarAnimation::move;
    engine::Easing transition = easing::linear;
};

/// Shows where a value lies in its range, by fill images that move or scale between two other pictures.
class ZQLoadingBar : public Group, public TransitionControls {
public:
    ZQLoadingBar(Images& images, ZQTransitionImproved& tweens, const LoadingBarOptions& options);

    double minValue;
    double maxValue;
    double speed;
    std::variant<LoadingBarAnimation, LoadingBarAnimator> animation;
    engine::Easing transition;

    /// Nothing clamps the value: one beyond `maxValue` drives the fill past its end, and one short of
    /// `minValue` shows as much as the value that lies as far beyond it. In an empty range every value is 0.
    void setValue(double value, bool animated = false);
    /// The images set out from where they are, and give up the way that they were on.
    void setPercent(double fraction, bool animated = false);
    double value() const { return value_; }
    /// The fraction that is shown, 1 when full.
    double percent() const { return percent_; }

    void stop() { cancelAllTransitions(); }
    void pause() { pauseAllTransitions(); }
    void resume() { resumeAllTransitions(); }

    /// Null when the options gave none.
    DisplayObject* background() const { return background_; }
    DisplayObject* foreground() const { return foreground_; }
    std::vector<DisplayObject*> fillImages() const { return fillGroup_.children(); }
    const SlideTrack& track() const { return track_; }
    const SlideTrack& scaleTrack() const { return scaleTrack_; }

private:
    struct Fill {
        DisplayObject* image;
        double speed;
        Transition tween;
    };

    void moveFill(Fill& fill, bool animated);
    void scaleFill(Fill& fill, bool animated);

    DisplayObject* background_;
    FillGroup& fillGroup_;
    DisplayObject* foreground_;
    SlideTrack track_;
    SlideTrack scaleTrack_;
    std::vector<Fill> fills_;
    double value_ = 0;
    double percent_ = 0;
};

} // namespace zq

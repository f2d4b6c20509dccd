#pragma once

#include "zqlibrary/lifecycle/TransitionControls.h"
#include "zqlibrary/ui/style/StyleRef.h"
#include "zqlibrary/ui/widgets/Fill.h"

namespace zq {

class ZQLifeBar;
class ZQStyle;
class ZQUpdatableText;
struct TextStyle;

/// Brings one segment, counted from 1, to a fraction, and then calls `onComplete`, which is never empty.
using LifeBarAnimator = std::function<void(ZQLifeBar& bar, int segment, double fraction, bool animated,
                                           std::function<void()> onComplete)>;

struct LifeBarOptions {
    struct Inset {
        double left = 0, top = 0;     ///< move the start on
        double right = 0, bottom = 0; ///< move the end back
    };

    std::vector<ImageDescription> fillImages; ///< one for each segment, in the order in which they fill
    double barValue = 0;                      ///< what one segment holds
    double initialValue = 0;
    double x = 0;
    double y = 0;
    ImageDescription backgroundImage;
    ImageDescription foregroundImage;
    /// An image file. By default "mask_life_bar.png" of the folder below, or "mask_loading_bar.png" for a bar
    /// with a label, stretched to the size of the fill.
    std::optional<std::string> mask;
    std::string generalResourcesFolder = "assets/General/";
    Inset fillInset;
    Point fillOffset;
    std::optional<ReferencePoint> fillReferencePoint;
    double speed = 1;          ///< units a millisecond; at 0 every move takes 200 ms
    Point orientation{1, 0};   ///< see SlideTrack::entering()
    LifeBarAnimator animation; ///< in place of the slide
    engine::Easing transition = easing::linear;
};

/// A bar of segments that are worth the same and fill one after the other, behind one mask.
class ZQLifeBar : public Group, public TransitionControls {
public:
    ZQLifeBar(Images& images, ZQTransitionImproved& tweens, const LifeBarOptions& options);

    double barValue;
    double speed;
    LifeBarAnimator animation;
    engine::Easing transition;

    /// A change that is still under way stops where it is, without its `onComplete`.
    virtual void setValue(double value, bool animated = false, std::function<void()> onComplete = {});
    double value() const { return value_; }

    virtual void stop();
    virtual void pause() { pauseAllTransitions(); }
    virtual void resume() { resumeAllTransitions(); }

    std::vector<DisplayObject*> fillImages() const { return fillGroup_->children(); }
    const SlideTrack& track() const { return track_; }

protected:
    ZQLifeBar(Images& images, ZQTransitionImproved& tweens, const LifeBarOptions& options,
              const std::string& defaultMask);

private:
    /// The last segment that a value reaches, and how much of it.
    struct Level {
        int segment = 1;
        double fraction = 0;
    };

    Level levelOf(double value) const;
    void moveInTurn(int segment, Level level, bool animated, std::function<void()> onComplete);
    void moveSegment(int segment, double fraction, bool animated, std::function<void()> onComplete);

    FillGroup* fillGroup_ = nullptr;
    SlideTrack track_;
    double value_ = 0;
    std::optional<Owner> change_; ///< of the moves to come, which an animator may hold on to
};

struct LifeBarLabelOptions {
    double totalValue = 0;
    StyleRef<TextStyle> labelStyle = 1;
    Point labelOffset;
    std::string labelFormat = "%s/%s"; ///< joins the value and the total
    std::string valueLabelFormat = "%d";
    std::string totalLabelFormat = "%d";
    ReferencePoint labelReferencePoint = ReferencePoint::center;
};

/// A life bar with a text such as "7/12" that counts along.
class ZQLabeledLifeBar : public ZQLifeBar {
public:
    static std::unique_ptr<ZQLabeledLifeBar> newLabeled(Images& images, ZQTransitionImproved& tweens,
                                                        ZQStyle& style, const LifeBarOptions& options,
                                                        const LifeBarLabelOptions& label);

    void setValue(double value, bool animated = false, std::function<void()> onComplete = {}) override;
    void stop() override;
    void pause() override;
    void resume() override;

    ZQUpdatableText& label() const { return label_; }

private:
    ZQLabeledLifeBar(Images& images, ZQTransitionImproved& tweens, ZQStyle& style,
                     const LifeBarOptions& options, const LifeBarLabelOptions& label);

    Millis countingTime(double change) const;

    ZQUpdatableText& label_;
};

} // namespace zq

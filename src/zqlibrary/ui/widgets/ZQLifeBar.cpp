/*
 * Shows a value over equal segments by sliding one fill image for each along a shared track.
 * setValue() turns the value into a segment and a fraction, places the segments beyond the path of
 * the change at once, and starts moveInTurn(), which brings one segment after another to its place
 * through moveSegment(). Every setValue() and stop() renews change_, which cuts off the chain of
 * the change before. The labelled bar runs a counting text alongside, with a duration of its own.
 */
#include "zqlibrary/ui/widgets/ZQLifeBar.h"

#include "zqlibrary/core/Strings.h"
#include "zqlibrary/media/Images.h"
#include "zqlibrary/ui/style/ZQStyle.h"

#include <fmt/printf.h>

namespace zq {
namespace {

constexpr Millis kTimeWithoutSpeed = 200ms;
constexpr double kLabelLead = 1.5; ///< how much faster than the fill the label counts

// Formats twice: "%s/%s" with "%d" and a total of 12 becomes "%d/12", which still has a place for
// the value.
UpdatableTextOptions textOptionsFor(const LifeBarLabelOptions& label) {
    return {.style = label.labelStyle,
            .stringFormat = fmt::sprintf(label.labelFormat, label.valueLabelFormat,
                                         formatNumber(label.totalLabelFormat, label.totalValue)),
            .x = label.labelOffset.x,
            .y = label.labelOffset.y,
            .referencePoint = label.labelReferencePoint};
}

} // namespace

ZQLifeBar::ZQLifeBar(Images& images, ZQTransitionImproved& tweens, const LifeBarOptions& options)
    : ZQLifeBar(images, tweens, options, "mask_life_bar.png") {}

ZQLifeBar::ZQLifeBar(Images& images, ZQTransitionImproved& tweens, const LifeBarOptions& options,
                     const std::string& defaultMask)
    : Group(images.display()),
      TransitionControls(tweens),
      barValue(options.barValue),
      speed(options.speed),
      animation(options.animation),
      transition(options.transition) {
    // The order of insertion is the order of drawing: background, fill, foreground on top.
    addImageAtOrigin(*this, images, options.backgroundImage);
    fillGroup_ = &add<FillGroup>(images, options.fillImages, options.fillReferencePoint,
                                 options.mask.value_or(""), options.fillOffset);
    // A mask that is given as an empty string also keeps the default one out.
    if (!options.mask)
        fillGroup_->setFittedMask(options.generalResourcesFolder + defaultMask);
    addImageAtOrigin(*this, images, options.foregroundImage);

    const auto& inset = options.fillInset;
    track_ = SlideTrack::entering({inset.left, inset.top}, {-inset.right, -inset.bottom},
                                  fillGroup_->imageSize(), options.orientation);
    setPosition({options.x, options.y});
    // Needs the fill group and the track from above. It names the class because the label of a
    // derived bar does not exist yet.
    ZQLifeBar::setValue(options.initialValue);
}

void ZQLifeBar::setValue(double value, bool animated, std::function<void()> onComplete) {
    cancelAllTransitions();
    change_.emplace();
    const Level level = levelOf(value);
    const int last = fillGroup_->numChildren();
    // Compares with the old value while storing the new one. An equal value counts as falling.
    const bool isRising = std::exchange(value_, value) < value;

    if (isRising) {
        // A fall that was cut short may have left one of these partly filled. This loop and the
        // turns together place every segment, which is also how the images get their first
        // positions.
        for (int segment = last; segment > level.segment; --segment)
            moveSegment(segment, 0, false, [] {});
    } else {
        for (int segment = 1; segment < level.segment; ++segment)
            moveSegment(segment, 1, false, [] {});
    }
    // With three segments of 10, going from 5 to 25 fills 1, then 2, then half of 3. Going back
    // empties 3, then 2, then brings 1 to a half.
    moveInTurn(isRising ? 1 : last, level, animated, std::move(onComplete));
}

void ZQLifeBar::stop() {
    cancelAllTransitions();
    change_.emplace();
}

ZQLifeBar::Level ZQLifeBar::levelOf(double value) const {
    // Put as a negation so that a NaN, too, gives the empty level.
    if (!(value > 0 && barValue > 0))
        return {};
    // Rounding up keeps a boundary in the lower segment: with segments of 10, a value of 20 is
    // segment 2 at 1, and 25 is segment 3 at 0.5.
    const double segment = std::ceil(value / barValue);
    // Compared before the cast, so that a huge value never has to fit an int.
    if (segment > fillGroup_->numChildren())
        return {fillGroup_->numChildren(), 1};
    return {static_cast<int>(segment), (value - (segment - 1) * barValue) / barValue};
}

// The turn passes from `segment` towards the level's: those below it fill and those above it empty.
void ZQLifeBar::moveInTurn(int segment, Level level, bool animated, std::function<void()> onComplete) {
    const bool isBelow = segment < level.segment;
    const double fraction = segment == level.segment ? level.fraction : isBelow ? 1 : 0;
    const auto next = [=, this, onComplete = std::move(onComplete)] {
        if (segment != level.segment)
            moveInTurn(isBelow ? segment + 1 : segment - 1, level, animated, onComplete);
        else if (onComplete)
            onComplete();
    };
    // Tied to change_, so that a completion which arrives after a newer change does not carry on
    // the old chain. Without animation or an animator, the whole chain runs before setValue()
    // returns.
    moveSegment(segment, fraction, animated, engine::Callback<void()>(*change_, next));
}

void ZQLifeBar::moveSegment(int segment, double fraction, bool animated, std::function<void()> onComplete) {
    // An animator gets the immediate placements as well, and the next segment waits until it calls
    // `onComplete`.
    if (animation) {
        animation(*this, segment, fraction, animated, std::move(onComplete));
        return;
    }
    DisplayObject& image = fillGroup_->child(segment);
    const Point to = track_.at(fraction);
    if (!animated) {
        image.setPosition(to);
        onComplete();
        return;
    }
    // The time follows from the distance still to go, so a segment that was stopped halfway needs
    // only the rest.
    startTransition(image, {.x = to.x,
                            .y = to.y,
                            .time = speed != 0 ? travelTime(image.position(), to, speed) : kTimeWithoutSpeed,
                            .transition = transition,
                            .onComplete = std::move(onComplete)});
}

std::unique_ptr<ZQLabeledLifeBar> ZQLabeledLifeBar::newLabeled(Images& images, ZQTransitionImproved& tweens,
                                                               ZQStyle& style, const LifeBarOptions& options,
                                                               const LifeBarLabelOptions& label) {
    return std::unique_ptr<ZQLabeledLifeBar>(new ZQLabeledLifeBar(images, tweens, style, options, label));
}

ZQLabeledLifeBar::ZQLabeledLifeBar(Images& images, ZQTransitionImproved& tweens, ZQStyle& style,
                                   const LifeBarOptions& options, const LifeBarLabelOptions& label)
    : ZQLifeBar(images, tweens, options, "mask_loading_bar.png"),
      label_(insert(style.newUpdatableText(textOptionsFor(label)))) {
    // The base constructor has set the bar alone.
    label_.setValue(options.initialValue);
}

void ZQLabeledLifeBar::setValue(double value, bool animated, std::function<void()> onComplete) {
    // Has to come before the bar's setValue(), which overwrites the old value that the difference
    // is taken from.
    label_.setValue(value, animated ? countingTime(value - this->value()) : 0ms);
    ZQLifeBar::setValue(value, animated, std::move(onComplete));
}

Millis ZQLabeledLifeBar::countingTime(double change) const {
    if (speed == 0)
        return kTimeWithoutSpeed;
    // A change of 15 with segments of 10 on a track of 100 is 150 units of travel. At speed 1 the
    // label counts for 100 ms while the fill slides for 150.
    const double travel = barValue != 0 ? std::abs(change / barValue) * track().length() : 0;
    return Millis(travel / (speed * kLabelLead));
}

// The text has its own controls, so stop, pause and resume each have to reach both it and the bar.
void ZQLabeledLifeBar::stop() {
    label_.stop();
    ZQLifeBar::stop();
}

void ZQLabeledLifeBar::pause() {
    label_.pause();
    ZQLifeBar::pause();
}

void ZQLabeledLifeBar::resume() {
    label_.resume();
    ZQLifeBar::resume();
}

} // namespace zq

/*
 * Stacks a text on an optional shadow copy and animates both as one group. The end of the tween
 * and stop() both go through onCompleteAnimation(), which empties the callback slot, so a callback
 * handed to play() runs at most once.
 */
#include "zqlibrary/ui/widgets/ZQAnimatedLabel.h"

#include "zqlibrary/ui/style/ZQStyle.h"

namespace zq {
namespace {

constexpr Millis kPlayTime = 500ms;
constexpr double kRise = 20;
constexpr double kFinalScale = 1.2;

} // namespace

ZQAnimatedLabel::ZQAnimatedLabel(Display& display, ZQTransitionImproved& tweens, ZQStyle& style,
                                 const AnimatedLabelOptions& options)
    : Group(display), TransitionControls(tweens) {
    // Goes in first, so that the label is drawn over it.
    if (options.shadowStyle) {
        insert(style.newText({.style = options.shadowStyle,
                              .label = options.label,
                              .x = options.shadowOffset.x,
                              .y = options.shadowOffset.y}));
    }
    insert(style.newText({.style = options.defaultStyle, .label = options.label}));

    const ZQScreenDimensions screen(display);
    setReferencePoint(ReferencePoint::center);
    setPosition({options.x.value_or(screen.centerX), options.y.value_or(screen.centerY)});
}

void ZQAnimatedLabel::play(std::function<void()> callback) {
    callback_ = std::move(callback);
    // The rise counts from where the label stands now: from y = 100 it ends at 80.
    startTransition({.y = y - kRise,
                     .xScale = kFinalScale,
                     .yScale = kFinalScale,
                     .alpha = 0,
                     .time = kPlayTime,
                     .transition = easing::inQuad,
                     .onComplete = [this] { onCompleteAnimation(); }});
}

void ZQAnimatedLabel::stop() {
    // Cancels first, so that a play() from within the callback keeps its new tween.
    cancelAllTransitions();
    onCompleteAnimation();
}

void ZQAnimatedLabel::onCompleteAnimation() {
    // Empties the slot before the call, so that a callback passed to play() from in there is not
    // wiped.
    if (const auto callback = std::exchange(callback_, nullptr))
        callback();
}

} // namespace zq

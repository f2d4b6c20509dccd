/*
 * Turns a value into a fraction of its range and sends the fill images to the matching point of a
 * track, made of positions or of scales. setValue() works out the fraction, and setPercent()
 * stores it before it calls a custom animator or moves the fills, which read it back. Each fill
 * has its own tween and speed factor, so the images may arrive at different times.
 */
#include "zqlibrary/ui/widgets/ZQLoadingBar.h"

#include "zqlibrary/core/Diagnostics.h"
#include "zqlibrary/core/ZQScreenDimensions.h"
#include "zqlibrary/media/Images.h"

#include <cmath>

namespace zq {
namespace {

constexpr double kSmallestScale = 0.001;

std::vector<ImageDescription> imagesOf(const std::vector<LoadingBarFill>& fills) {
    std::vector<ImageDescription> images(fills.size());
    std::ranges::transform(fills, images.begin(), &LoadingBarFill::image);
    return images;
}

// An axis grows where the orientation is positive, shrinks where it is negative and keeps its full
// scale at 0: {1, 0} runs from (0.001, 1) to (1, 1).
SlideTrack scaleTrackFor(Point orientation) {
    const auto scale = [](bool isSmall) { return isSmall ? kSmallestScale : 1; };
    return {scale(orientation.x > 0), scale(orientation.y > 0), scale(orientation.x < 0),
            scale(orientation.y < 0)};
}

} // namespace

// Members are initialized in the order of their declaration, which stacks the pictures and has the
// fill group ready before the track asks for its size.
ZQLoadingBar::ZQLoadingBar(Images& images, ZQTransitionImproved& tweens, const LoadingBarOptions& options)
    : Group(images.display()),
      TransitionControls(tweens),
      minValue(options.minValue),
      maxValue(options.maxValue),
      speed(options.speed),
      animation(options.animation),
      transition(options.transition),
      background_(addImageAtOrigin(*this, images, options.backgroundImage)),
      fillGroup_(add<FillGroup>(images, imagesOf(options.fillImages), options.fillReferencePoint,
                                options.mask, Point{options.fillOffsetX, options.fillOffsetY})),
      foreground_(addImageAtOrigin(*this, images, options.foregroundImage)),
      track_(SlideTrack::entering({-options.fillInsetLeft, -options.fillInsetTop},
                                  {options.fillInsetRight, options.fillInsetBottom}, fillGroup_.imageSize(),
                                  options.orientation)),
      scaleTrack_(scaleTrackFor(options.orientation)) {
    // fills_.size() is read before the push, so it is the index of the image at hand.
    for (DisplayObject* image : fillImages())
        fills_.push_back({image, options.fillImages[fills_.size()].speed});

    const ZQScreenDimensions screen(display());
    setPosition({options.x.value_or(screen.centerX), options.y.value_or(screen.screenTop)});
    setValue(options.initialValue);
}

void ZQLoadingBar::setValue(double value, bool animated) {
    // Avoids a division by zero, and shows the empty bar at once even if animation was asked for.
    if (minValue == maxValue) {
        value_ = 0;
        setPercent(0);
        return;
    }
    value_ = value;
    // A range from 100 down to 0 puts 25 at |-75 / -100| = 0.75.
    setPercent(std::abs((value - minValue) / (maxValue - minValue)), animated);
}

void ZQLoadingBar::setPercent(double fraction, bool animated) {
    percent_ = fraction;
    if (const auto* animator = std::get_if<LoadingBarAnimator>(&animation)) {
        // With an empty animator the picture stays as it is, though percent() already gives the
        // new fraction.
        if (*animator)
            (*animator)(*this, fraction, animated);
        return;
    }
    for (Fill& fill : fills_) {
        // Otherwise the old tween would go on pulling the image away from its new place.
        fill.tween.cancel();
        if (std::get<LoadingBarAnimation>(animation) == LoadingBarAnimation::move)
            moveFill(fill, animated);
        else
            scaleFill(fill, animated);
    }
}

void ZQLoadingBar::moveFill(Fill& fill, bool animated) {
    const Point to = track_.at(percent_);
    if (!animated) {
        fill.image->setPosition(to);
    } else if (fill.speed != 0) {
        const Millis time = travelTime(fill.image->position(), to, speed * fill.speed);
        fill.tween =
            startTransition(*fill.image, {.x = to.x, .y = to.y, .time = time, .transition = transition});
    }
}

void ZQLoadingBar::scaleFill(Fill& fill, bool animated) {
    DisplayObject& image = *fill.image;
    const Point to = scaleTrack_.at(percent_);
    if (!animated) {
        image.xScale = to.x;
        image.yScale = to.y;
        return;
    }
    // Checked after the immediate path, which needs no speed.
    if (fill.speed == 0)
        fail("ZQLoadingBar", "setPercent", "a fill image needs a speed to be scaled with animation");
    // Takes the two scales as a point, so the distance is in scales: from 0.2 to 0.7 at a speed of
    // 0.001 takes 500 ms.
    const Millis time = travelTime({image.xScale, image.yScale}, to, speed * fill.speed);
    fill.tween =
        startTransition(image, {.xScale = to.x, .yScale = to.y, .time = time, .transition = transition});
}

} // namespace zq

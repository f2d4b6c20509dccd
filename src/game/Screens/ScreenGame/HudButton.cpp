/*
 * Wraps a button in a group so that a badge can sit on it and both can pulse as one. The badge and
 * the pulse run as two named transitions, and showing or hiding cancels what the other may have
 * left running.
 */
#include "game/Screens/ScreenGame/HudButton.h"

#include "game/Sheets.h"
#include "zqlibrary/media/Images.h"

namespace game {
namespace {

constexpr Point kAlertFromCorner{49, 49};
constexpr Millis kPopTime = 300ms;

constexpr const char* kAlertTransition = "showAlertTransitionId";
constexpr const char* kPulseTransition = "buttonScaleTransitionId";

} // namespace

HudButton::HudButton(const Context& context, std::unique_ptr<DisplayObject> button)
    : Group(context.library.display), PlayObject(context) {
    insert(std::move(button)).setPosition({});
    // Measured before the badge goes in, so the size is that of the button alone. For a button of
    // 100 by 60 the corner is (-50, -30) and the badge lands at (-1, 19).
    const Point corner = -Point{width(), height()} / 2;
    alert_ = &insert(library_.images.newImage(kGameSheet.frame("notifications")));
    alert_->id = "hudAlert";
    alert_->setPosition(corner + kAlertFromCorner);
}

void HudButton::showAlert(bool animated) {
    // An animated hide still under way would switch the badge off at its end.
    cancelTransition(kAlertTransition);
    alert_->isVisible = true;
    alert_->setScale(animated ? kVanishingScale : 1);
    if (!animated)
        return;
    startTransition(kAlertTransition, *alert_,
                    {.xScale = 1, .yScale = 1, .time = kPopTime, .transition = zq::easing::outBack});
    setScale(1);
    startTransition(kPulseTransition, {.xScale = 1.2,
                                       .yScale = 1.2,
                                       .time = 220ms,
                                       .loopCount = 27,
                                       .loopDirection = engine::LoopDirection::bounce});
}

void HudButton::hideAlert(bool animated) {
    cancelTransition(kPulseTransition);
    // The pulse may have been cut off anywhere between 1 and 1.2, so the size is put back by hand.
    setScale(1);
    if (!animated) {
        cancelTransition(kAlertTransition);
        alert_->isVisible = false;
        return;
    }
    // The badge shrinks first and turns invisible only at the end.
    startTransition(kAlertTransition, *alert_,
                    {.xScale = kVanishingScale,
                     .yScale = kVanishingScale,
                     .time = kPopTime,
                     .transition = zq::easing::inBack,
                     .onComplete = [this] { alert_->isVisible = false; }});
}

} // namespace game

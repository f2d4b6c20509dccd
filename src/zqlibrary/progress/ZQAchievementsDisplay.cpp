/*
 * Shows completed objectives as banners, one box at a time. An event leads to
 * displayAchievement(), which either puts the objective in the queue or builds a box and moves it
 * in. The end of that animation calls hideAchievement(), and the end of the way out removes the
 * box and takes the next objective from the queue. notification_ tells whether a box is on screen,
 * and the whole sequence turns on it.
 */
#include "zqlibrary/progress/ZQAchievementsDisplay.h"

#include "engine/display/Display.h"
#include "engine/runtime/Runtime.h"
#include "zqlibrary/core/Diagnostics.h"
#include "zqlibrary/core/ZQScreenDimensions.h"
#include "zqlibrary/progress/ZQAchievementsManager.h"
#include "zqlibrary/ui/style/ZQStyle.h"

namespace zq {
namespace {

constexpr std::string_view kTransitionName = "notificationTransition";
constexpr double kDistanceFromEdge = 25;
constexpr Millis kRestTime = 500ms;

// Fills in just what is unset, so values that the caller gave win.
BannerAnimation completed(BannerAnimation animation, Millis delay, Point destination) {
    animation.animationDelay = animation.animationDelay.value_or(delay);
    animation.x = animation.x.value_or(destination.x);
    animation.y = animation.y.value_or(destination.y);
    return animation;
}

AchievementsDisplayOptions completed(AchievementsDisplayOptions options, const ZQScreenDimensions& screen) {
    // With screenTop at 0, a box starts at y -25, rests at 25 and returns to -25. By default
    // animateOut goes to this point even if the caller chose another start.
    const Point hidden{screen.centerX, screen.screenTop - kDistanceFromEdge};
    options.notificationX = options.notificationX.value_or(hidden.x);
    options.notificationY = options.notificationY.value_or(hidden.y);
    options.animateIn =
        completed(options.animateIn, 0ms, {screen.centerX, screen.screenTop + kDistanceFromEdge});
    // The rest on screen is the delay of the way out, so a caller's own animateOut.animationDelay
    // replaces it.
    options.animateOut = completed(options.animateOut, kRestTime, hidden);
    return options;
}

} // namespace

ZQAchievementsDisplay::ZQAchievementsDisplay(Display& display, ZQStyle& style, ZQTransitionImproved& tweens,
                                             ZQAchievementsManager* achievementsManager,
                                             AchievementsDisplayOptions options)
    : Group(display),
      TransitionControls(tweens),
      style_(style),
      manager_(achievementsManager),
      options_(completed(std::move(options), ZQScreenDimensions(display))) {
    engine::EventTarget& source = options_.eventSource ? *options_.eventSource : display.runtime().bus;
    source.addEventListener(kAchievementsEvent, *this,
                            [this](const AchievementsEvent& event) { achievementsManagerListener(event); });
    // Sets the flag to the value it already has, for the sake of telling the manager about it.
    setDisplayNotification(options_.displayNotification);
}

void ZQAchievementsDisplay::setDisplayNotification(bool flag) {
    options_.displayNotification = flag;
    if (manager_)
        manager_->setShowBanner(!flag);
}

void ZQAchievementsDisplay::achievementsManagerListener(const AchievementsEvent& event) {
    // Level changes arrive under the same event, told apart by their phase.
    if (options_.displayNotification && event.phase == AchievementsEvent::Phase::completed)
        displayAchievements(event.achievements);
}

void ZQAchievementsDisplay::displayAchievements(const std::vector<const Objective*>& objectives) {
    for (const Objective* const objective : objectives)
        displayAchievement(*objective);
}

void ZQAchievementsDisplay::displayAchievement(const Objective& objective) {
    // The queue keeps its own copy, so the caller's objective need not outlive the wait.
    if (notification_)
        return enqueueAchievement(objective);
    Group& box = insert(newNotificationForAchievement(objective));
    box.setPosition({*options_.notificationX, *options_.notificationY});
    // Set before the animation starts: if animateIn has the type none, the callback runs inside
    // animate(), and hideAchievement() would find no box to take away.
    notification_ = box;
    animate(box, kTransitionName, options_.animateIn, [this] { hideAchievement(); });
}

void ZQAchievementsDisplay::hideAchievement() {
    if (!notification_)
        return;
    animate(*notification_, kTransitionName, options_.animateOut, [this] {
        // The box has to go first, as checkAchievementsQueue() takes nothing while notification_
        // still holds one.
        notification_->removeSelf();
        checkAchievementsQueue();
    });
}

std::optional<Objective> ZQAchievementsDisplay::dequeueAchievement() {
    if (queue_.empty())
        return std::nullopt;
    // Moved out before pop_front() destroys the element.
    Objective oldest = std::move(queue_.front());
    queue_.pop_front();
    return oldest;
}

void ZQAchievementsDisplay::checkAchievementsQueue() {
    // The queue is left alone while a box is on screen. An objective taken out then would be put
    // back at the end by displayAchievement() and lose its turn.
    if (const auto next = notification_ ? std::nullopt : dequeueAchievement())
        displayAchievement(*next);
}

std::unique_ptr<Group>
ZQAchievementsDisplay::newNotificationForAchievement(const Objective& objective) const {
    // Checked when the box is built, so an objective that waits in the queue without info fails
    // only when its turn comes.
    if (!objective.info)
        fail("ZQAchievementsDisplay", "newNotificationForAchievement",
             "objective " + objective.id + " has no info");
    const ObjectiveInfo& info = *objective.info;

    auto box =
        style_.newBox({.style = options_.boxStyle, .width = options_.boxWidth, .height = options_.boxHeight});
    // Texts and picture share a group of their own, so that they can be placed in the box as one
    // block.
    auto& content = box->add<Group>(display());
    if (info.titleLabel) {
        content.insert(style_.newText({.style = options_.titleStyle,
                                       .label = *info.titleLabel,
                                       .x = options_.titleXOffset,
                                       .y = options_.titleYOffset,
                                       .width = options_.titleWidth,
                                       .height = options_.titleHeight,
                                       .referencePoint = options_.titleReferencePoint}));
    }
    if (info.descriptionLabel) {
        content.insert(style_.newText({.style = options_.descriptionStyle,
                                       .label = *info.descriptionLabel,
                                       .x = options_.descriptionXOffset,
                                       .y = options_.descriptionYOffset,
                                       .width = options_.descriptionWidth,
                                       .height = options_.descriptionHeight,
                                       .referencePoint = options_.descriptionReferencePoint}));
    }
    if (auto image = info.image ? style_.newImage(info.image) : nullptr)
        content.insert(std::move(image)).setPosition({options_.imageXOffset, options_.imageYOffset});
    // Set once the parts are in, because the point refers to the whole group, which then goes to
    // the box's origin.
    content.setReferencePoint(options_.referencePoint);
    content.setPosition({});
    return box;
}

void ZQAchievementsDisplay::animate(DisplayObject& object, std::string_view name,
                                    const BannerAnimation& animation, std::function<void()> onComplete) {
    // The type none leaves the object where it is, skips the delay as well and calls back before
    // animate() returns. With none for both ways, a banner comes and goes within
    // displayAchievement().
    if (animation.animationType == BannerAnimationType::move) {
        startTransition(name, object,
                        {.x = animation.x,
                         .y = animation.y,
                         .time = animation.animationTime,
                         .delay = animation.animationDelay.value_or(0ms),
                         .onComplete = std::move(onComplete)});
    } else if (onComplete) {
        onComplete();
    }
}

} // namespace zq

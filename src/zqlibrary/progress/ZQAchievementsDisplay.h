#pragma once

#include "engine/display/Group.h"
#include "zqlibrary/lifecycle/TransitionControls.h"
#include "zqlibrary/progress/Objective.h"
#include "zqlibrary/ui/style/StyleSheet.h"

#include <deque>

namespace zq {

class ZQAchievementsManager;
class ZQStyle;
struct AchievementsEvent;

enum class BannerAnimationType { none, move };
inline constexpr auto kachievementsDisplayAnimationTypeMove = BannerAnimationType::move;

struct BannerAnimation {
    BannerAnimationType animationType = BannerAnimationType::move; ///< `none` ends at once
    Millis animationTime{1000};
    std::optional<Millis> animationDelay;
    std::optional<double> x; ///< where the box goes
    std::optional<double> y;
};

/// By default a box slides down from just above the middle of the screen's top edge, rests for half a second
/// and slides back.
struct AchievementsDisplayOptions {
    std::optional<double> notificationX; ///< where a new box starts
    std::optional<double> notificationY;

    StyleRef<BoxStyle> boxStyle = 1;
    double boxWidth = 200;
    double boxHeight = 50;

    StyleRef<TextStyle> titleStyle = 1;
    double titleXOffset = 0;
    double titleYOffset = 0;
    double titleWidth = 0; ///< above 0, the text wraps
    double titleHeight = 0;
    ReferencePoint titleReferencePoint = ReferencePoint::center;

    StyleRef<TextStyle> descriptionStyle = 1;
    double descriptionXOffset = 0;
    double descriptionYOffset = 0;
    double descriptionWidth = 0;
    double descriptionHeight = 0;
    ReferencePoint descriptionReferencePoint = ReferencePoint::center;

    double imageXOffset = 0;
    double imageYOffset = 0;
    /// The point of texts and picture together that lies in the middle of the box.
    ReferencePoint referencePoint = ReferencePoint::center;

    BannerAnimation animateIn;
    BannerAnimation animateOut;
    bool displayNotification = true;
    engine::EventTarget* eventSource = nullptr; ///< where kAchievementsEvent is heard, in place of the bus
};

/// Shows a banner for each completed objective, one after the other, for as long as it is not removed.
class ZQAchievementsDisplay : public Group, public TransitionControls {
public:
    /// `achievementsManager`, which may be null, is asked to keep the game network's own banner away while
    /// this display shows its own.
    ZQAchievementsDisplay(Display& display, ZQStyle& style, ZQTransitionImproved& tweens,
                          ZQAchievementsManager* achievementsManager,
                          AchievementsDisplayOptions options = {});

    /// Off, new events are ignored; the banner on screen and those that wait still run out.
    void setDisplayNotification(bool flag);
    void achievementsManagerListener(const AchievementsEvent& event);

    /// An objective needs its `info`. It waits while another is on screen.
    void displayAchievement(const Objective& objective);
    void displayAchievements(const std::vector<const Objective*>& objectives);
    /// Slides the banner out and goes on to the next.
    void hideAchievement();

    void enqueueAchievement(const Objective& objective) { queue_.push_back(objective); }
    std::optional<Objective> dequeueAchievement();
    void checkAchievementsQueue();

    std::unique_ptr<Group> newNotificationForAchievement(const Objective& objective) const;
    void animate(DisplayObject& object, std::string_view name, const BannerAnimation& animation,
                 std::function<void()> onComplete = {});

    /// The box on screen, or null.
    Group* notification() const { return notification_.get(); }

private:
    ZQStyle& style_;
    Handle<ZQAchievementsManager> manager_;
    AchievementsDisplayOptions options_;
    std::deque<Objective> queue_;
    Handle<Group> notification_;
};

} // namespace zq

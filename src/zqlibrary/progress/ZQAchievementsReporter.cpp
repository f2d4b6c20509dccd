/*
 * Subscribes to achievement events on the runtime's bus and hands the objectives of a completed
 * one to the game network and to Facebook, each objective going to neither, one or both by the ids
 * it carries.
 */
#include "zqlibrary/progress/ZQAchievementsReporter.h"

#include "engine/runtime/Runtime.h"
#include "zqlibrary/outreach/ZQFB.h"
#include "zqlibrary/progress/ZQAchievementsManager.h"
#include "zqlibrary/progress/ZQGameNetwork.h"

namespace zq {

ZQAchievementsReporter::ZQAchievementsReporter(Runtime& runtime, ZQGameNetwork& gameNetwork, ZQFB& fb)
    : runtime_(runtime), gameNetwork_(gameNetwork), fb_(fb) {
    init();
}

void ZQAchievementsReporter::init() {
    // Removing the old listener first keeps a repeated init() from leaving two registered, which
    // would report each objective twice.
    shutdown();
    runtime_.bus.addEventListener(kAchievementsEvent, *this,
                                  [this](const AchievementsEvent& event) { report(event); });
}

void ZQAchievementsReporter::shutdown() {
    runtime_.bus.removeEventListener(kAchievementsEvent, *this);
}

void ZQAchievementsReporter::report(const AchievementsEvent& event) {
    if (event.phase != AchievementsEvent::Phase::completed)
        return;
    for (const Objective* const objective : event.achievements) {
        if (objective->achievementID)
            gameNetwork_.unlockAchievement(*objective->achievementID, {}, event.showBanner);
        if (objective->facebookURL && fb_.didLogin())
            fb_.completeAchievement(*objective->facebookURL);
    }
}

} // namespace zq

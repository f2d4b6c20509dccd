/*
 * Holds the fatal ends of caseOf and small helpers that combine calls on the library's services.
 * The helpers keep no state of their own and work on the library or context that they are given.
 */
#include "game/Utils/Utils.h"

#include "engine/Engine.h"
#include "game/Screens/ScreenGame/GameConstants.h"
#include "game/Sounds.h"
#include "game/Utils/CaseOf.h"
#include "game/ZQ.h"
#include "zqlibrary/ads/ZQAds.h"
#include "zqlibrary/core/Diagnostics.h"
#include "zqlibrary/core/ZQMath.h"
#include "zqlibrary/core/ZQScreenDimensions.h"
#include "zqlibrary/core/ZQUtil.h"
#include "zqlibrary/media/ZQAudio.h"
#include "zqlibrary/outreach/ZQLocalNotifications.h"

#include <nlohmann/json.hpp>

namespace game {

void failOnNilCase(const zq::Runtime& runtime, const std::vector<std::pair<std::string, bool>>& bodies) {
    zq::Json printed = zq::Json::object();
    for (const auto& [key, isFunction] : bodies)
        printed[key] = isFunction ? "function" : "empty";
    // Has to come before fail, which does not return.
    zq::printTable(runtime, printed);
    zq::fail("Util", "caseOf", "nil case is not allowed. caseOf body printed above in the console.");
}

// For a default, the key is the one that was looked up without finding an entry, so the message
// still tells which value led there.
void failOnEmptyBody(const std::string& key, bool isDefault) {
    zq::fail(
        "Util", "caseOf",
        isDefault
            ? fmt::format("body of default case, arising from case '{}', is neither a function nor nil.", key)
            : fmt::format("body of case '{}' is neither a function nor nil.", key));
}

Point drawPointAroundScreen(zq::ZQLibrary& library, double margin, Arc arc) {
    const zq::ZQScreenDimensions& screen = library.screen;
    // The half axes are half the screen plus the margin: a width of 320 and a margin of 20 give
    // 180.
    return zq::drawPointOnElipsis(library.runtime.random, screen.screenWidth / 2 + margin,
                                  screen.screenHeight / 2 + margin, arc.start, arc.range);
}

void showBanner(zq::ZQLibrary& library) {
    // Anchor and position are set before the banner is requested, so that it is asked for in its
    // corner.
    library.ads.setBannerAnchorPoint(zq::ZQAds::bottomLeft);
    library.ads.setBannerPosition({library.screen.screenLeft, library.screen.screenBottom});
    library.ads.showBannerIfNoCredits();
}

void returnToGame(zq::ZQLibrary& library) {
    library.notification.notify(kResumeNotification);
    library.engine.scenes.hideOverlay(engine::SceneEffect::fade, 400ms);
}

void playMusic(zq::ZQLibrary& library) {
    library.audio.playSound(kBGMEnvironment);
    library.audio.playSound(kBGMGame);
}

void scheduleReminder(const Context& context) {
    context.kit.localNotifications.registerIfEnabled(kBasicLocalNotification, std::chrono::weeks(1));
}

} // namespace game

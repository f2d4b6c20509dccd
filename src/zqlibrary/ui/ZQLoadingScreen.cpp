/*
 * Puts a launch picture and a timed bar on the stage, and can change to a scene when the bar is
 * full. The picture is the first of a list of candidates, chosen by platform, orientation and
 * pixel density, that can be found. Picture and bar share one group, so hiding removes both, and a
 * new loading screen first hides the old one. The bar measures time, not progress: its length
 * depends on the options alone.
 */
#include "zqlibrary/ui/ZQLoadingScreen.h"

#include "engine/display/Display.h"
#include "engine/display/Image.h"
#include "engine/display/Shapes.h"
#include "engine/display/Text.h"
#include "zqlibrary/core/ZQDevices.h"
#include "zqlibrary/core/ZQScreenDimensions.h"
#include "zqlibrary/lifecycle/ZQTransition.h"

namespace zq {
namespace {

constexpr Size kPhone{320, 480};
constexpr Size kTallPhone{320, 568};
constexpr Size kTablet{360, 480};
constexpr Size kLandscapeTablet{480, 360};

constexpr double kBarBelowCenter = 100;
constexpr Size kFrameSize{204, 20};
constexpr Size kTrackSize{200, 15};
constexpr Bounds kEmptyFill = Bounds::around({-98, 0}, {10, 15});
constexpr double kCornerRadius = 8;
constexpr Color kBarColor{220, 220, 220};
constexpr Color kLabelColor{75, 75, 75};
constexpr Millis kFadeInTime = 250ms;

// The rotation is in degrees; -90 lays a portrait picture across a landscape screen.
struct LaunchPicture {
    std::string_view file;
    Size size;
    double rotation = 0;
};

/// What a device shows while it starts a program, in order of preference.
std::vector<LaunchPicture> launchPictures(const ZQDevices& platform, const ZQScreenDimensions& screen,
                                          bool isRetina) {
    const bool isIPhone = platform.ios && !platform.iPad;
    const std::string_view iPhoneFile = isRetina ? "Default@2x~iphone.png" : "Default~iphone.png";

    if (screen.screenWidth > screen.screenHeight) {
        if (platform.android)
            return {{"Default.png", kPhone, -90}};
        // In landscape the long side of the phone is the screen's width, so it is compared with
        // the picture's height, 568.
        if (isIPhone && screen.screenWidth == kTallPhone.height)
            return {{"Default-568h@2x.png", kTallPhone, -90}};
        if (isIPhone)
            return {{iPhoneFile, kPhone, -90}};
        // Reached by tablets and by any platform that is neither Android nor iOS. The picture is
        // already landscape and needs no turning.
        return {
            {isRetina ? "Default-Landscape@2x~ipad.png" : "Default-Landscape~ipad.png", kLandscapeTablet}};
    }

    if (platform.android)
        return {{"Default.png", kPhone}, {"Default~iphone.png", kPhone}};
    // If the tall picture is not found, the one for 480 units stands in, at its own size.
    if (isIPhone && screen.screenHeight == kTallPhone.height)
        return {{"Default-568h@2x.png", kTallPhone}, {"Default@2x~iphone.png", kPhone}};
    if (isIPhone)
        return {{iPhoneFile, kPhone}};
    // The phone's picture comes last, drawn at the tablet's size, for programs that have no tablet
    // picture.
    if (isRetina)
        return {{"Default-Portrait@2x~ipad.png", kTablet},
                {"Default@2x~ipad.png", kTablet},
                {iPhoneFile, kTablet}};
    return {{"Default-Portrait~ipad.png", kTablet}, {"Default~ipad.png", kTablet}, {iPhoneFile, kTablet}};
}

} // namespace

void ZQLoadingScreen::gotoSceneWithLoading(const std::string& sceneName, const LoadingOptions& options) {
    if (sceneName.empty()) {
        showLoadingScreen(options);
    } else if (!platform_.ios && !platform_.android) {
        // Other platforms skip the loading screen, and one that is already up is left alone.
        scenes_.gotoScene(sceneName, options.scene);
    } else {
        // The name and the scene options are captured by value, because the caller's may be gone
        // when the bar fills. The object itself is captured by pointer and must still exist then.
        show(options, [this, sceneName, change = options.scene] {
            // The scene may show a loading screen of its own as it enters, so this one goes first.
            hideLoadingScreen();
            scenes_.gotoScene(sceneName, change);
        });
        // Called as soon as the bar has started. The change of scene waits for `loadTime`, not for
        // this call.
        scenes_.loadScene(sceneName, true, options.scene.params);
    }
}

void ZQLoadingScreen::hideLoadingScreen() {
    if (group_)
        group_->removeSelf();
}

void ZQLoadingScreen::show(const LoadingOptions& options, std::function<void()> onFull) {
    // Has to come before the handle is overwritten, or the old group would stay on the stage with
    // nothing left to remove it by.
    hideLoadingScreen();
    group_ = display_.stage().add<Group>(display_);
    // The picture goes in before the bar, so that the bar lies over it.
    addLaunchPicture();
    addBar(options, std::move(onFull));
}

void ZQLoadingScreen::addLaunchPicture() {
    const ZQScreenDimensions screen(display_);
    for (const LaunchPicture& candidate :
         launchPictures(platform_, screen, display_.metrics().pixelsPerUnit >= 2)) {
        // If no candidate is found, the loop ends without an image and the bar appears alone.
        if (auto picture = display_.findPicture(candidate.file)) {
            auto& image = group_->add<engine::Image>(display_, std::move(picture), candidate.size);
            image.setPosition(screen.center());
            image.rotation = candidate.rotation;
            return;
        }
    }
}

void ZQLoadingScreen::addBar(const LoadingOptions& options, std::function<void()> onFull) {
    const ZQScreenDimensions screen(display_);
    auto& bar = group_->add<Group>(display_);
    // Each coordinate has its own default: with only `barX` given, a screen centred at y = 240
    // still puts the bar at 340. The parts below are placed relative to this point.
    bar.setPosition(
        {options.barX.value_or(screen.centerX), options.barY.value_or(screen.centerY + kBarBelowCenter)});

    bar.add<engine::RoundedRect>(display_, Bounds::around({}, kFrameSize), kCornerRadius).fillColor =
        kBarColor;
    bar.add<engine::RoundedRect>(display_, Bounds::around({}, kTrackSize), kCornerRadius).alpha = 0.7;
    auto& fill = bar.add<engine::RoundedRect>(display_, kEmptyFill, kCornerRadius);
    fill.fillColor = kBarColor;
    bar.add<engine::Text>(
        display_,
        engine::TextOptions{.text = "Loading...", .font = {options.textFont, 11}, .color = kLabelColor});

    bar.alpha = 0;
    // The fade runs alongside the filling and does not lengthen the wait.
    transition_.to(bar, bar, {.alpha = 1, .time = kFadeInTime});
    // Position and width must change together to look like filling from the left. The fill starts
    // at x = -98 with width 10, from -103 to -93, and ends at 0 with width 200, from -100 to 100,
    // so the left edge hardly moves. `onFull` is empty when no scene is to follow.
    transition_.to(
        bar, fill,
        {.x = 0, .width = kTrackSize.width, .time = options.loadTime, .onComplete = std::move(onFull)});
}

} // namespace zq

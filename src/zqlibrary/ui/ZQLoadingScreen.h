#pragma once

#include "engine/display/Font.h"
#include "engine/scenes/SceneManager.h"
#include "zqlibrary/core/Types.h"

namespace zq {

class ZQTransition;
struct ZQDevices;

struct LoadingOptions {
    std::optional<double> barX; ///< by default 100 units below the centre of the screen
    std::optional<double> barY;
    Millis loadTime = 5000ms;
    std::string textFont = engine::kSystemFont;
    engine::SceneOptions scene; ///< for the change at the end
};

/// Bridges the gap between a device's launch picture and the first scene: the picture again, and a bar that
/// fills in a set time. There is one at a time; a new one replaces it.
class ZQLoadingScreen {
public:
    ZQLoadingScreen(Display& display, engine::SceneManager& scenes, const ZQDevices& platform,
                    ZQTransition& transition)
        : display_(display), scenes_(scenes), platform_(platform), transition_(transition) {}

    /// On iOS and Android the scene follows the full bar; elsewhere it comes at once. Without a name the
    /// loading screen stays.
    void gotoSceneWithLoading(const std::string& sceneName, const LoadingOptions& options = {});
    /// Shows it on any device, until it is hidden.
    void showLoadingScreen(const LoadingOptions& options = {}) { show(options, {}); }
    /// A scene that was to follow does not come.
    void hideLoadingScreen();

private:
    void show(const LoadingOptions& options, std::function<void()> onFull);
    void addLaunchPicture();
    void addBar(const LoadingOptions& options, std::function<void()> onFull);

    Display& display_;
    engine::SceneManager& scenes_;
    const ZQDevices& platform_;
    ZQTransition& transition_;
    Handle<Group> group_;
};

} // namespace zq

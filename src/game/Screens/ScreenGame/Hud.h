#pragma once

#include "engine/display/Group.h"
#include "game/Context.h"
#include "game/Screens/ScreenGame/GameConstants.h"
#include "zqlibrary/core/Calendar.h"
#include "zqlibrary/lifecycle/ZQGameObject.h"

namespace zq {
class ZQUpdatableText;
}

namespace game {

class HudButton;

/// The controls along the top of the play scene: the menu, the upgrades and the coin counter. It is never
/// paused; while the game is, it fades out and goes on following the player's coins.
class Hud : public Group, public zq::ZQGameObject {
public:
    explicit Hud(const Context& context);

    void show(bool animated);
    void hide(bool animated);
    void showShopButton(bool animated);
    void hideShopButton();
    /// Counts to the player's coins; without a time, the longer the more have come.
    void updateCoins(std::optional<Millis> time = std::nullopt);

private:
    void onStart() override;
    void onStop() override { listeners_.reset(); }

    std::unique_ptr<DisplayObject> newButton(const char* style, Point position, std::function<void()> action);
    void addEventListeners();
    void onUpgrade(const UpgradeInfo& info);
    void goToUpgrades();

    zq::ZQLibrary& library_;
    zq::ZQUpdatableText* coins_ = nullptr;
    HudButton* shopButton_ = nullptr;
    std::optional<zq::Timestamp> showAlertTime_;
    std::optional<zq::Owner> listeners_;
};

} // namespace game

#pragma once

#include "game/Screens/MarketStall.h"

namespace game {

/// Sells the four upgrades for coins, and offers more coins to a player who is short of them. Takes
/// OverlayParams.
class ScreenUpgrade : public MarketStall {
public:
    using MarketStall::MarketStall;

private:
    void onCreate(const engine::SceneEvent& event) override;
    std::unique_ptr<Card> newCard(int index) override;
    void onCoinsButton() override;

    void buy(Upgrade upgrade);
    void offerCoins();
};

} // namespace game

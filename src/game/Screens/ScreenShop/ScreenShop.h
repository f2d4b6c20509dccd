#pragma once

#include "game/Screens/MarketStall.h"

namespace game {

/// Sells the coin packs for money. The store's own dialog names the price. Takes OverlayParams.
class ScreenShop : public MarketStall {
public:
    using MarketStall::MarketStall;

private:
    void onCreate(const engine::SceneEvent& event) override;
    std::unique_ptr<Card> newCard(int index) override;
};

} // namespace game

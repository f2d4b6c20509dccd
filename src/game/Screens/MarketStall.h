#pragma once

#include "game/Screens/Overlay.h"

namespace zq {
class ZQUpdatableText;
}

namespace game {

class Card;

/// What the shop and the upgrade screen both are: cards that scroll under an awning, on which hang the back
/// button and the player's coins. No touch gets past it. Going back returns to the overlay that opened it, or
/// else to the game.
class MarketStall : public Overlay {
public:
    using Overlay::Overlay;

protected:
    struct Layout {
        int numCards;
        const char* coinsButtonId;
        const char* coinsButtonStyle;
    };

    /// For the screen's onCreate. It asks for each card, from 1 at the top.
    void build(const engine::SceneEvent& event, const Layout& layout);
    virtual std::unique_ptr<Card> newCard(int index) = 0;
    virtual void onCoinsButton() {}

    /// Counts to the player's balance, as it does by itself after a purchase in the store.
    void updateCoins();

private:
    void goBack() override;
    void addAwning();
    void addCoinsButton(const Layout& layout);

    engine::Callback<void()> callback_;
    zq::ZQUpdatableText* coins_ = nullptr;
};

} // namespace game

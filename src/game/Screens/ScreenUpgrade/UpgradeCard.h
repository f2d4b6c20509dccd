#pragma once

#include "game/Screens/Card.h"

namespace zq {
class ZQUpdatableText;
}

namespace game {

/// An upgrade's level, what the next one gives and what it costs. The card follows the purchases by itself.
class UpgradeCard : public Card {
public:
    UpgradeCard(const Context& context, Upgrade upgrade, std::function<void()> buy);

private:
    void update();

    const UpgradesManager& upgrades_;
    Upgrade upgrade_;
    zq::ZQText* currentDescription_ = nullptr;
    zq::ZQUpdatableText* level_ = nullptr;
    zq::ZQText* maxMark_ = nullptr;
    engine::Button* buyCoinsButton_ = nullptr;
};

} // namespace game

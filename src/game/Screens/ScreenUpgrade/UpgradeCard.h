#pragma once

#include "game/Screens/Card.h"

namespace zq {
class ZQUpdatableText;
}

namespace game {

struct UpgradeLevel;

/// An upgrade's level, what the next one gives and what it costs. The card follows the purchases by itself.
class UpgradeCard : public Card {
public:
    UpgradeCard(const Context& context, Upgrade upgrade, std::function<void()> buy);

private:
    void update();
    void updateLevel(UpgradeLevel present);
    void updateCurrentDescriptionForLevel(UpgradeLevel present);
    void updateImageForLevel(UpgradeLevel present);
    void updateDescriptionForLevel(UpgradeLevel present);
    void updateBuyButton(UpgradeLevel present);

    const UpgradesManager& upgrades_;
    Upgrade upgrade_;
    zq::ZQText* currentDescription_ = nullptr;
    zq::ZQUpdatableText* level_ = nullptr;
    zq::ZQText* maxMark_ = nullptr;
    engine::Button* buyCoinsButton_ = nullptr;
};

} // namespace game

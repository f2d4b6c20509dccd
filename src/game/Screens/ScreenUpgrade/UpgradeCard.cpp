/*
 * Draws one upgrade of the shop and keeps it in step with the player's level. itemFor supplies the
 * texts, the picture and the function that turns a level into a number. The constructor creates
 * the parts that stay, then update reads the level from the upgrades manager and passes it to one
 * method for each part of the card. A notification about the same upgrade runs update again, so
 * the card holds no copy of the level.
 */
#include "game/Screens/ScreenUpgrade/UpgradeCard.h"

#include "engine/controls/Button.h"
#include "game/Application/UpgradesManager.h"
#include "game/Screens/ScreenGame/GameConfiguration.h"
#include "game/Screens/ScreenGame/Spawn.h"
#include "game/Sheets.h"
#include "zqlibrary/ui/style/ZQStyle.h"

namespace game {
namespace {

using zq::ReferencePoint;

/// How wide a price may be, centred where the button's style puts it, before it runs into the coin that the
/// button shows at its right.
constexpr double kPriceWidth = 42;

/// The texts are formats, in which "{}" stands for what a level gives.
struct Item {
    const char* title;
    const char* description; ///< of the next level
    const char* maxDescription;
    const char* currentDescription = "";
    // Null for an upgrade that has no number to show. Lambdas fit here only if they capture
    // nothing.
    double (*valueFor)(int level) = nullptr;
    const char* image = nullptr; ///< without one, the card shows the fish that comes next

    // Puts the value for the level into the text, or returns the text as it is when there is no
    // valueFor. The format is known only at run time, hence fmt::runtime: a wrong placeholder
    // shows up when the card is filled and not when the code is built.
    std::string fill(const char* format, int level) const {
        return valueFor ? fmt::format(fmt::runtime(format), valueFor(level)) : format;
    }
};

// Takes the level that the player has and looks one further. When that level brings no new fish,
// the icon for the maximum is used.
std::string nextFishIcon(int level) {
    const auto next = GameConfiguration::getSpawnTypesForLevel(level + 1).newest;
    return next ? "icon_" + frameOfSpawnType(*next) : "icon_fish_max";
}

Item itemFor(Upgrade upgrade) {
    switch (upgrade) {
    case Upgrade::maxPoke:
        return {.title = "Patience",
                .description = "Increase pokes before inflating to {}!",
                .maxDescription = "Can stand {} pokes before inflating!",
                .currentDescription = "Current: {}",
                .valueFor = [](int level) -> double { return GameConfiguration::getMaxPokeForLevel(level); },
                .image = "icon_patience"};
    case Upgrade::spawnLimit:
        return {
            .title = "Fish Mob",
            .description = "Increase the maximum fish number to {}!",
            .maxDescription = "Can have a maximum of {} fish on screen!",
            .currentDescription = "Current: {}",
            .valueFor = [](int level) -> double { return GameConfiguration::getSpawnLimitForLevel(level); },
            .image = "icon_maxfish"};
    case Upgrade::spawnTime:
        // Going through Seconds makes the number agree with the "secs" of the texts, whatever unit
        // the configuration keeps.
        return {.title = "Attraction",
                .description = "Decrease time for fish to appear to {} secs!",
                .maxDescription = "A new fish appears every {} seconds!",
                .currentDescription = "Current: {}",
                .valueFor =
                    [](int level) { return Seconds(GameConfiguration::getSpawnTimeForLevel(level)).count(); },
                .image = "icon_frequency"};
    // Handled after the switch, so that the function returns on every path. This item leaves
    // valueFor and image unset: its texts are used unchanged and its picture depends on the level.
    case Upgrade::spawnType:
        break;
    }
    return {.title = "Biodiversity",
            .description = "Unlock a new fish!",
            .maxDescription = "Unlocked all fishes!"};
}

} // namespace

// The title passed to the base points to a string literal, so it outlives the temporary Item.
UpgradeCard::UpgradeCard(const Context& context, Upgrade upgrade, std::function<void()> buy)
    : Card(context.library, itemFor(upgrade).title), upgrades_(context.upgrades), upgrade_(upgrade) {
    zq::ZQStyle& style = library_.style;
    currentDescription_ = &insert(style.newText({.style = "shopCellCurrentDescriptionLabel",
                                                 .x = kTextLeft,
                                                 .y = 39,
                                                 .width = kTextWidth,
                                                 .referencePoint = ReferencePoint::centerLeft}));
    insert(style.newText({.style = "shopCellLevelTitleLabel",
                          .label = "Lvl.",
                          .x = 124,
                          .y = -8,
                          .referencePoint = ReferencePoint::centerRight}));
    level_ = &insert(style.newUpdatableText(
        {.style = "shopCellLevelLabel", .x = 127, .y = -20, .referencePoint = ReferencePoint::centerLeft}));
    maxMark_ = &insert(style.newText({.style = "shopCellMaxLevelLabel", .label = "MAX", .x = 144, .y = 34}));
    buyCoinsButton_ = &addBuyButton("btCredits", "shopBuyCoinsButton", std::move(buy));

    // Must follow the insertions above, since update writes through the pointers that they set.
    update();
    // Filters by upgrade but not by phase: any notification about this upgrade makes the card read
    // its level again.
    library_.notification.register_(kUpgradeNotification, *this, [this](const UpgradeInfo& info) {
        if (info.upgrade == upgrade_)
            update();
    });
}

void UpgradeCard::update() {
    const UpgradeLevel present = upgrades_.getUpgradeLevel(upgrade_);
    updateLevel(present);
    updateCurrentDescriptionForLevel(present);
    updateImageForLevel(present);
    updateDescriptionForLevel(present);
    updateBuyButton(present);
}

void UpgradeCard::updateLevel(UpgradeLevel present) {
    level_->setValue(present.level + 1); // players count from 1
    maxMark_->isVisible = present.isAtMaximum();
}

// Hidden at the maximum, where the description itself states the present value.
void UpgradeCard::updateCurrentDescriptionForLevel(UpgradeLevel present) {
    const Item item = itemFor(upgrade_);
    currentDescription_->isVisible = !present.isAtMaximum();
    currentDescription_->setText(item.fill(item.currentDescription, present.level));
}

void UpgradeCard::updateImageForLevel(UpgradeLevel present) {
    const char* const image = itemFor(upgrade_).image;
    // The level goes in without adding 1, because nextFishIcon does that itself.
    insertImage(kUpgradeSheet.frame(image ? image : nextFishIcon(present.level)));
}

// Below the maximum the text promises the next level. At stored level 2 the card shows "3" as the
// level, the current description gives the value for level 2 and this one the value for level 3.
void UpgradeCard::updateDescriptionForLevel(UpgradeLevel present) {
    const Item item = itemFor(upgrade_);
    insertDescription(present.isAtMaximum() ? item.fill(item.maxDescription, present.level)
                                            : item.fill(item.description, present.level + 1));
}

void UpgradeCard::updateBuyButton(UpgradeLevel present) {
    buyCoinsButton_->isVisible = !present.isAtMaximum();
    if (buyCoinsButton_->isVisible) {
        // Asked for only below the maximum, as there is no next level to price beyond it.
        const int price = UpgradesManager::getUpgradePriceForLevel(upgrade_, present.level + 1).value();
        engine::Text& caption = buyCoinsButton_->label();
        caption.setText(std::to_string(price));
        const double width = caption.localBounds()->width();
        // A caption 60 wide is scaled by 42 / 60 = 0.7. The 1 matters too: it restores full size
        // when a narrow price follows a wide one.
        caption.setScale(width > kPriceWidth ? kPriceWidth / width : 1);
    }
}

} // namespace game

/*
 * Derives an item's level from the products the player owns and joins it with the configured entry
 * of that level. getItem() takes the number from the virtual getCurrentLevelForItem(), so an
 * override changes its result too.
 */
#include "zqlibrary/commerce/ZQUpgradableItems.h"

#include "zqlibrary/commerce/ZQProducts.h"
#include "zqlibrary/core/Diagnostics.h"

namespace zq {

std::optional<LevelDescription> ZQUpgradableItems::getItemLevel(std::string_view name, int level) const {
    const auto* levels = levelsOf(name);
    // Levels count from 1 and the vector from 0: of three levels, 3 reads index 2, while 0 and 4
    // give nothing.
    if (!levels || level < 1 || level > std::ssize(*levels))
        return std::nullopt;
    return LevelDescription{
        (*levels)[level - 1], {level, static_cast<int>(levels->size())}, std::string(name)};
}

std::optional<LevelDescription> ZQUpgradableItems::getItem(std::string_view name) const {
    requireConfig("getItem");
    const auto progress = getCurrentLevelForItem(name);
    return progress ? getItemLevel(name, progress->currentLevel) : std::nullopt;
}

std::optional<ItemProgress> ZQUpgradableItems::getCurrentLevelForItem(std::string_view name) const {
    requireConfig("getLevelForItem");
    const auto* levels = levelsOf(name);
    if (!levels)
        return std::nullopt;
    const int count = static_cast<int>(levels->size());
    // Searching from the top lets gaps pass: owning the products of levels 1 and 3 gives 3. Level
    // 1 needs no product.
    for (int level = count; level > 1; --level) {
        const auto product = products_.getProduct((*levels)[level - 1].product);
        if (product && products_.alreadyBoughtProduct(*product))
            return ItemProgress{level, count};
    }
    return ItemProgress{1, count};
}

const std::vector<ItemLevel>* ZQUpgradableItems::levelsOf(std::string_view name) const {
    if (!config_)
        return nullptr;
    const auto found = config_->items.find(name);
    return found == config_->items.end() ? nullptr : &found->second.levels;
}

void ZQUpgradableItems::requireConfig(std::string_view function) const {
    if (!config_)
        fail("ZQUpgradableItems", function, "configZQUpgradableItems not found!");
}

} // namespace zq

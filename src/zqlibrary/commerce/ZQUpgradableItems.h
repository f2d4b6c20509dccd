#pragma once

#include "zqlibrary/core/Types.h"

#include <nlohmann/json.hpp>

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zq {

class ZQProducts;

struct ItemLevel {
    std::string product; ///< the name of the product that grants the level
    Json details;        ///< the program's own
};

struct UpgradableItem {
    std::vector<ItemLevel> levels; ///< the base level first
};

struct ZQUpgradableItemsConfig {
    std::map<std::string, UpgradableItem, std::less<>> items;
};

struct ItemProgress {
    int currentLevel; ///< from 1
    int maxLevel;
};

struct LevelDescription : ItemLevel, ItemProgress {
    std::string name; ///< the item's
};

/// Tells how far items are upgraded from what the player owns, with no counter of its own. An unknown item or
/// level gives nothing.
class ZQUpgradableItems {
public:
    ZQUpgradableItems(const ZQProducts& products, std::optional<ZQUpgradableItemsConfig> config)
        : products_(products), config_(std::move(config)) {}
    virtual ~ZQUpgradableItems() = default;

    std::optional<LevelDescription> getItemLevel(std::string_view name, int level) const;
    /// The description of the current level.
    std::optional<LevelDescription> getItem(std::string_view name) const;
    /// The highest level whose product is owned, or else the first. A program may have a rule of its own.
    virtual std::optional<ItemProgress> getCurrentLevelForItem(std::string_view name) const;

private:
    const std::vector<ItemLevel>* levelsOf(std::string_view name) const;
    void requireConfig(std::string_view function) const;

    const ZQProducts& products_;
    std::optional<ZQUpgradableItemsConfig> config_;
};

} // namespace zq

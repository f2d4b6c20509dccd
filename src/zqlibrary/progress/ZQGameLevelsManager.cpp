/*
 * Merges a list of level definitions with the locks and current level kept in the settings, then
 * answers look-ups and moves from both. Level numbers start at 1 while the vector and the stored
 * array start at 0, so the look-ups subtract one. initWithParams() repairs the record before the
 * rest relies on it; later reads still check types, since savedInfos() hands the record out for
 * writing.
 */
#include "zqlibrary/progress/ZQGameLevelsManager.h"

#include "zqlibrary/core/Diagnostics.h"
#include "zqlibrary/storage/ZQSettingsFile.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace zq {
namespace {

constexpr std::string_view kGameLevelsManagerModule = "ZQGameLevelsManager";

} // namespace

ZQGameLevelsManager::ZQGameLevelsManager(const Runtime& runtime, ZQSettingsFile& settings,
                                         LevelsOptions options)
    : runtime_(runtime), settings_(settings) {
    initWithParams(std::move(options));
}

void ZQGameLevelsManager::initWithParams(LevelsOptions options) {
    options_ = std::move(options);
    names_.clear();

    // A field that is absent reads as null, which is empty, so it gets its preset without a
    // warning; a stored "yes" where a boolean belongs is reported and replaced.
    const auto keepIf = [this](bool fits, Json& stored, Json otherwise) {
        if (!fits && !stored.empty())
            warn(runtime_, kGameLevelsManagerModule, "initWithParams",
                 fmt::format("A stored value of {} is of the wrong type and counts as missing.",
                             options_.key));
        if (!fits)
            stored = std::move(otherwise);
    };
    Json& record = savedInfos();
    keepIf(engine::jsonField<int>(record, "currentLevel").has_value(), record["currentLevel"],
           options_.initialLevel);
    keepIf(record["levels"].is_array(), record["levels"], Json::array());

    for (std::size_t i = 0; i < options_.levels.size(); ++i) {
        LevelDefinition& level = options_.levels[i];
        // Indexing past the end of the array fills it with nulls, so levels added to the list get
        // an entry here: with three stored and five configured, entries 3 and 4 become objects
        // with the preset lock. Entries beyond the configured levels stay.
        Json& entry = record["levels"][i];
        keepIf(entry.is_object(), entry, Json::object());
        keepIf(entry["locked"].is_boolean(), entry["locked"], level.locked);
        level.locked = entry["locked"];
        if (level.name)
            names_[*level.name] = static_cast<int>(i) + 1;
    }
    settings_.save();
}

LevelDefinition* ZQGameLevelsManager::getLevelForIndex(int index) {
    if (index < 1 || index > levelCount())
        return nullptr;
    LevelDefinition& level = options_.levels[static_cast<std::size_t>(index - 1)];
    level.index = index;
    level.previousIndex = index > 1 ? std::optional(index - 1) : std::nullopt;
    level.nextIndex = index < levelCount() ? std::optional(index + 1) : std::nullopt;
    // Fetched anew at each look-up, as the pointer leads into the settings tree, where a stored
    // array that grows or is replaced would leave an old one dangling.
    level.savedInfos = savedEntry(index);
    if (level.savedInfos)
        level.locked = engine::jsonField<bool>(*level.savedInfos, "locked").value_or(level.locked);
    return &level;
}

LevelDefinition* ZQGameLevelsManager::getLevelForName(const std::string& name) {
    // Zero is below the first level, so an unknown name ends in null.
    return getLevelForIndex(levelIndexByName(name).value_or(0));
}

std::optional<int> ZQGameLevelsManager::levelIndexByName(const std::string& name) const {
    const auto found = names_.find(name);
    return found == names_.end() ? std::nullopt : std::optional(found->second);
}

bool ZQGameLevelsManager::setLevel(int index) {
    savedInfos()["currentLevel"] = index;
    settings_.save();
    return true;
}

bool ZQGameLevelsManager::setLevel(const std::string& name) {
    const auto index = levelIndexByName(name);
    if (!index)
        fail(kGameLevelsManagerModule, "setLevel", "number expected got nil instead.");
    return setLevel(*index);
}

void ZQGameLevelsManager::setLevelLockedByIndex(int index, bool locked) {
    if (Json* const entry = savedEntry(index))
        (*entry)["locked"] = locked;
    if (LevelDefinition* const level = getLevelForIndex(index))
        level->locked = locked;
    settings_.save();
}

void ZQGameLevelsManager::setLevelLockedByName(const std::string& name, bool locked) {
    if (const auto index = levelIndexByName(name))
        setLevelLockedByIndex(*index, locked);
}

Json& ZQGameLevelsManager::savedInfos() {
    return settings_.objectAt(options_.key);
}

int ZQGameLevelsManager::currentLevel() {
    return engine::jsonField<int>(savedInfos(), "currentLevel").value_or(options_.initialLevel);
}

Json* ZQGameLevelsManager::savedEntry(int index) {
    Json& entries = savedInfos()["levels"];
    if (!entries.is_array() || index < 1 || std::cmp_greater(index, entries.size()))
        return nullptr;
    Json& entry = entries[static_cast<std::size_t>(index - 1)];
    return entry.is_object() ? &entry : nullptr;
}

bool ZQGameLevelsManager::moveBy(int step, bool unlock) {
    // The stored level may be any number at all; this keeps the step from overflowing.
    const int from = std::clamp(currentLevel(), -1, levelCount() + 2);
    // With five levels, a stored 100 is clamped to 7, and 7 - 1 = 6 names no level, so nothing
    // moves; a stored 6 still steps back to 5.
    const LevelDefinition* const target = getLevelForIndex(from + step);
    if (!target || (target->locked && !unlock))
        return false;
    if (target->locked)
        setLevelLockedByIndex(target->index, false);
    return setLevel(target->index);
}

} // namespace zq

#pragma once

#include "zqlibrary/core/Types.h"

#include <any>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace zq {

class ZQSettingsFile;

struct LevelDefinition {
    std::optional<std::string> name; ///< of two levels with one name, the later has it
    bool locked = false;             ///< only until a lock has been saved; from then on, the saved one
    std::any data;                   ///< the program's own

    // The manager fills these in at each look-up.
    int index = 0;
    std::optional<int> previousIndex;
    std::optional<int> nextIndex;
    Json* savedInfos = nullptr; ///< the level's entry in the settings, in which the program may keep more
};

struct LevelsOptions {
    std::string key = "ZQGameLevelsManager"; ///< in the settings; each manager needs its own
    int initialLevel = 1;
    std::vector<LevelDefinition> levels; ///< in playing order
};

/// A list of levels with their locks and the player's place in it, saved at every change.
class ZQGameLevelsManager {
public:
    explicit ZQGameLevelsManager(const Runtime& runtime, ZQSettingsFile& settings,
                                 LevelsOptions options = {});

    /// Sets the manager up anew, as the constructor does.
    void initWithParams(LevelsOptions options);

    /// Null where there is no such level.
    LevelDefinition* getLevel() { return getLevelForIndex(currentLevel()); }
    LevelDefinition* getLevelForIndex(int index);
    LevelDefinition* getLevelForName(const std::string& name);
    std::optional<int> levelIndexByName(const std::string& name) const;

    /// Checks neither range nor lock, and always gives true. A name must be that of a level.
    bool setLevel(int index);
    bool setLevel(const std::string& name);
    /// These say whether they moved. A locked level stops them, unless they are to unlock it.
    bool goToNextLevel(bool unlock = false) { return moveBy(1, unlock); }
    bool goToPreviousLevel(bool unlock = false) { return moveBy(-1, unlock); }

    void setLevelLockedByIndex(int index, bool locked);
    void setLevelLockedByName(const std::string& name, bool locked);

    /// The manager's record in the settings.
    Json& savedInfos();

private:
    int levelCount() const { return static_cast<int>(options_.levels.size()); }
    int currentLevel();
    Json* savedEntry(int index);
    bool moveBy(int step, bool unlock);

    const Runtime& runtime_;
    ZQSettingsFile& settings_;
    LevelsOptions options_;
    std::map<std::string, int> names_;
};

} // namespace zq

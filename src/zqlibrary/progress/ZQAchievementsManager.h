#pragma once

#include "engine/runtime/EventTarget.h"
#include "zqlibrary/progress/ProgressFile.h"

namespace engine {
class Analytics;
}

namespace zq {

class ZQSettingsFile;

inline constexpr const char* kCurrentLevelKey = "ZQAchievementsManagerCurrentLevel";

struct AchievementsEvent {
    enum class Phase { completed, levelup };

    Phase phase;
    std::vector<const Objective*> achievements; ///< those that one event completed
    bool showBanner = false;                    ///< whether the game network is to show its own banner
};
inline constexpr engine::Event<void(const AchievementsEvent&)> kAchievementsEvent{"achievements"};

struct ZQAchievementsConfig {
    /// How many unfinished objectives are active at once; 0 counts as 1. Without it none ever is.
    std::optional<int> achievementsBufferSize;
    std::vector<Objective> achievements;
};

/// Counts what happens in play against the active objectives of the current level, and announces on the bus
/// those that it completes. Progress is saved on suspend and exit, the level at every change. The objectives
/// that it hands out live as long as it does.
class ZQAchievementsManager : public Owner {
public:
    /// The active objectives. They change only when asked to, not when one is completed or the level rises.
    struct Current {
        std::vector<Objective*> achievements;
        std::map<std::string, std::vector<Objective*>> byEvent;
    };

    /// Runs init(). Without a configuration it warns, holds no objectives and leaves the file alone.
    ZQAchievementsManager(Runtime& runtime, ZQSettingsFile& settings, engine::Analytics& analytics,
                          std::optional<ZQAchievementsConfig> config);

    /// Loads the saved progress, less what does not persist.
    void init();

    void postEvent(const std::string& name, const ObjectiveValue& value);
    /// Completes one of this manager's objectives, again if it was complete already.
    void forceCompleteAchievement(Objective& objective) { complete({&objective}); }

    const Current& getCurrentAchievements(bool refresh = false);
    void updateCurrentAchievements();
    std::vector<Objective*> getCurrentCompletedAchievements();
    std::vector<Objective*> getAchievementsForLevel(int level);

    int getCurrentLevel();
    void setCurrentLevel(int level);
    /// Moves up when the level has objectives and all are complete.
    void updateLevel();

    /// Forgets all progress and goes back to level 0.
    void reset();
    /// Forgets the progress that does not persist. What was completed stays so.
    void clean();

    /// These look at the conditions alone, so a completed objective may show less than 100 after clean().
    /// ObjectiveRules.h has the percentages of an objective's parts.
    double getAchievementCompletePercent(const Objective& objective);
    double getPersistAchievementCompletePercent(const Objective& objective);

    void setShowBanner(bool flag) { showBanner = flag; }
    bool showBanner = true; ///< passed on in every event of a completion

private:
    void startFrom(ProgressTable progress);
    void activate(Objective& objective);
    void complete(const std::vector<Objective*>& objectives);
    void logEvent(std::string name, const Objective& objective);
    bool isCompleted(const Objective& objective) { return progress_[objective.id].completed; }

    Runtime& runtime_;
    ZQSettingsFile& settings_;
    engine::Analytics& analytics_;
    bool isConfigured_;
    ZQAchievementsConfig config_;
    ProgressTable progress_;
    std::optional<Current> current_;
};

} // namespace zq

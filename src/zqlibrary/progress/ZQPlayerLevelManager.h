#pragma once

#include "engine/runtime/EventTarget.h"
#include "zqlibrary/core/Types.h"
#include "zqlibrary/progress/ExperienceProgression.h"

#include <string>
#include <string_view>

namespace zq {

class ZQPlayerLevelManager;
class ZQSettingsFile;

struct PlayerLevelEvent {
    enum class Phase { levelIncrease, experienceIncrease };

    Phase phase;
    ZQPlayerLevelManager* target;
    int currentLevel;
    double currentExperience;
    double currentExperienceDelta;
    double experienceDeltaToLevelUp;
    double experienceToLevelUp;
};
inline constexpr engine::Event<void(const PlayerLevelEvent&)> kPlayerLevelEvent{"playerLevel"};

struct PlayerLevelOptions {
    std::string key = "ZQPlayerLevelManager"; ///< in the settings file
    int initialLevel = 1;                     ///< of a new record; at most INT_MAX - 2
    int minLevel = 0;
    std::optional<int> maxLevel;              ///< none: as high as an int counts
    double initialExperience = 0;             ///< the threshold of the initial level and of those below it
    double initialExperienceToLevelUp = 1500; ///< the threshold of the next: a total, not a difference
    ExperienceProgression experienceProgression;
};

/// A player's level and total experience, saved with every change and announced on the bus. A level's
/// threshold is the total at which it is reached. Thresholds are saved as they are first needed and never
/// worked out again, so a new curve moves no goal that a player has seen. In the same way a record keeps the
/// start that it was made with, its first two thresholds, whatever initial level later options name.
///
/// All the state is in the settings file; once its record is removed, every call is an error.
class ZQPlayerLevelManager {
public:
    ZQPlayerLevelManager(Runtime& runtime, ZQSettingsFile& settings, PlayerLevelOptions options = {});

    int getLevel() const;
    /// Ignores a level out of bounds. It leaves the experience alone and announces nothing.
    void setLevel(int level);
    /// Goes up one level, if there is one, and puts the experience at its threshold.
    void increaseLevel();
    bool isMaxed() const;

    double getCurrentExperience() const;
    /// What was gained since the last level-up.
    double getExperienceDelta() const;
    /// What lay between this level and the next at the last level-up.
    double getExperienceDeltaToLevelUp() const;
    /// Goes up through every level that the total reaches, announcing each, and never down. Experience that
    /// can bring no further level is kept. Beyond 175,000 levels in one gain, about a second's walk, it skips
    /// to the last of the rest, which alone is announced.
    void setCurrentExperience(double total);
    /// Ignores an amount below 0.
    void increaseExperience(double amount);

    /// The threshold of the next level.
    double getExperienceToLevelUp();
    /// The saved threshold; a missing one is calculated and saved.
    double getExperienceForLevel(int level, std::optional<int> referenceLevel = {});
    /// Follows the curve up from the reference level, by default the one just below, whatever is saved above
    /// that; at and below the record's start it gives the start's thresholds. A reference above maxLevel, or
    /// at or below minLevel, climbs from that bound, itself held between the second level of the start and
    /// the level below, with the cost that led there: the bound's threshold less the one below it. Holding
    /// that lower level within the bounds too would make the cost nothing. Above maxLevel, a level kept above
    /// a lowered maxLevel would then get a threshold below those that the player has passed; from a raised
    /// minLevel, every level above it would get the same threshold on a geometric curve, all of them free.
    double calculateExperienceForLevel(int level, std::optional<int> referenceLevel = {}) const;

    void dispatchLevelManagerEvent(PlayerLevelEvent::Phase phase);
    void dispatchLevelUpEvent() { dispatchLevelManagerEvent(PlayerLevelEvent::Phase::levelIncrease); }
    void dispatchExperienceChangedEvent() {
        dispatchLevelManagerEvent(PlayerLevelEvent::Phase::experienceIncrease);
    }

private:
    /// A level's threshold, and how far that lies above the threshold before it.
    struct Rung {
        double threshold;
        double increment;
    };
    struct Step {
        int level;
        Rung rung;
    };

    void save() const;
    void completeRecord();
    void copyOptionsToRecord();
    Json& savedInfo(std::string_view function) const;
    void expectRecord(std::string_view function) const { savedInfo(function); }
    double savedNumber(std::string_view function, std::string_view field) const;

    bool isLevel(int level) const;
    /// Whether the record's start or the table of the curve gives the level's cost.
    bool isSpelledOut(int level) const;
    bool canEarnNextLevel();
    /// Puts the level, unannounced, one below the highest that the total reaches.
    void skipTowards(double total);
    std::optional<double> savedThreshold(int level) const;
    /// At and below the record's start: its own two thresholds as saved, or else as the options give them.
    double startThreshold(int level) const;
    double thresholdOf(int level) const;
    Rung rungOf(int level) const;
    /// Follows the curve up to `target`; with a `total`, only as far as it pays for. Where the cost stops
    /// changing it strides, so the number of levels does not matter.
    Step climb(Step from, int target, std::optional<double> total = {}) const;
    Rung stepUp(Rung below, int level) const;

    Runtime& runtime_;
    ZQSettingsFile& settings_;
    PlayerLevelOptions options_;
    bool isSavingPutOff_ = false;
    /// The second level of the record's start; the curve gives the thresholds above it.
    int lastSeeded_ = 0;
};

} // namespace zq

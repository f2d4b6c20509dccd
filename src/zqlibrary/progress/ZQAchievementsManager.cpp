/*
 * Feeds play events to the active objectives and keeps their progress by id. postEvent() finds the
 * objectives that count the event's name, lets countEvent() update their records and hands those
 * now met to complete(), which marks, logs and announces them. The active set is built on first
 * use and kept until a refresh or startFrom(). Objectives are handed around as pointers into
 * config_.achievements, so that vector must not grow or shrink once they are in use.
 */
#include "zqlibrary/progress/ZQAchievementsManager.h"

#include "engine/runtime/Runtime.h"
#include "engine/services/Analytics.h"
#include "zqlibrary/core/Diagnostics.h"
#include "zqlibrary/progress/ObjectiveRules.h"
#include "zqlibrary/storage/ZQSettingsFile.h"
#include "zqlibrary/storage/ZQTableToFile.h"

#include <nlohmann/json.hpp>

#include <utility>

namespace zq {

ZQAchievementsManager::ZQAchievementsManager(Runtime& runtime, ZQSettingsFile& settings,
                                             engine::Analytics& analytics,
                                             std::optional<ZQAchievementsConfig> config)
    : runtime_(runtime),
      settings_(settings),
      analytics_(analytics),
      isConfigured_(config.has_value()),
      config_(std::move(config).value_or(ZQAchievementsConfig())) {
    // Without a configuration the file is not read, so saving would replace its contents with an
    // empty table.
    if (isConfigured_)
        saveOnSuspendAndExit(runtime, *this, [this] { writeProgressFile(runtime_, progress_); });
    init();
}

void ZQAchievementsManager::init() {
    showBanner = true;
    if (!isConfigured_)
        return warn(runtime_, "ZQAchievementsManager", "init", "configZQAchievementsManager not found!");
    startFrom(readProgressFile(runtime_));
    clean();
    writeProgressFile(runtime_, progress_);
    // Called for its side effect: it stores level 0 where no level is stored yet.
    getCurrentLevel();
}

void ZQAchievementsManager::reset() {
    if (!isConfigured_)
        return;
    // Empties the file at once and does not wait for the next suspend, so that a crash cannot
    // bring the old progress back.
    writeProgressFile(runtime_, {});
    startFrom({});
    setCurrentLevel(0);
}

void ZQAchievementsManager::startFrom(ProgressTable progress) {
    current_.reset();
    progress_ = std::move(progress);
    int position = 0;
    for (Objective& objective : config_.achievements) {
        ++position;
        // Positions count objectives with ids of their own too: the third gets "3" if it has none.
        // If objectives without ids change places in the configuration, they take over each
        // other's saved progress.
        if (objective.id.empty())
            objective.id = std::to_string(position);
        // Until now it may have pointed into the table that was just replaced.
        objective.savedInfo = nullptr;
        objective.completed = objective.open = false;
        progress_.try_emplace(objective.id);
    }
}

void ZQAchievementsManager::clean() {
    for (const Objective& objective : config_.achievements)
        cleanProgress(objective, progress_[objective.id]);
}

void ZQAchievementsManager::postEvent(const std::string& name, const ObjectiveValue& value) {
    const auto& byEvent = getCurrentAchievements().byEvent;
    const auto interested = byEvent.find(name);
    if (interested == byEvent.end())
        return;

    // Collected first and announced after the loop, because a listener may ask for a refresh,
    // which destroys the map that is being read here.
    std::vector<Objective*> completed;
    for (Objective* const objective : interested->second) {
        if (!isCompleted(*objective) && countEvent(*objective, progress_[objective->id], name, value))
            completed.push_back(objective);
    }
    if (!completed.empty())
        complete(completed);
}

void ZQAchievementsManager::complete(const std::vector<Objective*>& objectives) {
    for (Objective* const objective : objectives) {
        objective->completed = progress_[objective->id].completed = true;
        logEvent("objectiveComplete", *objective);
    }
    // Sent after the loop, so that listeners find the whole group marked as complete.
    runtime_.bus.dispatchEvent(kAchievementsEvent, {.phase = AchievementsEvent::Phase::completed,
                                                    .achievements = {objectives.begin(), objectives.end()},
                                                    .showBanner = showBanner});
}

const ZQAchievementsManager::Current& ZQAchievementsManager::getCurrentAchievements(bool refresh) {
    if (refresh || !current_)
        updateCurrentAchievements();
    return *current_;
}

void ZQAchievementsManager::updateCurrentAchievements() {
    current_.emplace();
    if (!config_.achievementsBufferSize)
        return;
    for (Objective* const objective : getAchievementsForLevel(getCurrentLevel())) {
        if (isCompleted(*objective))
            continue;
        activate(*objective);
        // Tested after adding, and with respect for the sign: a size of -1 stops after one
        // objective, where a plain >= would turn it into a huge number. With a size of 2 and the
        // first of four objectives complete, the second and third become active.
        if (std::cmp_greater_equal(current_->achievements.size(), *config_.achievementsBufferSize))
            return;
    }
}

void ZQAchievementsManager::activate(Objective& objective) {
    current_->achievements.push_back(&objective);
    for (const std::string& name : eventNamesOf(objective))
        current_->byEvent[name].push_back(&objective);

    ObjectiveProgress& progress = progress_[objective.id];
    // The flag is saved with the progress, so a refresh or a later run that finds it set does not
    // log the opening again.
    if (!std::exchange(progress.open, true))
        logEvent("objectiveOpen", objective);
    // Elements of a map stay in place when others are added, so the pointer holds until
    // startFrom() replaces the table.
    objective.savedInfo = &progress;
    objective.completed = progress.completed;
    objective.open = progress.open;
}

std::vector<Objective*> ZQAchievementsManager::getCurrentCompletedAchievements() {
    // A copy, so that erasing leaves the active set as it is. Complete objectives are not made
    // active, so what remains was completed after the set was built.
    std::vector<Objective*> objectives = getCurrentAchievements().achievements;
    std::erase_if(objectives, [this](const Objective* objective) { return !isCompleted(*objective); });
    return objectives;
}

std::vector<Objective*> ZQAchievementsManager::getAchievementsForLevel(int level) {
    std::vector<Objective*> objectives;
    for (Objective& objective : config_.achievements) {
        if (objective.level == level)
            objectives.push_back(&objective);
    }
    return objectives;
}

int ZQAchievementsManager::getCurrentLevel() {
    const std::optional<int> stored = settings_.read<int>(kCurrentLevelKey);
    if (!stored)
        setCurrentLevel(0);
    return stored.value_or(0);
}

void ZQAchievementsManager::setCurrentLevel(int level) {
    settings_.write(kCurrentLevelKey, level);
}

void ZQAchievementsManager::updateLevel() {
    const int level = getCurrentLevel();
    const std::vector<Objective*> objectives = getAchievementsForLevel(level);
    // all_of is true for an empty list, so without the first test the level would climb on past
    // the last one that has objectives. One call moves up one level at most.
    if (objectives.empty() ||
        !std::ranges::all_of(objectives, [this](auto* objective) { return isCompleted(*objective); }))
        return;
    setCurrentLevel(level + 1);
    runtime_.bus.dispatchEvent(kAchievementsEvent, {AchievementsEvent::Phase::levelup});
}

double ZQAchievementsManager::getAchievementCompletePercent(const Objective& objective) {
    return getObjectiveCompletePercent(objective, progress_[objective.id], Counting::all);
}

double ZQAchievementsManager::getPersistAchievementCompletePercent(const Objective& objective) {
    return getObjectiveCompletePercent(objective, progress_[objective.id], Counting::persistingOnly);
}

void ZQAchievementsManager::logEvent(std::string name, const Objective& objective) {
    // An achievementID of "first" turns objectiveOpen into objectiveOpen-first.
    if (objective.achievementID)
        name += '-' + *objective.achievementID;
    analytics_.logEvent(name);
}

} // namespace zq

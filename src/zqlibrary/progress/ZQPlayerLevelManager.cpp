#include "zqlibrary/progress/ZQPlayerLevelManager.h"

#include "engine/runtime/Runtime.h"
#include "engine/runtime/ScopedValue.h"
#include "zqlibrary/core/Diagnostics.h"
#include "zqlibrary/storage/ZQSettingsFile.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace zq {
namespace {

using engine::jsonNumber;

constexpr std::string_view kPlayerLevelManagerModule = "ZQPLayerLevelManager";

constexpr const char* kLevel = "currentLevel";
constexpr const char* kExperience = "currentExperience";
constexpr const char* kDelta = "currentExperienceDelta";
constexpr const char* kDeltaToLevelUp = "experienceDeltaToLevelUp";
constexpr const char* kThresholds = "experienceForLevel";

/// Levels are worked out one by one, so a damaged record must not lead to billions of them.
constexpr int kHighestUsualLevel = 10'000;
/// A gain of more levels than this saves the further ones together, at its end.
constexpr int kLevelsSavedSingly = 10;
/// JSON cannot hold the infinity at which a steep curve would arrive.
constexpr double kHighestThreshold = std::numeric_limits<double>::max();

Json newPlayerRecord(const PlayerLevelOptions& options) {
    return {{kLevel, options.initialLevel},
            {kExperience, jsonNumber(options.initialExperience)},
            {kDelta, 0},
            {kDeltaToLevelUp, jsonNumber(options.initialExperienceToLevelUp - options.initialExperience)},
            {kThresholds,
             {{std::to_string(options.initialLevel), jsonNumber(options.initialExperience)},
              {std::to_string(options.initialLevel + 1), jsonNumber(options.initialExperienceToLevelUp)}}}};
}

/// Leaves room to count the two levels above.
int highestLevel(const PlayerLevelOptions& options) {
    return std::clamp(options.maxLevel.value_or(0), kHighestUsualLevel, std::numeric_limits<int>::max() - 2);
}

bool isSound(const Json& record, const std::string& field, const PlayerLevelOptions& options) {
    if (field == kThresholds)
        return engine::objectField(record, field) != nullptr;
    if (field != kLevel)
        return engine::jsonField<double>(record, field).has_value();
    const auto level = engine::jsonField<int>(record, field);
    return level && *level <= highestLevel(options);
}

} // namespace

ZQPlayerLevelManager::ZQPlayerLevelManager(Runtime& runtime, ZQSettingsFile& settings,
                                           PlayerLevelOptions options)
    : runtime_(runtime), settings_(settings), options_(std::move(options)) {
    if (settings_.readObject(options_.key))
        completeRecord();
    else
        settings_.write(options_.key, newPlayerRecord(options_));
    copyOptionsToRecord();
}

int ZQPlayerLevelManager::getLevel() const {
    return engine::jsonField<int>(savedInfo("getLevel"), kLevel).value_or(options_.initialLevel);
}

void ZQPlayerLevelManager::setLevel(int level) {
    Json& record = savedInfo("setLevel");
    if (!isLevel(level))
        return;
    record[kLevel] = level;
    save();
}

void ZQPlayerLevelManager::increaseLevel() {
    Json& record = savedInfo("increaseLevel");
    const int next = getLevel() + 1;
    if (!isLevel(next))
        return;
    const double reached = getExperienceToLevelUp();
    const double following = getExperienceForLevel(next + 1);
    record[kExperience] = jsonNumber(reached);
    record[kDelta] = 0;
    record[kDeltaToLevelUp] = jsonNumber(following - reached);
    setLevel(next);
    dispatchLevelUpEvent();
}

bool ZQPlayerLevelManager::isMaxed() const {
    expectRecord("isMaxed");
    return options_.maxLevel && getLevel() >= *options_.maxLevel;
}

double ZQPlayerLevelManager::getCurrentExperience() const {
    return savedNumber("getCurrentExperience", kExperience);
}

double ZQPlayerLevelManager::getExperienceDelta() const {
    return savedNumber("getCurrentExperienceDelta", kDelta);
}

double ZQPlayerLevelManager::getExperienceDeltaToLevelUp() const {
    return savedNumber("getExperienceDeltaToLevelUp", kDeltaToLevelUp);
}

void ZQPlayerLevelManager::setCurrentExperience(double total) {
    expectRecord("setCurrentExperience");
    if (!std::isfinite(total))
        return;
    for (int gained = 0; total >= getExperienceToLevelUp() && canEarnNextLevel(); ++gained) {
        const engine::ScopedValue putOff(isSavingPutOff_, isSavingPutOff_ || gained >= kLevelsSavedSingly);
        const double need = getExperienceToLevelUp();
        increaseLevel();
        total += getCurrentExperience() - need; // what the level-up's listeners granted
    }

    Json& record = savedInfo("setCurrentExperience");
    record[kDelta] = jsonNumber(getExperienceDelta() + (total - getCurrentExperience()));
    record[kExperience] = jsonNumber(total);
    save();
    dispatchExperienceChangedEvent();
}

void ZQPlayerLevelManager::increaseExperience(double amount) {
    expectRecord("increaseExperience");
    if (amount >= 0)
        setCurrentExperience(getCurrentExperience() + amount);
}

double ZQPlayerLevelManager::getExperienceToLevelUp() {
    expectRecord("getExperienceToLevelUp");
    return getExperienceForLevel(getLevel() + 1);
}

double ZQPlayerLevelManager::getExperienceForLevel(int level, std::optional<int> referenceLevel) {
    Json& record = savedInfo("getExperienceForLevel");
    if (const auto saved = savedThreshold(level))
        return *saved;
    const double threshold = calculateExperienceForLevel(level, referenceLevel);
    record[kThresholds][std::to_string(level)] = jsonNumber(threshold);
    save();
    return threshold;
}

double ZQPlayerLevelManager::calculateExperienceForLevel(int level, std::optional<int> referenceLevel) const {
    expectRecord("calculateExperienceForLevel");
    const int lastSeeded = options_.initialLevel + 1;
    if (level <= lastSeeded)
        return level == lastSeeded ? options_.initialExperienceToLevelUp : options_.initialExperience;

    const int reference = std::min(std::max(referenceLevel.value_or(level), options_.minLevel),
                                   options_.maxLevel.value_or(highestLevel(options_)));
    int reached = std::clamp(reference, lastSeeded, level - 1);
    Rung rung = rungOf(reached);
    while (reached < level)
        rung = climb(rung, ++reached);
    return rung.threshold;
}

void ZQPlayerLevelManager::dispatchLevelManagerEvent(PlayerLevelEvent::Phase phase) {
    runtime_.bus.dispatchEvent(kPlayerLevelEvent,
                               {phase, this, getLevel(), getCurrentExperience(), getExperienceDelta(),
                                getExperienceDeltaToLevelUp(), getExperienceToLevelUp()});
}

void ZQPlayerLevelManager::save() const {
    if (!isSavingPutOff_)
        settings_.save();
}

void ZQPlayerLevelManager::completeRecord() {
    Json& record = savedInfo("new");
    const Json fresh = newPlayerRecord(options_);
    for (const auto& [field, preset] : fresh.items()) {
        if (isSound(record, field, options_))
            continue;
        warn(runtime_, kPlayerLevelManagerModule, "new",
             fmt::format("the stored {} is damaged and starts afresh", field));
        record[field] = preset;
    }
}

void ZQPlayerLevelManager::copyOptionsToRecord() {
    Json& record = savedInfo("new");
    record["initialLevel"] = options_.initialLevel;
    record["minLevel"] = options_.minLevel;
    if (options_.maxLevel)
        record["maxLevel"] = *options_.maxLevel;
    else
        record.erase("maxLevel");
    record["initialExperience"] = jsonNumber(options_.initialExperience);
    record["initialExperienceToLevelUp"] = jsonNumber(options_.initialExperienceToLevelUp);
    record["experienceProgression"] = options_.experienceProgression.toJson();
}

Json& ZQPlayerLevelManager::savedInfo(std::string_view function) const {
    Json* const record = settings_.readObject(options_.key);
    if (!record)
        fail(kPlayerLevelManagerModule, function, "Player level manager has no info on player");
    return *record;
}

double ZQPlayerLevelManager::savedNumber(std::string_view function, std::string_view field) const {
    return engine::jsonField<double>(savedInfo(function), field).value_or(0);
}

bool ZQPlayerLevelManager::isLevel(int level) const {
    return level >= options_.minLevel &&
           level <= std::min(options_.maxLevel.value_or(level), highestLevel(options_));
}

// A level that costs nothing is earned only where such levels must come to an end: below a highest level,
// or among those whose thresholds are spelled out.
bool ZQPlayerLevelManager::canEarnNextLevel() {
    const int next = getLevel() + 1;
    if (!isLevel(next))
        return false;
    const auto& table = options_.experienceProgression.params.progressionTable;
    const bool isSpelledOut = next <= options_.initialLevel + 1 || table.lower_bound(next) != table.end();
    return options_.maxLevel || isSpelledOut || getExperienceToLevelUp() > thresholdOf(next - 1);
}

std::optional<double> ZQPlayerLevelManager::savedThreshold(int level) const {
    const Json* const thresholds = engine::objectField(savedInfo("getExperienceForLevel"), kThresholds);
    return thresholds ? settings_.readField<double>(*thresholds, std::to_string(level)) : std::nullopt;
}

double ZQPlayerLevelManager::thresholdOf(int level) const {
    const auto saved = savedThreshold(level);
    return saved ? *saved : calculateExperienceForLevel(level);
}

// After a jump the thresholds below are not all saved; the gaps are then climbed through from the start.
ZQPlayerLevelManager::Rung ZQPlayerLevelManager::rungOf(int level) const {
    if (const auto upper = savedThreshold(level), lower = savedThreshold(level - 1); upper && lower)
        return {*upper, *upper - *lower};

    int reached = options_.initialLevel + 1;
    Rung rung{thresholdOf(reached), thresholdOf(reached) - thresholdOf(reached - 1)};
    while (reached < level) {
        const auto saved = savedThreshold(++reached);
        rung = saved ? Rung{*saved, *saved - rung.threshold} : climb(rung, reached);
    }
    return rung;
}

ZQPlayerLevelManager::Rung ZQPlayerLevelManager::climb(Rung below, int level) const {
    const double increment = options_.experienceProgression.increment(level, below.increment);
    const double threshold = std::clamp(below.threshold + increment, -kHighestThreshold, kHighestThreshold);
    return {threshold, threshold - below.threshold};
}

} // namespace zq

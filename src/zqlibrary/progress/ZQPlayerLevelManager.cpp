#include "zqlibrary/progress/ZQPlayerLevelManager.h"

#include "engine/runtime/Runtime.h"
#include "engine/runtime/ScopedValue.h"
#include "zqlibrary/core/Diagnostics.h"
#include "zqlibrary/storage/ZQSettingsFile.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <map>

namespace zq {
namespace {

using engine::jsonNumber;

constexpr std::string_view kPlayerLevelManagerModule = "ZQPLayerLevelManager";

constexpr const char* kLevel = "currentLevel";
constexpr const char* kExperience = "currentExperience";
constexpr const char* kDelta = "currentExperienceDelta";
constexpr const char* kDeltaToLevelUp = "experienceDeltaToLevelUp";
constexpr const char* kThresholds = "experienceForLevel";

/// Leaves room to count the two levels above.
constexpr int kHighestLevel = std::numeric_limits<int>::max() - 2;
/// A gain of more levels than this saves the further ones together, at its end.
constexpr int kLevelsSavedSingly = 10;
/// A gain of more levels than this announces each of these, and then skips to the last of the rest. A level
/// takes some microseconds, so this is about a second's walk (benchmark PlayerLevel/Gain).
constexpr int kLevelsClimbedSingly = 175'000;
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

std::optional<int> levelOf(const std::string& key) {
    int level = 0;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), level);
    return error == std::errc() && end == key.data() + key.size() ? std::optional(level) : std::nullopt;
}

/// A record starts from the two thresholds that it was made with, and the levels saved below its start have
/// the start's first threshold. So the start is the one of the lowest levels that share the lowest level's
/// threshold from which the next level rises. Where the two seeds were made equal or falling, the cache
/// cannot tell the start from the levels below it: then it is today's initial level if that is one of those
/// levels whose next level is saved, else the first of them. Failing both, it is the lowest level.
std::optional<int> startOf(const Json& thresholds, int initialLevel) {
    std::map<int, double> saved;
    for (const auto& [key, value] : thresholds.items()) {
        const auto level = levelOf(key);
        const auto threshold = engine::jsonAs<double>(value);
        if (level && threshold && *level != std::numeric_limits<int>::max())
            saved.emplace(*level, *threshold);
    }
    if (saved.empty())
        return std::nullopt;
    const double first = saved.begin()->second;
    std::optional<int> paired;
    for (const auto& [level, threshold] : saved) {
        if (threshold != first)
            break;
        const auto next = saved.find(level + 1);
        if (next != saved.end() && next->second > first)
            return level;
        if (next != saved.end() && (!paired || level == initialLevel))
            paired = level;
    }
    return paired.value_or(saved.begin()->first);
}

int highestLevel(const PlayerLevelOptions& options) {
    return std::min(options.maxLevel.value_or(kHighestLevel), kHighestLevel);
}

/// A level above today's highest is sound: the bounds may have been lowered since it was reached.
bool isSound(const Json& record, const std::string& field) {
    if (field == kThresholds)
        return engine::objectField(record, field) != nullptr;
    if (field != kLevel)
        return engine::jsonField<double>(record, field).has_value();
    const auto level = engine::jsonField<int>(record, field);
    return level && *level <= kHighestLevel;
}

} // namespace

ZQPlayerLevelManager::ZQPlayerLevelManager(Runtime& runtime, ZQSettingsFile& settings,
                                           PlayerLevelOptions options)
    : runtime_(runtime), settings_(settings), options_(std::move(options)) {
    if (options_.initialLevel > kHighestLevel)
        fail(kPlayerLevelManagerModule, "new",
             fmt::format("initialLevel {} leaves no room for the levels above it: it can be at most {}",
                         options_.initialLevel, kHighestLevel));
    if (settings_.readObject(options_.key))
        completeRecord();
    else
        settings_.write(options_.key, newPlayerRecord(options_));
    copyOptionsToRecord();

    const Json* const thresholds = engine::objectField(savedInfo("new"), kThresholds);
    const auto start = thresholds ? startOf(*thresholds, options_.initialLevel) : std::nullopt;
    lastSeeded_ = start.value_or(options_.initialLevel) + 1;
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
    save();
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
        if (gained >= kLevelsClimbedSingly)
            skipTowards(total);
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
    if (level <= lastSeeded_)
        return startThreshold(level);

    const int reference = std::min(std::max(referenceLevel.value_or(level), options_.minLevel),
                                   options_.maxLevel.value_or(kHighestLevel));
    const int reached = std::clamp(reference, lastSeeded_, level - 1);
    return climb({reached, rungOf(reached)}, level).rung.threshold;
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
        if (isSound(record, field))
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
    return level >= options_.minLevel && level <= highestLevel(options_);
}

bool ZQPlayerLevelManager::isSpelledOut(int level) const {
    const auto& table = options_.experienceProgression.params.progressionTable;
    return level <= lastSeeded_ || (!table.empty() && level <= table.rbegin()->first);
}

// A level that costs nothing is earned only where such levels must come to an end: below a highest level,
// or among those whose thresholds are spelled out.
bool ZQPlayerLevelManager::canEarnNextLevel() {
    const int next = getLevel() + 1;
    return isLevel(next) &&
           (options_.maxLevel || isSpelledOut(next) || getExperienceToLevelUp() > thresholdOf(next - 1));
}

void ZQPlayerLevelManager::skipTowards(double total) {
    const int next = getLevel() + 1;
    const Step furthest = climb({next, rungOf(next)}, highestLevel(options_), total);
    if (furthest.level > next)
        savedInfo("setCurrentExperience")[kLevel] = furthest.level - 1;
}

std::optional<double> ZQPlayerLevelManager::savedThreshold(int level) const {
    const Json* const thresholds = engine::objectField(savedInfo("getExperienceForLevel"), kThresholds);
    return thresholds ? settings_.readField<double>(*thresholds, std::to_string(level)) : std::nullopt;
}

// A start saved without its second threshold has it as a new record would, one first cost above the first.
double ZQPlayerLevelManager::startThreshold(int level) const {
    const auto first = savedThreshold(lastSeeded_ - 1);
    if (level < lastSeeded_)
        return first.value_or(options_.initialExperience);
    if (const auto second = savedThreshold(level))
        return *second;
    return first ? *first + (options_.initialExperienceToLevelUp - options_.initialExperience)
                 : options_.initialExperienceToLevelUp;
}

double ZQPlayerLevelManager::thresholdOf(int level) const {
    const auto saved = savedThreshold(level);
    return saved ? *saved : calculateExperienceForLevel(level);
}

// After a jump the thresholds below are not all saved; the curve is then climbed from the highest one that
// is, or from the start.
ZQPlayerLevelManager::Rung ZQPlayerLevelManager::rungOf(int level) const {
    if (const auto upper = savedThreshold(level), lower = savedThreshold(level - 1); upper && lower)
        return {*upper, *upper - *lower};

    int base = lastSeeded_;
    if (const Json* const thresholds = engine::objectField(savedInfo("getExperienceForLevel"), kThresholds)) {
        for (const auto& [key, value] : thresholds->items()) {
            if (const auto saved = levelOf(key);
                saved && *saved > base && *saved <= level && savedThreshold(*saved))
                base = *saved;
        }
    }
    const double threshold = thresholdOf(base);
    const double below = base == lastSeeded_ ? thresholdOf(base - 1) : rungOf(base - 1).threshold;
    return climb({base, {threshold, threshold - below}}, level).rung;
}

ZQPlayerLevelManager::Step ZQPlayerLevelManager::climb(Step from, int target,
                                                       std::optional<double> total) const {
    const ExperienceProgression& curve = options_.experienceProgression;
    const auto& table = curve.params.progressionTable;
    Step at = from;
    while (at.level < target) {
        const int next = at.level + 1;
        const Rung rung = stepUp(at.rung, next);
        // A total goes as far as canEarnNextLevel() would take it.
        if (total && !(*total >= rung.threshold &&
                       (options_.maxLevel || isSpelledOut(next) || rung.threshold > at.rung.threshold)))
            break;
        at = {next, rung};

        // Where every further level costs the same, the rest of the way is one stride.
        if (next == target || stepUp(rung, next + 1).increment != rung.increment)
            continue;
        int last = target;
        if (const auto entry = table.upper_bound(next);
            curve.type == kTabledProgression && entry != table.end())
            last = std::min(last, entry->first - 1);
        double levels = static_cast<double>(last) - next;
        if (total && rung.increment > 0)
            levels = std::min(levels, std::floor((*total - rung.threshold) / rung.increment));
        else if (total && !options_.maxLevel)
            levels = std::min(
                levels,
                static_cast<double>(std::max(lastSeeded_, table.empty() ? 0 : table.rbegin()->first)) - next);
        if (levels < 1)
            continue;
        const double threshold = rung.threshold + levels * rung.increment;
        const bool isSaturated = std::abs(threshold) > kHighestThreshold;
        at = {
            static_cast<int>(next + levels),
            {std::clamp(threshold, -kHighestThreshold, kHighestThreshold), isSaturated ? 0 : rung.increment}};
    }
    return at;
}

ZQPlayerLevelManager::Rung ZQPlayerLevelManager::stepUp(Rung below, int level) const {
    const double increment = options_.experienceProgression.increment(level, below.increment);
    const double threshold = std::clamp(below.threshold + increment, -kHighestThreshold, kHighestThreshold);
    return {threshold, threshold - below.threshold};
}

} // namespace zq

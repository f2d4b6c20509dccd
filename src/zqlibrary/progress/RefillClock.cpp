/*
 * Measures refill periods from a time stored under key_ in the settings, so that the count goes on
 * across runs. start() makes the record, and takePeriods() counts the whole periods since then and
 * moves the stored time to now. The time is read from the settings at each call and not kept in
 * the object.
 */
#include "zqlibrary/progress/RefillClock.h"

#include "zqlibrary/core/Diagnostics.h"
#include "zqlibrary/storage/ZQSettingsFile.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <cmath>

namespace zq {
namespace {

constexpr std::string_view kRefillClockModule = "ZQTrialsManager";
constexpr const char* kLastUpdateTime = "lastUpdateTime";

} // namespace

RefillClock::RefillClock(const Runtime& runtime, ZQSettingsFile& settings, std::string key, Seconds period)
    : runtime_(runtime), settings_(settings), key_(std::move(key)) {
    setPeriod(period);
}

void RefillClock::start() {
    if (storedTime())
        return;
    // A record without a readable time is replaced with a warning; where there is no record, the
    // clock starts silently.
    if (settings_.read(key_))
        warn(runtime_, kRefillClockModule, "init",
             fmt::format("the refill record {} is damaged and starts afresh", key_));
    storeNow(false);
}

double RefillClock::takePeriods(bool noSave) {
    // With a period of 60 s, 150 s give 2. If the clock was set back the result is negative, which
    // counts as none and leaves the stored time alone.
    const double periods = std::floor(elapsed() / period_);
    if (periods < 1)
        return 0;
    storeNow(noSave);
    return periods;
}

Timestamp RefillClock::lastUpdateTime() const {
    const auto time = storedTime();
    if (!time)
        fail(kRefillClockModule, "getLastUpdateTime",
             fmt::format("no refill record under {}: call init first", key_));
    return *time;
}

void RefillClock::setPeriod(Seconds period) {
    // NaN needs its own test because every ordered comparison with it is false. takePeriods()
    // divides by the period, so 0 must not get through.
    if (std::isnan(period.count()) || period <= 0s)
        fail(kRefillClockModule, "setUpdateTime",
             fmt::format("updateTime must be above 0, got {}", period.count()));
    period_ = period;
}

std::optional<Timestamp> RefillClock::storedTime() const {
    const Json* const record = settings_.read(key_);
    const auto seconds = record ? engine::jsonField<std::int64_t>(*record, kLastUpdateTime) : std::nullopt;
    return seconds ? std::optional(Timestamp(std::chrono::seconds(*seconds))) : std::nullopt;
}

void RefillClock::storeNow(bool noSave) {
    settings_.write(key_, {{kLastUpdateTime, currentTimestamp(runtime_).time_since_epoch().count()}}, noSave);
}

// In floating point, which no stored time can overflow.
Seconds RefillClock::elapsed() const {
    return currentTimestamp(runtime_).time_since_epoch() - Seconds(lastUpdateTime().time_since_epoch());
}

} // namespace zq

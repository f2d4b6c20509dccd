#pragma once

#include "zqlibrary/core/Calendar.h"

#include <optional>
#include <string>

namespace zq {

class ZQSettingsFile;

/// The time-keeping of an attempts counter: it counts whole periods of the calendar clock since a moment that
/// it keeps in the settings file. Asking it anything before start() has ever run is an error.
class RefillClock {
public:
    RefillClock(const Runtime& runtime, ZQSettingsFile& settings, std::string key, Seconds period);

    /// Begins the first period now and saves, unless an earlier call or run has.
    void start();
    /// The whole periods that have passed. If there are any, the next begins now, whatever part of it had
    /// passed. That is saved before the caller can grant anything, so that no crash brings them again.
    double takePeriods(bool noSave = false);

    Timestamp lastUpdateTime() const;
    /// Below 0 when there are periods to take.
    Seconds timeToUpdate() const { return period_ - elapsed(); }

    Seconds period() const { return period_; }
    /// It must be above 0.
    void setPeriod(Seconds period);

private:
    std::optional<Timestamp> storedTime() const;
    void storeNow(bool noSave);
    Seconds elapsed() const;

    const Runtime& runtime_;
    ZQSettingsFile& settings_;
    std::string key_;
    Seconds period_{};
};

} // namespace zq

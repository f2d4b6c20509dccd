#pragma once

#include "zqlibrary/progress/RefillClock.h"

namespace zq {

class ZQCredits;

struct TrialsOptions {
    std::string key = "kTrialsManagerDefaultKey"; ///< in the settings file
    std::string trialsCredit;                     ///< the credit that holds the attempts; required
    double trialsForUpdate = 1;                   ///< added in each period; may be below 0
    double maxTrials = 50;
    double minTrials = 0;     ///< wins where the bounds cross
    Seconds updateTime = 10s; ///< the length of a period; above 0
};

/// A number of attempts that refills as the calendar clock goes on, also between runs. The number is a
/// credit, which the program spends and sells like any other. Nothing refills until check() is called.
class ZQTrialsManager {
public:
    ZQTrialsManager(const Runtime& runtime, ZQSettingsFile& settings, ZQCredits& credits,
                    const TrialsOptions& options);

    /// Starts the clock of this key, unless it runs already. What reads the clock is an error before that.
    void init() { clock_.start(); }
    /// Runs update() for the whole periods that have passed, and drops what there was of the next.
    /// `noSave` leaves both the time and the balance to their files' next save.
    void check(bool noSave = false);
    /// Adds the attempts of that many periods. The bounds hold for the whole balance, bought attempts too.
    void update(double times = 1, bool noSave = false);

    /// Below 0 when a check is due.
    Seconds timeToUpdate() const { return clock_.timeToUpdate(); }
    Timestamp getLastUpdateTime() const { return clock_.lastUpdateTime(); }

    double getCurrentTrials() const;
    double getMaxTrials() const { return maxTrials_; }
    bool isMaxed() const { return getCurrentTrials() >= maxTrials_; }

    /// Counted from the start of a period. Infinite when the balance does not move towards the target, and 0
    /// when it stands at the bound on that side.
    Seconds timeToTrials(double target) const;
    Seconds timeToMinTrials() const { return timeToTrials(minTrials_); }
    Seconds timeToMaxTrials() const { return timeToTrials(maxTrials_); }
    Seconds timeToFullTrials() const { return timeToMaxTrials(); }

    /// What the setters change lasts for this run.
    double getTrialsForUpdate() const { return trialsForUpdate_; }
    void setTrialsForUpdate(double trials) { trialsForUpdate_ = trials; }
    Seconds getUpdateTime() const { return clock_.period(); }
    void setUpdateTime(Seconds time) { clock_.setPeriod(time); }

private:
    ZQCredits& credits_;
    RefillClock clock_;
    std::string trialsCredit_;
    double trialsForUpdate_;
    double maxTrials_;
    double minTrials_;
};

} // namespace zq

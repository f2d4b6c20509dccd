/*
 * Turns the periods that the clock has counted into attempts: check() takes them and update()
 * applies them. The balance is kept in ZQCredits, so update() and timeToTrials() read it afresh.
 */
#include "zqlibrary/progress/ZQTrialsManager.h"

#include "zqlibrary/commerce/ZQCredits.h"
#include "zqlibrary/core/Diagnostics.h"

#include <algorithm>
#include <limits>

namespace zq {

ZQTrialsManager::ZQTrialsManager(const Runtime& runtime, ZQSettingsFile& settings, ZQCredits& credits,
                                 const TrialsOptions& options)
    : credits_(credits),
      clock_(runtime, settings, options.key, options.updateTime),
      trialsCredit_(options.trialsCredit),
      trialsForUpdate_(options.trialsForUpdate),
      maxTrials_(options.maxTrials),
      minTrials_(options.minTrials) {
    if (trialsCredit_.empty())
        fail("ZQTrialsManager", "new", "trialsCredit must name a credit");
}

void ZQTrialsManager::check(bool noSave) {
    if (const double periods = clock_.takePeriods(noSave); periods > 0)
        update(periods, noSave);
}

void ZQTrialsManager::update(double times, bool noSave) {
    const double current = getCurrentTrials();
    // With a maximum of 50, 48 plus 5 periods of 1 is cut to 50, so 2 are added; from 60 the
    // difference is -10.
    const double bounded = std::max(std::min(current + trialsForUpdate_ * times, maxTrials_), minTrials_);
    if (bounded != current)
        credits_.addCredits(trialsCredit_, bounded - current, noSave);
}

double ZQTrialsManager::getCurrentTrials() const {
    return credits_.getCredits(trialsCredit_);
}

Seconds ZQTrialsManager::timeToTrials(double target) const {
    const double current = getCurrentTrials();
    const double missing = target - current;
    if (missing == 0)
        return 0s;
    // Tested before the bounds, so a rate of 0 gives infinity even at a bound.
    if (missing > 0 ? trialsForUpdate_ <= 0 : trialsForUpdate_ >= 0)
        return Seconds(std::numeric_limits<double>::infinity());
    if (missing > 0 ? current >= maxTrials_ : current <= minTrials_)
        return 0s;
    // The signs agree here: -4 missing at -2 per 10 s period gives 20 s.
    return missing * clock_.period() / trialsForUpdate_;
}

} // namespace zq

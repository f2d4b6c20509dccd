/*
 * Refills a credit up to a maximum, one clock period at a time, once init() has created the clock.
 */
#include "zqlibrary/progress/old/ZQTrialsManagerV1.h"

#include "zqlibrary/commerce/ZQCredits.h"
#include "zqlibrary/core/Diagnostics.h"

#include <algorithm>

namespace zq {
namespace {

constexpr std::string_view kTrialsManagerV1Module = "ZQTrialsManager-v1";

} // namespace

void ZQTrialsManagerV1::init(const TrialsOptionsV1& options) {
    if (options.trialsCredit.empty())
        fail(kTrialsManagerV1Module, "init", "trialsCredit must name a credit");
    // A second init() replaces the clock object, so a new period takes effect, while the key stays
    // the same.
    clock_.emplace(runtime_, settings_, "kTrialsManagerKey", options.updateTime).start();
    options_ = options;
}

void ZQTrialsManagerV1::check() {
    expectInit("check");
    if (const double periods = clock_->takePeriods(); periods > 0)
        update(periods);
}

void ZQTrialsManagerV1::update(double times) {
    expectInit("update");
    // With 48 of 50 and 5 periods of 1, the smaller of 5 and 2 is added. A full balance skips the
    // call to the credits.
    if (!isMaxed())
        credits_.addCredits(options_.trialsCredit,
                            std::min(options_.trialsForUpdate * times, missingTrials()));
}

Seconds ZQTrialsManagerV1::timeToUpdate() const {
    expectInit("timeToUpdate");
    return clock_->timeToUpdate();
}

bool ZQTrialsManagerV1::isMaxed() const {
    expectInit("isMaxed");
    return missingTrials() == 0;
}

Seconds ZQTrialsManagerV1::timeToFullTrials() const {
    expectInit("timeToFullTrials");
    return missingTrials() * options_.updateTime;
}

void ZQTrialsManagerV1::expectInit(std::string_view function) const {
    // An empty clock_ is what marks a missing init(); callers dereference it right after this
    // check.
    if (!clock_)
        fail(kTrialsManagerV1Module, function, "call init first");
}

double ZQTrialsManagerV1::missingTrials() const {
    // Held at 0, so 60 of 50 also counts as full in isMaxed().
    return std::max(options_.maxTrials - credits_.getCredits(options_.trialsCredit), 0.0);
}

} // namespace zq

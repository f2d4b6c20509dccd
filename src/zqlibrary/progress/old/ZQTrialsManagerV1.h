#pragma once

#include "zqlibrary/progress/RefillClock.h"

namespace zq {

class ZQCredits;

struct TrialsOptionsV1 {
    std::string trialsCredit; ///< the credit that holds the attempts; required
    double trialsForUpdate = 1;
    double maxTrials = 50;
    Seconds updateTime = 10s; ///< the length of a period; above 0
};

/// The first version of the attempts counter, for the programs that were written against it. There is one
/// in a program, and the loader has it:
///
///     loader.require<ZQTrialsManagerV1>("ZQTrialsManager-v1")
///
/// It has no lower bound, leaves a balance above the upper one alone, and always saves.
class ZQTrialsManagerV1 {
public:
    static constexpr const char* kPath = "zqlibrary.old.ZQTrialsManager-v1";

    ZQTrialsManagerV1(const Runtime& runtime, ZQSettingsFile& settings, ZQCredits& credits)
        : runtime_(runtime), settings_(settings), credits_(credits) {}

    /// Takes the options, and starts the clock unless it runs already. All else is an error before that.
    void init(const TrialsOptionsV1& options);
    void check();
    void update(double times = 1);

    Seconds timeToUpdate() const;
    bool isMaxed() const;
    /// One period for each missing attempt, however many a period adds.
    Seconds timeToFullTrials() const;

private:
    void expectInit(std::string_view function) const;
    double missingTrials() const;

    const Runtime& runtime_;
    ZQSettingsFile& settings_;
    ZQCredits& credits_;
    TrialsOptionsV1 options_;
    std::optional<RefillClock> clock_;
};

} // namespace zq

#pragma once

#include "zqlibrary/core/BaseConfig.h"
#include "zqlibrary/core/Calendar.h"
#include "zqlibrary/core/Types.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {
struct Services;
}

namespace zq {

class ZQSettingsFile;

struct ZQRatingConfig {
    std::string title;
    std::string message;
    std::string rateButton = "Let's do it!";
    std::string rateLaterButton = "Not now.";
    std::string rateCancelButton = "No, thanks.";
    std::map<std::string, std::vector<double>> customEvents; ///< for each event, the counts at which to ask
    std::optional<int> daysToPrompt;                         ///< from the first start, or from "later"
    std::optional<int> usesToPrompt;                         ///< a count of starts and resumes
    std::string amazonStoreURL = "https://www.amazon.com";   ///< for a device without the rating pop-up
};

/// The names of the two built-in rules. The rule of a custom event has the event's name.
inline constexpr const char* kEventDays = "kEventDays";
inline constexpr const char* kEventUses = "kEventUses";

/// Asks the player for a rating when a date or a count is reached, and never again once they have rated or
/// declined. Its counters reach the settings file with the next save.
class ZQRating : public Owner {
public:
    /// Counts every start and resume from now on. A missing configuration is an error.
    ZQRating(Runtime& runtime, const engine::Services& services, ZQSettingsFile& settings, ZQBaseConfig base,
             ZQStore store, const std::optional<ZQRatingConfig>& config);

    /// Sets the event's counter, or adds 1 to it. When a rule is due, shows the alert and gives its name.
    std::optional<std::string> logEvent(const std::string& name, std::optional<double> value = {});
    void displayRateAlert(const std::string& rule);

    void rate();
    void cancelRate();

    /// Starts over, as on a new installation.
    void reset();
    void resetEvent(const std::string& name);
    void resetDaysEvent();

private:
    void init();
    Json& status();
    bool hasDecided();
    std::optional<Timestamp> dueDate();
    std::optional<std::string> dueRule();
    void answer(const std::string& rule, std::optional<int> button);

    Runtime& runtime_;
    const engine::Services& services_;
    ZQSettingsFile& settings_;
    ZQBaseConfig base_;
    ZQStore store_;
    ZQRatingConfig config_;
};

} // namespace zq

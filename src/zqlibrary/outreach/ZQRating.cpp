/*
 * Counts events in the settings and shows a rating alert when a date or a count is reached. Starts
 * and resumes arrive over the runtime's bus and go through logEvent, as custom events do; it
 * stores the counter, asks dueRule for a rule and hands that to displayRateAlert. The player's
 * choice comes back later in answer, which marks the decision or restarts the rule that asked.
 * Counters, due date and decision share one JSON object, reached through status().
 */
#include "zqlibrary/outreach/ZQRating.h"

#include "engine/net/Url.h"
#include "engine/runtime/Runtime.h"
#include "engine/services/Alerts.h"
#include "engine/services/Analytics.h"
#include "engine/services/RatingPopup.h"
#include "engine/services/Services.h"
#include "engine/services/System.h"
#include "zqlibrary/core/Diagnostics.h"
#include "zqlibrary/storage/ZQSettingsFile.h"

#include <nlohmann/json.hpp>

namespace zq {
namespace {

// Event counters lie beside the two flags in this object, so a custom event must not be named like
// a flag or a built-in rule.
constexpr const char* kStatusKey = "kZQRatingStatus";
constexpr const char* kApplicationRated = "kApplicationRated";
constexpr const char* kRatingCanceled = "kRatingCanceled";

// Alert buttons count from 1, in the order in which displayRateAlert passes their labels.
enum Button { rateButton = 1, laterButton, cancelButton };

// Writing and reading both go through this table, so the stored names cannot drift apart.
constexpr std::pair<const char*, int CalendarRecord::*> kDateFields[] = {
    {"year", &CalendarRecord::year}, {"month", &CalendarRecord::month}, {"day", &CalendarRecord::day},
    {"hour", &CalendarRecord::hour}, {"min", &CalendarRecord::min},     {"sec", &CalendarRecord::sec}};

Json toJson(const CalendarRecord& date) {
    // These three are stored for completeness of the record; dateFrom does not read them back.
    Json stored{{"wday", date.wday}, {"yday", date.yday}, {"isdst", date.isdst}};
    for (const auto& [name, field] : kDateFields)
        stored[name] = date.*field;
    return stored;
}

std::optional<CalendarRecord> dateFrom(const Json& stored) {
    CalendarRecord date;
    for (const auto& [name, field] : kDateFields) {
        const auto value = engine::jsonField<int>(stored, name);
        // One missing field voids the whole date, so a half-filled record never becomes a due
        // date.
        if (!value)
            return std::nullopt;
        date.*field = *value;
    }
    return date;
}

} // namespace

ZQRating::ZQRating(Runtime& runtime, const engine::Services& services, ZQSettingsFile& settings,
                   ZQBaseConfig base, ZQStore store, const std::optional<ZQRatingConfig>& config)
    : runtime_(runtime), services_(services), settings_(settings), base_(std::move(base)), store_(store) {
    if (!config)
        throw engine::Error("ERROR : configZQRating - configZQRating not found!");
    config_ = *config;
    init();
}

void ZQRating::init() {
    // A date from an earlier start is kept; setting it anew each time would put the prompt off at
    // every start.
    if (!dueDate())
        resetDaysEvent();
    runtime_.bus.addEventListener(engine::kSystemEvent, *this, [this](engine::SystemEvent event) {
        if (event == engine::SystemEvent::start || event == engine::SystemEvent::resume)
            logEvent(kEventUses);
    });
}

std::optional<std::string> ZQRating::logEvent(const std::string& name, std::optional<double> value) {
    // A given value replaces the counter. Without one, a missing counter goes to 1 and a stored 4
    // to 5.
    const double count = value.value_or(settings_.readField<double>(status(), name).value_or(0) + 1);
    status()[name] = engine::jsonNumber(count);
    // Every rule is checked, not just that of `name`, so the result may name a different event.
    auto rule = dueRule();
    if (rule)
        displayRateAlert(*rule);
    return rule;
}

void ZQRating::displayRateAlert(const std::string& rule) {
    // Needed although dueRule checks it too, because this method can be called directly.
    if (hasDecided())
        return;
    services_.alerts.show({config_.title,
                           config_.message,
                           {config_.rateButton, config_.rateLaterButton, config_.rateCancelButton}},
                          *this, [this, rule](std::optional<int> button) { answer(rule, button); });
}

// An alert that ends without a button gives an empty `button`, which equals none of the three and
// changes nothing.
void ZQRating::answer(const std::string& rule, std::optional<int> button) {
    if (button == rateButton) {
        rate();
        services_.analytics.logEvent("Rate-Yes");
    } else if (button == laterButton) {
        // An erased counter starts from nothing: with usesToPrompt at 5, the fifth use after
        // "later" asks again. The days rule needs a new date instead, as its old one would stay
        // due.
        rule == kEventDays ? resetDaysEvent() : resetEvent(rule);
        services_.analytics.logEvent("Rate-Later");
    } else if (button == cancelButton) {
        cancelRate();
        services_.analytics.logEvent("Rate-Never");
    }
}

void ZQRating::rate() {
    const bool isAmazon = store_ == ZQStore::amazon;
    const bool didOpen =
        services_.ratingPopup.show({.appstoreID = base_.appstoreID,
                                    .nookAppEAN = base_.nookAppEAN,
                                    .androidBundle = base_.androidBundle,
                                    .supportedAndroidStores = {isAmazon ? "amazon" : "google"}});
    if (!didOpen && isAmazon)
        services_.system.openUrl(config_.amazonStoreURL +
                                 "/gp/mas/dl/android?p=" + engine::urlEscape(base_.androidBundle));
    // Set whichever way the store was reached, and saved at once so that the decision does not
    // wait for a later save.
    status()[kApplicationRated] = true;
    settings_.save();
}

void ZQRating::cancelRate() {
    status()[kRatingCanceled] = true;
    settings_.save();
}

void ZQRating::reset() {
    status()[kApplicationRated] = false;
    status()[kRatingCanceled] = false;
    resetDaysEvent();
    resetEvent(kEventUses);
    for (const auto& [name, counts] : config_.customEvents)
        resetEvent(name);
}

void ZQRating::resetEvent(const std::string& name) {
    status().erase(name);
}

void ZQRating::resetDaysEvent() {
    if (!config_.daysToPrompt)
        return resetEvent(kEventDays);
    CalendarRecord date = toCalendar(currentTimestamp(runtime_), TimeZone::local);
    // The day may run past the month's end, as 28 + 7 = 35. It is stored like that and left to
    // toTimestamp in dueDate.
    date.day += *config_.daysToPrompt;
    status()[kEventDays] = toJson(date);
}

Json& ZQRating::status() {
    return settings_.objectAt(kStatusKey);
}

bool ZQRating::hasDecided() {
    // A missing flag gives an empty optional, which is not equal to true and so counts as
    // undecided.
    return settings_.readField<bool>(status(), kApplicationRated) == true ||
           settings_.readField<bool>(status(), kRatingCanceled) == true;
}

std::optional<Timestamp> ZQRating::dueDate() {
    const Json* const stored = engine::findField(status(), kEventDays);
    if (!stored)
        return std::nullopt;
    if (const auto date = dateFrom(*stored))
        return toTimestamp(*date, TimeZone::local);
    warn(runtime_, "ZQRating", "init", "The stored kEventDays is no date and counts as missing.");
    return std::nullopt;
}

std::optional<std::string> ZQRating::dueRule() {
    if (hasDecided())
        return std::nullopt;
    // A date once passed stays due at each later event, until it is moved or the player decides.
    if (const auto date = dueDate(); date && *date <= currentTimestamp(runtime_))
        return kEventDays;
    // The first test matters: without a configured count, an absent counter would compare equal to
    // it, empty to empty.
    if (config_.usesToPrompt && settings_.readField<int>(status(), kEventUses) == config_.usesToPrompt)
        return kEventUses;
    // The map is walked in the order of the names, so the first name wins when several events are
    // due.
    for (const auto& [name, counts] : config_.customEvents) {
        if (const auto count = settings_.readField<double>(status(), name);
            count && std::ranges::count(counts, *count) > 0)
            return name;
    }
    return std::nullopt;
}

} // namespace zq

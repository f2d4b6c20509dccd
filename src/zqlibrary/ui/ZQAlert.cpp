/*
 * Decides whether an alert may appear, and keeps the record that this depends on. Texts, limits
 * and the count of this run live in memory by title, while the lasting count and times live in a
 * database row. An alert must be added before it can be displayed; displaying reads the row,
 * checks the limits, writes the new count and only then shows the alert. Database failures end in
 * a warning, and each caller treats the empty result as a reason to stop or as nothing to report.
 */
#include "zqlibrary/ui/ZQAlert.h"

namespace zq {
namespace {

// Stored in place of the count. allows() has to test for it separately, because -1 is below any
// positive limit.
constexpr std::int64_t kNeverAgain = -1;

bool isWithin(std::int64_t count, int limit) {
    // The count is taken before the display: a limit of 3 lets the counts 0, 1 and 2 through.
    return limit <= 0 || count < limit;
}

} // namespace

ZQAlert::ZQAlert(const Runtime& runtime, engine::Alerts& alerts, sql::Database& db)
    : runtime_(runtime), alerts_(alerts), db_(db) {
    // Keeps an existing table, and with it the counts of earlier runs.
    run("init", {"CREATE TABLE IF NOT EXISTS alerts "
                 "(title TEXT PRIMARY KEY, timesDisplayed INT, dontShowBefore INT, lastDisplayed INT)"});
}

void ZQAlert::addAlert(LimitedAlert alert, int timesPerSession) {
    add("addAlert", {.alert = std::move(alert), .timesPerSession = timesPerSession});
}

void ZQAlert::addTimeControledAlert(LimitedAlert alert, Minutes timeInterval) {
    // `timesPerSession` stays at its default of 1, and the alert's own `timesToDisplay` applies as
    // well.
    add("addTimeControledAlert", {.alert = std::move(alert), .timeInterval = timeInterval});
}

void ZQAlert::displayAlert(const std::string& title) {
    const auto found = registrations_.find(title);
    if (found == registrations_.end())
        return;
    Registration& registration = found->second;
    const auto history = readHistory("displayAlert", title);
    if (!history || !allows(registration, *history))
        return;

    // A display that could not be counted could come again and again, past every limit.
    const auto& interval = registration.timeInterval;
    // Without an interval the old waiting time is written back unchanged, so that one statement
    // serves both kinds of alert.
    if (!run("displayAlert", {"UPDATE alerts SET timesDisplayed = timesDisplayed + 1, dontShowBefore = ?, "
                              "lastDisplayed = ? WHERE title = ?",
                              {interval ? after(*interval) : history->dontShowBefore, now(), title}}))
        return;
    // Counted only after the row was written, so a failed write does not use up the run's
    // allowance.
    ++registration.displayedThisSession;
    const LimitedAlert& alert = registration.alert;
    alerts_.show({alert.title, alert.message, alert.buttons}, *this, alert.callback);
}

std::optional<Timestamp> ZQAlert::getLastTimeDisplayed(const std::string& title) const {
    const auto history = readHistory("getLastTimeDisplayed", title);
    return history ? std::optional(Timestamp(std::chrono::seconds(history->lastDisplayed))) : std::nullopt;
}

void ZQAlert::dontShowAgain(const std::string& title) {
    // Only a row that exists is changed, so the title must have been added in this run or an
    // earlier one.
    writeCount("dontShowAgain", title, kNeverAgain);
}

void ZQAlert::resetAlert(const std::string& title) {
    writeCount("resetAlert", title, 0);
}

void ZQAlert::add(std::string_view function, Registration registration) {
    // Copied first, because the registration is moved into the map under this very title.
    const std::string title = registration.alert.title;
    // IGNORE leaves the row of an earlier run alone, so a restart resets neither the count nor the
    // wait. A new row without an interval gets the present time and may be shown at once.
    run(function, {"INSERT OR IGNORE INTO alerts (title, timesDisplayed, dontShowBefore, lastDisplayed) "
                   "VALUES (?, 0, ?, ?)",
                   {title, after(registration.timeInterval.value_or(0min)), now()}});
    // Adding a title again also starts its count for this run at 0.
    registrations_.insert_or_assign(title, std::move(registration));
}

bool ZQAlert::allows(const Registration& registration, const History& history) const {
    return now() >= history.dontShowBefore &&
           isWithin(registration.displayedThisSession, registration.timesPerSession) &&
           history.timesDisplayed >= 0 && isWithin(history.timesDisplayed, registration.alert.timesToDisplay);
}

std::optional<ZQAlert::History> ZQAlert::readHistory(std::string_view function,
                                                     const std::string& title) const {
    const auto rows = run(function, {"SELECT * FROM alerts WHERE title = ?", {title}});
    // A failed query and an unknown title look the same to callers.
    if (!rows || rows->empty())
        return std::nullopt;
    const auto number = [&rows](std::string_view column) {
        // A column that is NULL is absent from the row and reads as 0.
        return sql::columnAs<std::int64_t>(rows->front(), column).value_or(0);
    };
    return History{number("timesDisplayed"), number("dontShowBefore"), number("lastDisplayed")};
}

void ZQAlert::writeCount(std::string_view function, const std::string& title, std::int64_t count) {
    run(function,
        {"UPDATE alerts SET timesDisplayed = ?, lastDisplayed = ? WHERE title = ?", {count, now(), title}});
}

std::optional<std::vector<sql::Row>> ZQAlert::run(std::string_view function,
                                                  const sql::Statement& statement) const {
    return sql::executeOrWarn(db_, statement, runtime_, "ZQAlert", function);
}

std::int64_t ZQAlert::now() const {
    return currentTimestamp(runtime_).time_since_epoch().count();
}

std::int64_t ZQAlert::after(Minutes interval) const {
    // Rounds to whole seconds, which is what the column holds: 1.5 minutes at second 1000 gives
    // 1090.
    return now() + std::chrono::round<std::chrono::seconds>(interval).count();
}

} // namespace zq

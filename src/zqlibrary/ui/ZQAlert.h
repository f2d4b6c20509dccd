#pragma once

#include "engine/services/Alerts.h"
#include "zqlibrary/core/Calendar.h"
#include "zqlibrary/storage/sql/Database.h"

namespace zq {

struct LimitedAlert {
    std::string title; ///< identifies the alert from run to run
    std::string message;
    std::vector<std::string> buttons;
    engine::Alerts::Listener callback;
    int timesToDisplay = -1; ///< over all runs; 0 or below sets no limit
};

/// Alerts that are shown only so often. Their counts and times last in the table "alerts" of a database;
/// their texts and limits are added anew in every run. A failure of the database prints a warning, and an
/// alert whose counts cannot be read or written is not shown.
class ZQAlert : public Owner {
public:
    using Minutes = std::chrono::duration<double, std::ratio<60>>;

    ZQAlert(const Runtime& runtime, engine::Alerts& alerts, sql::Database& db);

    /// Takes the place of an alert of that title. A `timesPerSession` of 0 or below sets no limit.
    void addAlert(LimitedAlert alert, int timesPerSession = 1);
    /// An alert for once a run, which waits out the interval after it is first added and after each display.
    void addTimeControledAlert(LimitedAlert alert, Minutes timeInterval);

    /// Shows the alert, if it was added in this run and its limits allow.
    void displayAlert(const std::string& title);
    /// When the alert was first added or its count last changed; nothing for a title that was never added.
    std::optional<Timestamp> getLastTimeDisplayed(const std::string& title) const;
    void dontShowAgain(const std::string& title);
    /// Puts the count over all runs back to 0. The limits of this run and of time stay.
    void resetAlert(const std::string& title);

private:
    struct Registration {
        LimitedAlert alert;
        int timesPerSession = 1;
        std::optional<Minutes> timeInterval;
        int displayedThisSession = 0;
    };

    /// Times are seconds of the calendar clock.
    struct History {
        std::int64_t timesDisplayed = 0;
        std::int64_t dontShowBefore = 0;
        std::int64_t lastDisplayed = 0;
    };

    void add(std::string_view function, Registration registration);
    bool allows(const Registration& registration, const History& history) const;
    std::optional<History> readHistory(std::string_view function, const std::string& title) const;
    void writeCount(std::string_view function, const std::string& title, std::int64_t count);
    std::optional<std::vector<sql::Row>> run(std::string_view function,
                                             const sql::Statement& statement) const;
    std::int64_t now() const;
    std::int64_t after(Minutes interval) const;

    const Runtime& runtime_;
    engine::Alerts& alerts_;
    sql::Database& db_;
    std::map<std::string, Registration> registrations_;
};

} // namespace zq

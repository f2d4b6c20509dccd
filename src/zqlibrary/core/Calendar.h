#pragma once

#include "zqlibrary/core/Types.h"

#include <chrono>

namespace zq {

/// A moment on the calendar clock, in whole seconds.
using Timestamp = std::chrono::sys_seconds;

/// A date and a time of day. Fields beyond their range roll over when the record becomes a Timestamp.
struct CalendarRecord {
    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int min = 0;
    int sec = 0;
    // Filled in for information, and never read.
    int wday = 0; ///< Sunday is 1
    int yday = 0; ///< from 1
    bool isdst = false;
};

enum class TimeZone { utc, local };

Timestamp currentTimestamp(const Runtime& runtime);
CalendarRecord toCalendar(Timestamp time, TimeZone zone);
Timestamp toTimestamp(const CalendarRecord& record, TimeZone zone);

} // namespace zq

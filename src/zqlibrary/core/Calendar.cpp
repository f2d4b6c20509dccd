/*
 * Converts between moments in whole seconds and calendar fields, in UTC or local time, by way of
 * the C library's tm.
 */
#include "zqlibrary/core/Calendar.h"

#include "engine/runtime/Runtime.h"

#include <ctime>

namespace zq {
namespace {

constexpr int kFirstTmYear = 1900;

} // namespace

Timestamp currentTimestamp(const Runtime& runtime) {
    return std::chrono::floor<std::chrono::seconds>(runtime.wallTime());
}

CalendarRecord toCalendar(Timestamp time, TimeZone zone) {
    const std::time_t seconds = time.time_since_epoch().count();
    std::tm tm{};
    (zone == TimeZone::utc ? ::gmtime_r : ::localtime_r)(&seconds, &tm);
    // tm counts years from 1900 and months from 0, so its 124 and 0 become 2024 and 1.
    return {.year = tm.tm_year + kFirstTmYear,
            .month = tm.tm_mon + 1,
            .day = tm.tm_mday,
            .hour = tm.tm_hour,
            .min = tm.tm_min,
            .sec = tm.tm_sec,
            .wday = tm.tm_wday + 1,
            .yday = tm.tm_yday + 1,
            .isdst = tm.tm_isdst > 0};
}

Timestamp toTimestamp(const CalendarRecord& record, TimeZone zone) {
    // A record may come from a damaged file, so the subtractions must not overflow.
    constexpr int kLowest = -1'000'000;
    // Month 14 of 2023 becomes tm_mon 13, which rolls over to February 2024. The -1 leaves it to
    // mktime to find out whether daylight saving time applies, so the record's isdst has no
    // effect.
    std::tm tm{.tm_sec = record.sec,
               .tm_min = record.min,
               .tm_hour = record.hour,
               .tm_mday = record.day,
               .tm_mon = std::max(record.month, kLowest) - 1,
               .tm_year = std::max(record.year, kLowest) - kFirstTmYear,
               .tm_isdst = -1};
    return Timestamp(std::chrono::seconds(zone == TimeZone::utc ? ::timegm(&tm) : std::mktime(&tm)));
}

} // namespace zq

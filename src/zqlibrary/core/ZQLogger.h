#pragma once

#include "zqlibrary/core/Types.h"

#include <initializer_list>
#include <string_view>

namespace zq {

inline constexpr std::string_view kLoggerInfo = "LoggerInfo";
inline constexpr std::string_view kLoggerDebug = kLoggerInfo;
inline constexpr std::string_view kLoggerWarning = "LoggerWarning";
inline constexpr std::string_view kLoggerError = "LoggerError";
inline constexpr std::string_view kLoggerCritical = "LoggerCritical";

/// In a debug build, prints values under a label and adds those that are not tables to "log.txt" in the
/// documents directory. Otherwise it does nothing.
class ZQLogger {
public:
    /// Logged up to the first null.
    using Values = std::initializer_list<Json>;

    ZQLogger(const Runtime& runtime, bool debug) : runtime_(runtime), isOn_(debug) {}

    void info(Values values) const { log(kLoggerInfo, values); }
    void warning(Values values) const { log(kLoggerWarning, values); }
    void error(Values values) const { log(kLoggerError, values); }
    /// A `level` that is none of the constants is taken for the message, and logged alone as information.
    void log(std::string_view level, Values values) const;
    void log(std::string_view message) const;

    /// Logs in every build.
    void customPrint(std::string_view label, Values values) const;

private:
    const Runtime& runtime_;
    bool isOn_;
};

} // namespace zq

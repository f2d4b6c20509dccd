/*
 * Turns a level into a label and prints each value with its position, to the console and, unless
 * it is a table, to the log file. The level methods all pass through log(), which checks the debug
 * switch; customPrint() does the output and doesn't check it.
 */
#include "zqlibrary/core/ZQLogger.h"

#include "engine/runtime/Runtime.h"
#include "zqlibrary/core/Diagnostics.h"
#include "zqlibrary/core/Strings.h"
#include "zqlibrary/core/ZQUtil.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace zq {
namespace {

constexpr std::string_view kLogFile = "log.txt";

constexpr std::pair<std::string_view, std::string_view> kLabels[] = {{kLoggerInfo, "INFO"},
                                                                     {kLoggerWarning, "WARNING"},
                                                                     {kLoggerError, "ERROR"},
                                                                     {kLoggerCritical, "CRITICAL"}};

} // namespace

void ZQLogger::log(std::string_view level, Values values) const {
    if (!isOn_)
        return;
    for (const auto& [known, label] : kLabels) {
        if (level == known)
            return customPrint(label, values);
    }
    // The level is really a message here, and `values` is dropped. The nested call finds
    // kLoggerInfo in the table, so it goes no deeper.
    info({level});
}

void ZQLogger::log(std::string_view message) const {
    log(message, {});
}

void ZQLogger::customPrint(std::string_view label, Values values) const {
    runtime_.console.print("");
    int position = 0;
    for (const Json& value : values) {
        if (value.is_null())
            return;
        // Tables use up a number too: for 5, a table and 7 under INFO the prefixes are INFO:1:,
        // INFO:2: and INFO:3:.
        const std::string prefix = fmt::format("{}:{}: ", label, ++position);
        if (value.is_structured()) {
            printTable(runtime_, value, {.firstLinePrefix = prefix});
            continue;
        }
        runtime_.console.print(prefix + toString(value));
        // The file gets the bare value without its prefix. A failed write only warns, and the next
        // values are still logged.
        if (const auto error = runtime_.files.append(kLogFile, Directory::documents, toString(value) + '\n'))
            warn(runtime_, "ZQLogger", "customPrint",
                 fmt::format("Cannot add to {}: {}", kLogFile, error.message()));
    }
}

} // namespace zq

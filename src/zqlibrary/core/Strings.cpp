/*
 * Cuts texts at a regular expression and writes numbers and JSON values as text, with toString()
 * as the common base of the number and quoting functions.
 */
#include "zqlibrary/core/Strings.h"

#include "engine/runtime/JsonData.h"

#include <fmt/format.h>
#include <fmt/printf.h>
#include <nlohmann/json.hpp>

#include <regex>

namespace zq {

std::vector<std::string> stringSplit(std::string_view text, std::string_view separatorPattern) {
    const std::regex separator(separatorPattern.begin(), separatorPattern.end());
    std::vector<std::string> pieces;
    std::size_t start = 0;
    std::match_results<std::string_view::const_iterator> found;
    // An empty match is no separator: it would cut nothing and never move on.
    auto flags = std::regex_constants::match_not_null;
    while (std::regex_search(text.begin() + static_cast<std::ptrdiff_t>(start), text.end(), found, separator,
                             flags)) {
        const auto end = start + static_cast<std::size_t>(found.position(0));
        // With "," as separator, ",a,,b," gives "a", "" and "b": the match at position 0 is
        // skipped here, and the check after the loop drops the empty rest.
        if (end > 0)
            pieces.emplace_back(text.substr(start, end - start));
        start = end + static_cast<std::size_t>(found.length(0));
        // From now on a character precedes the search range, so ^ and \b must not take its start
        // for the start of the text.
        flags |= std::regex_constants::match_prev_avail;
    }
    if (start < text.size())
        pieces.emplace_back(text.substr(start));
    return pieces;
}

std::string formatNumber(const std::string& format, double number) {
    std::size_t percent = format.find('%');
    // Steps over escaped percent signs: in "100%% of %d" the search goes on behind the pair and
    // finds the d.
    while (percent != std::string::npos && format.compare(percent, 2, "%%") == 0)
        percent = format.find('%', percent + 2);
    const std::size_t conversion = format.find_first_of("diouxXeEfgGs", percent);

    if (conversion == std::string::npos || format[conversion] == 's')
        return fmt::sprintf(format, toString(number));
    if (std::string_view("eEfgG").find(format[conversion]) != std::string_view::npos)
        return fmt::sprintf(format, number);
    // Cuts towards zero, so 2.7 gives 2 and -2.7 gives -2.
    return fmt::sprintf(format, std::llround(std::trunc(number)));
}

std::string toString(const Json& value) {
    if (value.is_string())
        return value.get<std::string>();
    // Fourteen digits hide binary rounding: 0.1 + 0.2 reads "0.3", and 3.0 reads "3".
    if (value.is_number_float())
        return fmt::format("{:.14g}", value.get<double>());
    return value.is_null() ? "nil" : engine::dumpJson(value);
}

std::string injectiveToString(const Json& value) {
    return value.is_string() ? fmt::format("\"{}\"", toString(value)) : toString(value);
}

} // namespace zq

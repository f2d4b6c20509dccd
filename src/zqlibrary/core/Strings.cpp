#include "zqlibrary/core/Strings.h"

#include "engine/runtime/JsonData.h"

#include <fmt/format.h>
#include <fmt/printf.h>
#include <nlohmann/json.hpp>

namespace zq {

std::vector<std::string> stringSplit(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t found = separator.empty() ? text.size() : text.find(separator, start);
        const std::size_t end = std::min(found, text.size());
        if (end > 0)
            pieces.emplace_back(text.substr(start, end - start));
        start = end + separator.size();
    }
    return pieces;
}

std::string formatNumber(const std::string& format, double number) {
    std::size_t percent = format.find('%');
    while (percent != std::string::npos && format.compare(percent, 2, "%%") == 0)
        percent = format.find('%', percent + 2);
    const std::size_t conversion = format.find_first_of("diouxXeEfgGs", percent);

    if (conversion == std::string::npos || format[conversion] == 's')
        return fmt::sprintf(format, toString(number));
    if (std::string_view("eEfgG").find(format[conversion]) != std::string_view::npos)
        return fmt::sprintf(format, number);
    return fmt::sprintf(format, std::llround(std::trunc(number)));
}

std::string toString(const Json& value) {
    if (value.is_string())
        return value.get<std::string>();
    if (value.is_number_float())
        return fmt::format("{:.14g}", value.get<double>());
    return value.is_null() ? "nil" : engine::dumpJson(value);
}

std::string injectiveToString(const Json& value) {
    return value.is_string() ? fmt::format("\"{}\"", toString(value)) : toString(value);
}

} // namespace zq

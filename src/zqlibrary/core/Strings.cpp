#include "zqlibrary/core/Strings.h"

#include "engine/runtime/JsonData.h"

#include <fmt/format.h>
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

std::string lowerCase(std::string text) {
    for (char& letter : text) {
        if (letter >= 'A' && letter <= 'Z')
            letter = static_cast<char>(letter - 'A' + 'a');
    }
    return text;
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

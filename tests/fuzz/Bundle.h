#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace fuzz {

/// Several files as one input, by name. Written out, each follows a line "=== name".
using Bundle = std::map<std::string, std::string, std::less<>>;

Bundle readBundle(std::string_view text);
std::string writeBundle(const Bundle& bundle);

inline std::string_view asText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

} // namespace fuzz

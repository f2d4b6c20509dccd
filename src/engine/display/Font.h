#pragma once

#include <string>

namespace engine {

inline constexpr const char* kSystemFont = "system";
inline constexpr const char* kSystemFontBold = "system-bold";

struct Font {
    std::string name = kSystemFont; ///< the host maps names to the typefaces that it has
    double size = 16;               ///< content units

    bool operator==(const Font&) const = default;
};

} // namespace engine

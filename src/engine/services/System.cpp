/*
 * Passes an address to launch() only if it begins with a listed scheme, in upper or lower case,
 * and holds no control characters.
 */
#include "engine/services/System.h"

#include "engine/runtime/Ascii.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace engine {

bool System::openUrl(const std::string& url) {
    constexpr std::array kSchemes{"http://", "https://", "market://", "itms-apps://"};

    // Only the comparison uses this copy; launch() gets the address as given.
    const std::string lower = lowerCase(url);
    const bool isAllowed =
        std::ranges::any_of(kSchemes, [&](auto scheme) { return lower.starts_with(scheme); });
    const bool hasControls = std::ranges::any_of(url, [](unsigned char c) { return std::iscntrl(c); });
    return isAllowed && !hasControls && launch(url);
}

} // namespace engine

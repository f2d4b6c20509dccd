#include "engine/services/System.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace engine {

bool System::openUrl(const std::string& url) {
    constexpr std::array kSchemes{"http://", "https://", "market://", "itms-apps://"};

    std::string lower = url;
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
    const bool isAllowed =
        std::ranges::any_of(kSchemes, [&](auto scheme) { return lower.starts_with(scheme); });
    const bool hasControls = std::ranges::any_of(url, [](unsigned char c) { return std::iscntrl(c); });
    return isAllowed && !hasControls && launch(url);
}

} // namespace engine

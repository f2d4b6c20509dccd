/*
 * Keeps one table of device profiles and answers from it both the list of names and the lookup by
 * name, so a new row also turns up in the error for an unknown name.
 */
#include "desktop/Devices.h"

#include "engine/runtime/Error.h"

#include <fmt/format.h>

namespace desktop {
namespace {

/// All are held in landscape. Only Android reports a size in inches.
std::vector<std::pair<std::string, engine::Device>> profiles() {
    // The empty initializer gives "desktop" a default Device. The order of the rows is that of
    // deviceNames().
    return {
        {"desktop", {}},
        {"iphone", {"iPhone OS", "iPhone", 960, 640}},
        {"iphone5", {"iPhone OS", "iPhone", 1136, 640}},
        {"ipad", {"iPhone OS", "iPad", 1024, 768}},
        {"android", {"Android", "Android Phone", 800, 480, 3.5, 2.1, 240}},
        {"android-tablet", {"Android", "Android Tablet", 1280, 800, 8.5, 5.3}},
        {"kindle-fire", {"Android", "Kindle Fire", 1024, 600, 6.06, 3.55}},
    };
}

} // namespace

std::vector<std::string> deviceNames() {
    std::vector<std::string> names;
    for (const auto& profile : profiles())
        names.push_back(profile.first);
    return names;
}

engine::Device deviceNamed(std::string_view name) {
    for (const auto& [profileName, device] : profiles())
        if (profileName == name)
            return device;
    // The match is exact, case included, so "iPad" ends up here too.
    throw engine::Error(
        fmt::format("There is no device \"{}\"; choose from {}", name, fmt::join(deviceNames(), ", ")));
}

} // namespace desktop

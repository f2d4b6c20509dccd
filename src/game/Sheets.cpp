/*
 * Derives both locations of a sheet from its folder and name: a file path with a slash for the
 * picture, and a dotted module path for its description.
 */
#include "game/Sheets.h"

#include "game/Constants.h"

#include <fmt/core.h>

namespace game {

std::string Sheet::imageSheet() const {
    return fmt::format("{}{}/{}.png", resourcesFolder, folder, name);
}

std::string Sheet::sheetInfo() const {
    return fmt::format("{}{}.{}", resourcesPath, folder, name);
}

zq::ImageDescription Sheet::frame(std::string frameName) const {
    return {.name = std::move(frameName), .imageSheet = imageSheet(), .sheetInfo = sheetInfo()};
}

} // namespace game

#pragma once

#include "zqlibrary/core/Types.h"

#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class ImageSheet;
}

namespace zq {

struct SheetInfo;

/// An image sheet: the path of its picture, such as "assets/ScreenGame/Spawn-sheet.png", or one that is
/// loaded.
struct SheetRef {
    SheetRef() = default;
    SheetRef(const std::convertible_to<std::string_view> auto& path) : file(std::string_view(path)) {}
    SheetRef(std::shared_ptr<const engine::ImageSheet> sheet) : loaded(std::move(sheet)) {}

    explicit operator bool() const { return loaded || !file.empty(); }

    std::string file;
    std::shared_ptr<const engine::ImageSheet> loaded;
};

/// A sheet's description: its module path, such as "assets.ScreenGame.Spawn-sheet", or one that is loaded and
/// outlives the reference.
struct SheetInfoRef {
    SheetInfoRef() = default;
    SheetInfoRef(const std::convertible_to<std::string_view> auto& path) : module(std::string_view(path)) {}
    SheetInfoRef(const SheetInfo& info) : loaded(&info) {}
    SheetInfoRef(SheetInfo&&) = delete;

    explicit operator bool() const { return loaded || !module.empty(); }

    std::string module;
    const SheetInfo* loaded = nullptr;
};

/// How every picture of the program is given: a frame of a sheet, an image file at a size, or a builder.
struct ImageDescription {
    std::string name; ///< of the frame, or of the file
    SheetRef imageSheet;
    SheetInfoRef sheetInfo;
    std::optional<double> width; ///< for a file, which needs both
    std::optional<double> height;
    std::optional<Color> color;   ///< a tint
    bool keepTrimmedSize = false; ///< a trimmed frame measures its packed pixels, not its full picture
    /// Makes the object in place of all the above.
    std::function<std::unique_ptr<DisplayObject>()> builder;

    bool isFrame() const { return imageSheet && sheetInfo; }
    bool isFile() const { return !isFrame() && width && height; }
    /// Whether it describes anything at all.
    explicit operator bool() const { return builder || isFrame() || isFile(); }
};

} // namespace zq

#pragma once

#include "engine/display/Sprite.h"
#include "zqlibrary/media/ImageDescription.h"
#include "zqlibrary/media/SheetInfo.h"

#include <concepts>
#include <map>
#include <memory>

namespace zq {

class ZQRequire;

struct LoadedSheet {
    std::shared_ptr<const engine::ImageSheet> imageSheet;
    const SheetInfo& sheetInfo;
};

/// Turns image descriptions, sheets and frame names into images and sprites. What it makes is not placed.
///
/// It also teaches the loader that the description "assets.General.Pearl-sheet" is the resource
/// "assets/General/Pearl-sheet.json".
class Images {
public:
    /// `backgroundSize` is that at which the program's background files are drawn.
    Images(Display& display, ZQRequire& loader, Size backgroundSize);

    Display& display() const { return display_; }

    /// Null for a description of nothing; a missing frame or file is an error that names it.
    std::unique_ptr<DisplayObject> newImage(const ImageDescription& description);
    /// newImage() for a caller who needs the image as such, to tint or blend it. It ignores a builder.
    std::unique_ptr<engine::Image> newPlainImage(const ImageDescription& description);
    /// newPlainImage() of a frame, made as the caller's own kind of image: T(display, sheet, frameIndex,
    /// args...). Such an image is drawn and measured at the frame's packed size, so a trimmed frame is an
    /// error that names it unless the description keeps the trimmed size.
    template <std::derived_from<engine::Image> T, class... Args>
    std::unique_ptr<T> newImage(const ImageDescription& description, Args&&... args) {
        const Frame frame = packedFrameOf(description);
        auto image =
            std::make_unique<T>(display_, frame.sheet.imageSheet, frame.index, std::forward<Args>(args)...);
        tint(*image, description);
        return image;
    }
    /// The given size, or else the frame's untrimmed one, without making the image.
    std::optional<Size> getImageSize(const ImageDescription& description);
    /// Covers the screen. A file is centred on it too; a frame is left for the caller to place.
    std::unique_ptr<DisplayObject> newBackgroundImage(const ImageDescription& description);

    /// Null, after the loader's console lines, for a description that is missing or damaged.
    const SheetInfo* scaledImageSheet(std::string_view moduleName);
    /// A file's sheet is shared for as long as anything uses it, whatever description later requests pass.
    LoadedSheet newImageSheet(const SheetRef& imageSheet, const SheetInfoRef& sheetInfo);

    /// Null for a frame that the sheet lacks. A trimmed frame gives a TrimmedImage, unless `keepTrimmedSize`.
    std::unique_ptr<engine::Image> imageFromImageSheet(const SheetRef& imageSheet,
                                                       const SheetInfoRef& sheetInfo,
                                                       std::string_view frameName,
                                                       bool keepTrimmedSize = false);
    std::unique_ptr<engine::Image> imageFromImageSheet(const SheetRef& imageSheet,
                                                       const SheetInfoRef& sheetInfo, int frameIndex,
                                                       bool keepTrimmedSize = false);
    /// The frame's untrimmed size. A missing frame is an error.
    Size imageFromImageSheetSize(const SheetInfoRef& sheetInfo, std::string_view frameName);

    std::unique_ptr<engine::Image> bgImageFromImageSheet(const SheetRef& imageSheet,
                                                         const SheetInfoRef& sheetInfo,
                                                         std::string_view frameName);
    std::unique_ptr<engine::Image> bgImageFromImageName(std::string_view imageFile);

    std::unique_ptr<engine::Sprite> newSprite(const std::shared_ptr<const engine::ImageSheet>& imageSheet,
                                              std::vector<engine::SpriteSequence> sequences) const;

private:
    struct Frame {
        LoadedSheet sheet;
        int index;
    };

    /// The description's sheet and its frame there. A frame that the sheet lacks is an error that names it.
    Frame frameOf(const ImageDescription& description);
    /// frameOf() of a frame that an image of its packed size shows as it is.
    Frame packedFrameOf(const ImageDescription& description);
    static void tint(engine::Image& image, const ImageDescription& description);
    const SheetInfo* find(const SheetInfoRef& sheetInfo);
    const SheetInfo& describe(const SheetInfoRef& sheetInfo, std::string_view function);
    std::shared_ptr<const engine::ImageSheet> sheetOf(const std::string& file, const SheetInfo& info);
    std::unique_ptr<engine::Image> imageOfFile(std::string_view file, Size size) const;

    Display& display_;
    ZQRequire& loader_;
    Size backgroundSize_;
    std::map<std::string, std::weak_ptr<const engine::ImageSheet>> sheets_;
};

/// The one scale at which an image just fits inside an area, and that at which it just covers it.
double fitProportion(Size area, Size image);
double fillProportion(Size area, Size image);

/// Removes the sprite when it reaches the phase. `callback` hears every event of the sprite until then.
void addSelfRemoveToSprite(engine::Sprite& sprite, engine::SpritePhase phase = engine::SpritePhase::loop,
                           std::function<void(const engine::SpriteEvent&)> callback = {});

} // namespace zq

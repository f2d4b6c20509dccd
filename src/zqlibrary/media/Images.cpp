/*
 * Resolves descriptions of frames and files into engine images, and fails with an error that names
 * what was asked for. A described frame goes through frameOf(), which loads the sheet and checks
 * the frame number, and then either to imageFromImageSheet(), which chooses between a plain and a
 * trimmed image, or to the caller's own kind of image. Sheet descriptions come from the loader by
 * way of the searcher that the constructor registers, while the sheets cut by them are shared
 * through weak references in sheets_. Frame numbers count from 1, and 0 stands for a name that was
 * not found.
 */
#include "zqlibrary/media/Images.h"

#include "engine/display/Display.h"
#include "engine/runtime/Runtime.h"
#include "zqlibrary/core/Diagnostics.h"
#include "zqlibrary/core/ZQRequire.h"
#include "zqlibrary/core/ZQScreenDimensions.h"
#include "zqlibrary/media/TrimmedImage.h"

#include <algorithm>

namespace zq {

using engine::Image;

namespace {

// A file that cannot be read gives null without a warning here; one that is read but does not
// parse warns as well. The dots become slashes before the extension is added, or the dot of
// ".json" would be replaced too.
std::shared_ptr<SheetInfo> readSheetInfo(const Runtime& runtime, std::string_view moduleName) {
    std::string file(moduleName);
    std::ranges::replace(file, '.', '/');
    file += ".json";
    const auto text = runtime.files.read(file, Directory::resource);
    if (!text)
        return nullptr;
    if (auto info = SheetInfo::parse(*text))
        return std::make_shared<SheetInfo>(std::move(*info));
    warn(runtime, "ZQUtil", "scaledImageSheet", file + " is not a sheet description");
    return nullptr;
}

// Being noreturn, it lets callers use a pointer or index straight after the check that calls it.
// An empty name is reported as "nil".
[[noreturn]] void failToFind(std::string_view module, std::string_view function, std::string_view name) {
    fail(module, function, "cant find image " + std::string(name.empty() ? "nil" : name));
}

void requireInput(bool isGiven) {
    if (!isGiven)
        fail("ZQUtil", "imageFromImageSheet", "missing input ");
}

} // namespace

Images::Images(Display& display, ZQRequire& loader, Size backgroundSize)
    : display_(display), loader_(loader), backgroundSize_(backgroundSize) {
    // The searcher holds the runtime and not this object, so it does not depend on how long the
    // Images lives, but the runtime must last as long as the loader may call it.
    loader.addSearcher<SheetInfo>(
        [&runtime = display.runtime()](std::string_view path) { return readSheetInfo(runtime, path); });
}

std::unique_ptr<DisplayObject> Images::newImage(const ImageDescription& description) {
    return description.builder ? description.builder() : newPlainImage(description);
}

std::unique_ptr<Image> Images::newPlainImage(const ImageDescription& description) {
    std::unique_ptr<Image> image;
    if (description.isFrame()) {
        // frameOf() has already refused a missing frame, so the image made here is not null when
        // tint() dereferences it. Passing on the loaded sheet spares a second lookup.
        const auto [sheet, index] = frameOf(description);
        image = imageFromImageSheet(sheet.imageSheet, sheet.sheetInfo, index, description.keepTrimmedSize);
    } else if (description.isFile()) {
        image = imageOfFile(description.name, {*description.width, *description.height});
        if (!image)
            failToFind("ZQStyle", "newImage", description.name);
    } else {
        return nullptr;
    }
    tint(*image, description);
    return image;
}

Images::Frame Images::frameOf(const ImageDescription& description) {
    LoadedSheet sheet = newImageSheet(description.imageSheet, description.sheetInfo);
    const auto index = sheet.sheetInfo.getFrameIndex(description.name);
    // A cached sheet keeps the layout it was first cut with, so the description at hand may know
    // more frames than the sheet has. The number is therefore checked against the sheet too.
    if (!index || *index < 1 || *index > sheet.imageSheet->numFrames())
        failToFind("ZQStyle", "newImage", description.name);
    return {std::move(sheet), *index};
}

Images::Frame Images::packedFrameOf(const ImageDescription& description) {
    Frame frame = frameOf(description);
    const engine::SheetFrame& packed = frame.sheet.imageSheet->frame(frame.index);
    // One source dimension is enough to count as trimmed, the same test by which
    // imageFromImageSheet() picks a TrimmedImage.
    if (!description.keepTrimmedSize && (packed.sourceWidth || packed.sourceHeight))
        fail("ZQStyle", "newImage",
             "cant make trimmed image " + description.name +
                 " as its own kind of image without keepTrimmedSize");
    return frame;
}

void Images::tint(Image& image, const ImageDescription& description) {
    image.fillColor = description.color.value_or(engine::kWhite);
}

std::optional<Size> Images::getImageSize(const ImageDescription& description) {
    // A given size wins even for a frame. Width or height alone counts for nothing and falls
    // through to the frame's size, which is read from the description without loading the picture.
    if (description.width && description.height)
        return Size{*description.width, *description.height};
    if (description.sheetInfo && !description.name.empty())
        return imageFromImageSheetSize(description.sheetInfo, description.name);
    return std::nullopt;
}

std::unique_ptr<DisplayObject> Images::newBackgroundImage(const ImageDescription& description) {
    if (description.builder)
        return description.builder();
    if (description.isFrame())
        return bgImageFromImageSheet(description.imageSheet, description.sheetInfo, description.name);
    // A file needs no more than its name here, because its size follows from the screen and
    // backgroundSize_; isFile(), which asks for both dimensions, would turn it away.
    return description.name.empty() ? nullptr : bgImageFromImageName(description.name);
}

const SheetInfo* Images::scaledImageSheet(std::string_view moduleName) {
    return loader_.require<SheetInfo>(moduleName);
}

LoadedSheet Images::newImageSheet(const SheetRef& imageSheet, const SheetInfoRef& sheetInfo) {
    // The description comes first because sheetOf() cuts the picture by its layout. A sheet that
    // is already loaded takes precedence over a path.
    const SheetInfo* info = find(sheetInfo);
    if (!info)
        fail("ZQUtil", "newImageSheet", "sheetInfo could not be created");
    auto sheet = imageSheet.loaded ? imageSheet.loaded : sheetOf(imageSheet.file, *info);
    if (!sheet)
        fail("ZQUtil", "newImageSheet", "imageSheet could not be created");
    return {std::move(sheet), *info};
}

std::unique_ptr<Image> Images::imageFromImageSheet(const SheetRef& imageSheet, const SheetInfoRef& sheetInfo,
                                                   std::string_view frameName, bool keepTrimmedSize) {
    requireInput(imageSheet && sheetInfo && !frameName.empty());
    const SheetInfo& info = describe(sheetInfo, "getSheetInfoAndIndex");
    // An unknown name becomes 0, which the overload by index answers with null instead of an
    // error. The description goes along as loaded, so its module is not looked up twice.
    return imageFromImageSheet(imageSheet, info, info.getFrameIndex(frameName).value_or(0), keepTrimmedSize);
}

std::unique_ptr<Image> Images::imageFromImageSheet(const SheetRef& imageSheet, const SheetInfoRef& sheetInfo,
                                                   int frameIndex, bool keepTrimmedSize) {
    requireInput(imageSheet && sheetInfo);
    auto sheet = newImageSheet(imageSheet, describe(sheetInfo, "getSheetInfoAndIndex")).imageSheet;
    if (frameIndex < 1 || frameIndex > sheet->numFrames())
        return nullptr;
    // This refers into the sheet, so it is read before the sheet's pointer is moved into the
    // image.
    const engine::SheetFrame& frame = sheet->frame(frameIndex);
    if (!keepTrimmedSize && (frame.sourceWidth || frame.sourceHeight))
        return std::make_unique<TrimmedImage>(display_, std::move(sheet), frameIndex);
    return std::make_unique<Image>(display_, std::move(sheet), frameIndex);
}

Size Images::imageFromImageSheetSize(const SheetInfoRef& sheetInfo, std::string_view frameName) {
    const SheetInfo& info = describe(sheetInfo, "imageFromImageSheetSize");
    const auto index = info.getFrameIndex(frameName);
    if (!index)
        failToFind("ZQUtil", "imageFromImageSheetSize", frameName);
    // Positions count from 1 and the vector from 0, so position 3 is element 2.
    return info.sheet.frames.at(*index - 1).sourceSize();
}

std::unique_ptr<Image> Images::bgImageFromImageSheet(const SheetRef& imageSheet,
                                                     const SheetInfoRef& sheetInfo,
                                                     std::string_view frameName) {
    auto image = imageFromImageSheet(imageSheet, sheetInfo, frameName);
    if (!image)
        failToFind("ZQUtil", "bgImageFromImageSheet", frameName);
    // On a screen of 320 by 480 an image of 160 by 160 gets max(2, 3) = 3 and becomes 480 by 480,
    // wider than the screen but without gaps.
    image->setScale(fillProportion(ZQScreenDimensions(display_).size(), {image->width(), image->height()}));
    return image;
}

std::unique_ptr<Image> Images::bgImageFromImageName(std::string_view imageFile) {
    const ZQScreenDimensions screen(display_);
    // Here the proportion goes into the size the image is made with, not into its scale. With a
    // background size of 400 by 600 and a screen of 800 by 900 it is max(2, 1.5) = 2, which gives
    // 800 by 1200; centring then hides 150 above and 150 below.
    const double scale = fillProportion(screen.size(), backgroundSize_);
    auto image = imageOfFile(imageFile, {backgroundSize_.width * scale, backgroundSize_.height * scale});
    if (!image)
        failToFind("ZQUtil", "bgImageFromImageName", imageFile);
    image->setPosition(screen.center());
    return image;
}

std::unique_ptr<engine::Sprite> Images::newSprite(const std::shared_ptr<const engine::ImageSheet>& imageSheet,
                                                  std::vector<engine::SpriteSequence> sequences) const {
    return std::make_unique<engine::Sprite>(display_, imageSheet, std::move(sequences));
}

const SheetInfo* Images::find(const SheetInfoRef& sheetInfo) {
    // A module path takes precedence over a loaded description. An empty reference gives null,
    // which newImageSheet() and describe() turn into errors.
    return sheetInfo.module.empty() ? sheetInfo.loaded : scaledImageSheet(sheetInfo.module);
}

const SheetInfo& Images::describe(const SheetInfoRef& sheetInfo, std::string_view function) {
    if (const SheetInfo* info = find(sheetInfo))
        return *info;
    throw engine::Error("ZQUtil : " + std::string(function) + " - Incorrect sheetNameOrSheetInfo!");
}

std::shared_ptr<const engine::ImageSheet> Images::sheetOf(const std::string& file, const SheetInfo& info) {
    // The weak reference lets a sheet go with its last user. If the picture is not found, the
    // entry stays expired, so the next request for the file tries again.
    auto& cached = sheets_[file];
    auto sheet = cached.lock();
    if (auto picture = sheet ? nullptr : display_.findPicture(file))
        cached = sheet = std::make_shared<const engine::ImageSheet>(std::move(picture), info.getSheet());
    return sheet;
}

std::unique_ptr<Image> Images::imageOfFile(std::string_view file, Size size) const {
    auto picture = display_.findPicture(file);
    return picture ? std::make_unique<Image>(display_, std::move(picture), size) : nullptr;
}

double fitProportion(Size area, Size image) {
    // For an area of 300 by 200 and an image of 100 by 100 the ratios are 3 and 2: 2 fits, 3
    // fills. Both functions divide by the image's sides, so neither may be zero.
    return std::min(area.width / image.width, area.height / image.height);
}

double fillProportion(Size area, Size image) {
    return std::max(area.width / image.width, area.height / image.height);
}

void addSelfRemoveToSprite(engine::Sprite& sprite, engine::SpritePhase phase,
                           std::function<void(const engine::SpriteEvent&)> callback) {
    sprite.addEventListener(engine::kSpriteEvent, sprite,
                            [phase, callback = std::move(callback)](const engine::SpriteEvent& event) {
                                // The callback runs before the removal, so it also hears the event
                                // that ends the sprite, while the sprite is still in place.
                                if (callback)
                                    callback(event);
                                if (event.phase == phase)
                                    event.target.removeSelf();
                            });
}

} // namespace zq

/*
 * Checks how picture files, sheet frames and trimmed frames become display objects, using shipped
 * sheet files or a small description made up here. The tests build images through the library's
 * image service, put some of them on the stage, then compare sizes, bounds, or the text of a
 * warning or error. The made-up description can be paired with a real picture because the service
 * takes the two separately.
 */
#include "zqlibrary/media/Images.h"

#include "support/LibraryRig.h"
#include "zqlibrary/core/ZQScreenDimensions.h"
#include "zqlibrary/media/TrimmedImage.h"

#include <gmock/gmock.h>

namespace zq {
namespace {

using testing::ElementsAre;

constexpr std::string_view kFile = "assets/ScreenGame/Spawn-sheet.png";
constexpr std::string_view kModule = "assets.ScreenGame.Spawn-sheet";

class ImagesTest : public testing::Test, public support::LibraryRig {
protected:
    Images& images = library().images;
    /// One frame of 40 by 20, trimmed out of a picture of 100 by 50.
    const SheetInfo trimmed{{{{0, 0, 40, 20, 10, 5, 100, 50}}}, {{"cut", 1}}};

    static Size sizeOf(const DisplayObject& object) { return {object.width(), object.height()}; }
};

TEST_F(ImagesTest, EveryShippedDescriptionLoads) {
    const auto root = runtime().files.root(Directory::resource);
    int count = 0;
    for (const auto& file : std::filesystem::recursive_directory_iterator(root / "assets")) {
        if (!file.path().string().ends_with(".json"))
            continue;
        std::string module = file.path().lexically_relative(root).replace_extension().string();
        std::ranges::replace(module, '/', '.');
        EXPECT_TRUE(images.scaledImageSheet(module)) << module;
        ++count;
    }
    // Without this, a walk that found no description would pass unnoticed.
    EXPECT_GT(count, 0);
}

TEST(SheetInfo, ADamagedDescriptionIsRefusedWhole) {
    const auto parse = [](const std::string& frame, const std::string& index) {
        return SheetInfo::parse(R"({"sheet": {"frames": [)" + frame + R"(]}, "frameIndex": {"a": )" + index +
                                "}}");
    };
    const std::string frame = R"({"x": 1, "y": 2, "width": 3, "height": 4, "sourceX": 5, "sourceWidth": 9})";
    ASSERT_TRUE(parse(frame, "1"));
    // The frame has no sourceHeight, so the source height falls back to the packed height, 4.
    EXPECT_EQ(parse(frame, "1")->sheet.frames[0].sourceSize(), (Size{9, 4}));
    EXPECT_EQ(parse(frame, "1")->sheet.frames[0].sourceX, 5);
    // Indexes count from 1, so with a single frame both 0 and 2 are out of range; a quoted number
    // and a missing value are refused too.
    for (const char* index : {"0", "2", "\"1\"", ""})
        EXPECT_FALSE(parse(frame, index)) << index;
    // One bad frame, its width a string, spoils the sheet although the frame after it is good.
    EXPECT_FALSE(parse(R"({"x": 1, "y": 2, "width": "3", "height": 4},)" + frame, "1"));
    EXPECT_FALSE(SheetInfo::parse("[]"));
}

TEST_F(ImagesTest, ASheetIsSharedOnlyWhileItIsInUse) {
    auto coin = images.imageFromImageSheet(kFile, kModule, "coin_02");
    EXPECT_EQ(coin->sheetFrame(), 3);
    // While coin holds the sheet, asking for the same file returns that sheet, and the description
    // passed here is not applied. Once coin is gone, the next request builds a new sheet with the
    // one frame of trimmed.
    EXPECT_EQ(images.newImageSheet(kFile, trimmed).imageSheet, coin->sheet());
    coin.reset();
    EXPECT_EQ(images.newImageSheet(kFile, trimmed).imageSheet->numFrames(), 1);
}

TEST_F(ImagesTest, ATrimmedImageMeasuresAsItsFullPicture) {
    const auto image = images.newImage({"cut", kFile, trimmed});
    EXPECT_EQ(sizeOf(*image), (Size{100, 50}));
    EXPECT_EQ(images.getImageSize({.name = "cut", .sheetInfo = trimmed}), (Size{100, 50}));
    EXPECT_EQ(sizeOf(*images.newImage(
                  {.name = "cut", .imageSheet = kFile, .sheetInfo = trimmed, .keepTrimmedSize = true})),
              (Size{40, 20}));
    image->rotation = 90;
    EXPECT_NEAR(image->contentWidth(), 50, 1e-9);
    EXPECT_NEAR(image->contentHeight(), 100, 1e-9);

    console.clear();
    // The write reaches the width of the trimmed part and not that of the full picture, which
    // stays 100.
    image->setWidth(80);
    EXPECT_THAT(console, ElementsAre("WARNING: Setting width on a trimmed image."));
    EXPECT_EQ(image->width(), 100);
    EXPECT_EQ(dynamic_cast<TrimmedImage&>(*image).trimWidth(), 80);
}

TEST_F(ImagesTest, ATrimmedImageIsBoundedByItsOwnScaleAndTurnOnly) {
    auto& turned = stage().add<Group>(display());
    turned.setPosition({200, 100});
    turned.setScale(2);
    turned.rotation = 90;
    auto& inTurned = turned.insert(images.newImage({"cut", kFile, trimmed}));
    inTurned.x = 10;
    inTurned.xScale = 1.5;
    // The group places the centre but does not size the box. (10, 0) doubled and turned by 90
    // degrees is (0, 20), so the centre is (200, 120); the size is 100 * 1.5 by 50, without the
    // group's scale or turn.
    EXPECT_EQ(inTurned.contentBounds(), (Bounds{125, 95, 275, 145}));

    // Its box stays on the picture whichever point of it stands at (x, y).
    auto& cornered = stage().insert(images.newImage({"cut", kFile, trimmed}));
    cornered.setPosition({100, 100});
    cornered.rotation = 90;
    cornered.setReferencePoint(ReferencePoint::topLeft);
    // Turned by 90 degrees, 100 by 50 becomes 50 by 100 around (100, 100), and the top left
    // reference point does not shift it.
    EXPECT_EQ(cornered.contentBounds(), (Bounds{75, 50, 125, 150}));
}

TEST_F(ImagesTest, ADescriptionIsAFrameAFileABuilderOrNothing) {
    constexpr Color kRed{255, 0, 0};
    const auto file = images.newPlainImage({.name = "Icon.png", .width = 30, .height = 20, .color = kRed});
    EXPECT_EQ(sizeOf(*file), (Size{30, 20}));
    EXPECT_EQ(file->fillColor, kRed);

    const auto ownKind = images.newImage<engine::Image>(
        {.name = "cut", .imageSheet = kFile, .sheetInfo = trimmed, .color = kRed, .keepTrimmedSize = true});
    EXPECT_EQ(std::pair(sizeOf(*ownKind), ownKind->fillColor), std::pair(Size{40, 20}, kRed))
        << "packed size";

    const auto built = images.newImage({.builder = [&] { return std::make_unique<Group>(display()); }});
    EXPECT_TRUE(dynamic_cast<Group*>(built.get()));

    // A sheet without its description and a width without a height make up neither kind of image,
    // so the result is null and not an error.
    const ImageDescription nothing{.name = "Icon.png", .imageSheet = kFile, .width = 30, .color = kRed};
    EXPECT_FALSE(images.newImage(nothing));
    EXPECT_FALSE(images.getImageSize(nothing));
    EXPECT_FALSE(images.imageFromImageSheet(kFile, kModule, "missing"));
    EXPECT_FALSE(images.imageFromImageSheet(kFile, kModule, 999));
}

TEST_F(ImagesTest, WhatIsMissingIsNamed) {
    // Messages are compared whole, down to a trailing blank, so rewording one in the library has
    // to be matched here. An empty name is reported as nil.
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[&] {
             images.newImage({"gold", kFile, kModule});
         },
         "ERROR : ZQStyle : newImage - cant find image gold"},
        {[&] {
             images.newImage({"", kFile, kModule});
         },
         "ERROR : ZQStyle : newImage - cant find image nil"},
        {[&] {
             images.newImage<engine::Image>({"gold", kFile, kModule});
         },
         "ERROR : ZQStyle : newImage - cant find image gold"},
        {[&] {
             images.newImage<engine::Image>({"cut", kFile, trimmed});
         },
         "ERROR : ZQStyle : newImage - cant make trimmed image cut as its own kind of image without "
         "keepTrimmedSize"},
        {[&] { images.newImage({.name = "x.png", .width = 1, .height = 1}); },
         "ERROR : ZQStyle : newImage - cant find image x.png"},
        {[&] { images.newImageSheet(kFile, "assets.x"); },
         "ERROR : ZQUtil : newImageSheet - sheetInfo could not be created"},
        {[&] { images.newImageSheet("x.png", kModule); },
         "ERROR : ZQUtil : newImageSheet - imageSheet could not be created"},
        {[&] { images.imageFromImageSheet({}, kModule, 1); },
         "ERROR : ZQUtil : imageFromImageSheet - missing input "},
        {[&] { images.imageFromImageSheet(kFile, "assets.x", 1); },
         "ZQUtil : getSheetInfoAndIndex - Incorrect sheetNameOrSheetInfo!"},
    };
    for (const auto& [call, message] : cases)
        EXPECT_THAT(call, testing::ThrowsMessage<engine::Error>(testing::StrEq(message)));
}

TEST_F(ImagesTest, BackgroundsCoverTheScreen) {
    ASSERT_EQ(library().screen.size(), (Size{480, 320}));
    EXPECT_EQ(images.newBackgroundImage({"Icon.png"})->contentBounds(), (Bounds{0, -20, 480, 340}));
    // To cover 480 by 320 the larger ratio counts: 320 / 50 = 6.4 gives 640 by 320, whereas 480 /
    // 100 = 4.8 would leave the height at 240. fitProportion below takes the smaller of its two
    // ratios.
    EXPECT_EQ(images.newBackgroundImage({"cut", kFile, trimmed})->contentBounds().size(), (Size{640, 320}));
    EXPECT_EQ(fitProportion({320, 568}, {512, 384}), 320.0 / 512);
}

TEST_F(ImagesTest, ASpriteOfNumberedFramesCanRemoveItselfAfterOnePass) {
    const auto [sheet, info] = images.newImageSheet(kFile, kModule);
    const std::vector<int> frames = frameIndexesFromImageSheetByFormat(info, "coin_%02d", 5, 0, -2);
    // coin_02 is frame 3, so counting down from 5 by 2 picks coin_05, coin_03 and coin_01 as
    // frames 6, 4 and 2. In the next call the names after coin_05 are not in the sheet and are
    // left out.
    EXPECT_THAT(frames, ElementsAre(6, 4, 2));
    EXPECT_THAT(frameIndexesFromImageSheetByFormat(info, "coin_%02d", 4, 7), ElementsAre(5, 6));

    const Handle<engine::Sprite> sprite = stage().insert(images.newSprite(sheet, {{"spin", frames}}));
    int events = 0;
    addSelfRemoveToSprite(*sprite, engine::SpritePhase::loop, [&](auto&) { ++events; });
    sprite->play();
    // Two steps reach the third frame and one more wraps round, which brings the loop phase and
    // the removal. The handle then turns false, so it can be asked about a sprite that no longer
    // exists.
    step(2);
    EXPECT_TRUE(sprite);
    step();
    EXPECT_FALSE(sprite);
    EXPECT_EQ(events, 4);
}

} // namespace
} // namespace zq

#include "desktop/Pixels.h"
#include "engine/display/Image.h"
#include "engine/display/Shapes.h"
#include "engine/display/Text.h"
#include "support/Rig.h"

namespace {

using namespace engine;
using namespace support;

class Drawing : public testing::Test, public Rig {
protected:
    Rect& cover(Group& parent, Color color) {
        auto& rect = parent.add<Rect>(display(), Bounds{-1000, -1000, 1000, 1000});
        rect.fillColor = color;
        return rect;
    }

    Group& maskedGroup(Group& parent, const std::vector<Uint32>& stripes) {
        writeStripes(dataDirectory() / "mask.png", stripes);
        auto& group = parent.add<Group>(display());
        group.setMask(display().loadMask("mask.png", Directory::documents));
        return group;
    }
};

TEST_F(Drawing, BlendModesMeetTheBackdropByTheirFormulasAtAnyOpacity) {
    cover(stage(), {100, 200, 40});
    Rect& top = cover(stage(), {200, 100, 0});
    const struct {
        BlendMode mode;
        double alpha;
        Color result;
    } cases[] = {
        {BlendMode::normal, 0.5, {150, 150, 20}},  {BlendMode::add, 1, {255, 255, 40}},
        {BlendMode::add, 0.5, {200, 250, 40}},     {BlendMode::multiply, 1, {78, 78, 0}},
        {BlendMode::multiply, 0.5, {89, 139, 20}}, {BlendMode::screen, 1, {222, 222, 40}},
        {BlendMode::screen, 0.5, {161, 211, 40}},
    };
    for (const auto& [mode, alpha, result] : cases) {
        top.blendMode = mode;
        top.alpha = alpha;
        EXPECT_THAT(pixel({50, 50}), LooksLike(result)) << static_cast<int>(mode) << " at " << alpha;
    }
}

TEST_F(Drawing, AGradientRunsInItsDirection) {
    using Direction = Gradient::Direction;
    auto& rect = stage().add<Rect>(display(), Bounds{0, 0, 200, 200});
    const std::pair<Direction, double> cases[] = {
        {Direction::down, 0.75}, {Direction::up, 0.25}, {Direction::right, 0.1}, {Direction::left, 0.9}};
    for (const auto& [direction, share] : cases) {
        rect.gradient = {kRed, kBlue, direction};
        EXPECT_THAT(pixel({20, 150}), LooksLike(Color{255 * (1 - share), 0, 255 * share})) << share;
    }
}

TEST_F(Drawing, AScaledPictureHasNoDarkFringeAndTakesItsTint) {
    writeStripes(dataDirectory() / "edge.png", {0xFFFFFFFF, 0x00000000}, 1);
    cover(stage(), kWhite);
    auto& image = stage().add<Image>(display(), display().loadPicture("edge.png", Directory::documents),
                                     Size{200, 100});
    image.setPosition({100, 50});
    for (const double x : {60, 100, 140})
        EXPECT_THAT(pixel({x, 50}), LooksLike(kWhite)) << x;

    image.fillColor = kRed;
    EXPECT_THAT(pixel({20, 50}), LooksLike(kRed));
    EXPECT_THAT(pixel({100, 50}), LooksLike(Color{255, 128, 128}));
}

TEST_F(Drawing, AMaskLetsThroughByItsBrightnessAndNothingOutsideIt) {
    cover(stage(), kBlue);
    Group& group = maskedGroup(stage(), {0xFFFFFFFF, 0xFF808080, 0xFF000000});
    cover(group, kRed);
    group.setPosition({100, 100});
    EXPECT_THAT(pixel({80, 100}), LooksLike(kRed));
    EXPECT_THAT(pixel({100, 100}), LooksLike(Color{128, 0, 127}));
    EXPECT_THAT(pixel({120, 100}), LooksLike(kBlue));
    EXPECT_THAT(pixel({60, 100}), LooksLike(kBlue));

    // Turned, and mostly off the screen: the white stripe runs from the top-left corner down to the right.
    group.setPosition({200, -200});
    group.maskRotation = -45;
    group.maskScaleX = 14;
    group.maskScaleY = 20;
    EXPECT_THAT(pixel({20, 20}), LooksLike(kRed));
    EXPECT_THAT(pixel({20, 250}), LooksLike(kBlue));
}

TEST_F(Drawing, NestedMasksIntersectAndLeaveWhatFollowsAlone) {
    Group& outer = maskedGroup(stage(), {0xFFFFFFFF, 0xFFFFFFFF, 0xFF000000});
    outer.setPosition({100, 100});
    cover(outer, kBlue);
    cover(maskedGroup(outer, {0xFF000000, 0xFFFFFFFF, 0xFFFFFFFF}), kRed);
    maskedGroup(stage(), {0xFFFFFFFF}).setPosition({80, 100});
    stage().add<Rect>(display(), Bounds{200, 0, 220, 20});

    EXPECT_THAT(pixel({80, 100}), LooksLike(kBlue));
    EXPECT_THAT(pixel({100, 100}), LooksLike(kRed));
    EXPECT_THAT(pixel({120, 100}), LooksLike(kBlack));
    EXPECT_THAT(pixel({210, 10}), LooksLike(kWhite));
}

TEST_F(Drawing, GlyphsLieWhereTheTextSaysAtAnyScale) {
    auto& text = stage().add<Text>(
        display(), TextOptions{.text = "I     É     I", .font = {kSystemFontBold, 30}, .color = kRed});
    text.setPosition({240, 160});
    for (const double scale : {1.0, 3.0}) {
        text.setScale(scale);
        const Bounds box = text.contentBounds();
        const double halfLetter = scale * display().graphics().lineWidth(text.font(), "I") / 2;
        EXPECT_THAT(pixel({box.xMin + halfLetter, 160}), LooksLike(kRed)) << scale;
        EXPECT_THAT(pixel({box.xMax - halfLetter, 160}), LooksLike(kRed)) << scale;
        EXPECT_THAT(pixel({box.xMin + 4 * halfLetter, 160}), LooksLike(kBlack)) << scale;
    }
}

TEST_F(Drawing, FontNamesMapToTheirTypefaces) {
    const auto widthIn = [&](const char* name) {
        return display().graphics().lineWidth({name, 20}, "Hamburgefonstiv");
    };
    EXPECT_EQ(widthIn("Helvetica"), widthIn(kSystemFont));
    EXPECT_EQ(widthIn("HelveticaNeue-Bold"), widthIn(kSystemFontBold));
    EXPECT_GT(widthIn(kSystemFontBold), widthIn(kSystemFont));
    EXPECT_LT(widthIn("CurseCasualRegular"), 0.9 * widthIn(kSystemFont));
}

TEST_F(Drawing, OnlyAWholePictureLoads) {
    for (const char* name : {"picture.png", "picture.jpg"}) {
        writeStripes(dataDirectory() / name, {0xFFFF0000, 0xFF00FF00, 0xFF0000FF});
        EXPECT_TRUE(display().findPicture(name, Directory::documents)) << name;
        const std::string whole = readDocument(name);
        for (const std::string& broken :
             {whole.substr(0, whole.size() - 30), std::string("<html>"), std::string()}) {
            writeDocument(name, broken);
            EXPECT_FALSE(display().findPicture(name, Directory::documents)) << name << broken.size();
        }
    }
}

} // namespace

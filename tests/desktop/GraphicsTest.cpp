/*
 * Draws small scenes and compares single pixels with colours worked out by hand, then feeds the
 * loader and the decoder pictures that are broken or claim too large a size. The scenes are built
 * mostly from cover(), which fills a parent with one colour, and from striped pictures written to
 * the data directory, so the expected colour at a point follows from a few numbers. gifOf(),
 * bmpOf() and webpOf() assemble their files byte by byte, which lets a header claim a large size
 * while the file stays tiny.
 */
#include "desktop/Pixels.h"
#include "desktop/graphics/Pixels.h"
#include "engine/display/Image.h"
#include "engine/display/Shapes.h"
#include "engine/display/Text.h"
#include "support/Rig.h"

namespace {

using namespace engine;
using namespace support;

/// Files of a few dozen bytes, or of a few dozen kilobytes for PNG, that the decoders take for pictures of
/// the given size, all of one colour.
std::string littleEndian(std::initializer_list<std::pair<Uint32, int>> fields) {
    // Each pair holds a value and the number of bytes it fills, lowest byte first: {300, 2} gives
    // 0x2C, 0x01.
    std::string bytes;
    for (const auto& [value, size] : fields)
        for (int i = 0; i < size; ++i)
            bytes += static_cast<char>(value >> 8 * i & 0xFF);
    return bytes;
}

// The size appears twice, for the whole picture and for its only frame. The strings are given
// their lengths, since a zero byte would otherwise end them.
std::string gifOf(int width, int height) {
    // A palette of red and black, then a frame whose data ends at once.
    return "GIF89a" + littleEndian({{width, 2}, {height, 2}, {0x80, 1}, {0, 2}}) +
           std::string("\xFF\0\0\0\0\0", 6) + "," + littleEndian({{0, 4}, {width, 2}, {height, 2}, {0, 1}}) +
           std::string("\x02\x01\x2C\0;", 5);
}

std::string bmpOf(int width, int height) {
    // Run-length encoded, with nothing but the end of the picture.
    const std::string info = littleEndian({{40, 4},
                                           {width, 4},
                                           {height, 4},
                                           {1, 2},
                                           {8, 2},
                                           {1, 4},
                                           {2, 4},
                                           {2835, 4},
                                           {2835, 4},
                                           {2, 4},
                                           {0, 4}});
    const std::string palette("\0\0\xFF\0\0\0\0\0", 8);
    const std::string data("\0\x01", 2);
    // Where the pixel data starts: 14 bytes of file header, 40 of info and 8 of palette make 62,
    // and the 2 bytes of data bring the file to 64.
    const std::size_t offset = 14 + info.size() + palette.size();
    return "BM" + littleEndian({{offset + data.size(), 4}, {0, 4}, {offset, 4}}) + info + palette + data;
}

std::string webpOf(int width, int height) {
    // Lossless, one colour, whose pixels take no bits.
    std::string bytes(
        "RIFF\x1C\0\0\0WEBPVP8L\x0F\0\0\0\x2F\0\0\0\0\x07\x10\xFD\x8F\xFE\x07\x22\xA2\xFF\x01\0", 36);
    // Width and height are stored less 1, in 14 bits each, and the top four bits keep what the
    // template has: 64 by 48 gives 63 | 47 << 14, which is 770111.
    const Uint32 sizes =
        (width - 1) | (height - 1) << 14 | (static_cast<unsigned char>(bytes[24]) & 0xF0) << 24;
    return bytes.substr(0, 21) + littleEndian({{sizes, 4}}) + bytes.substr(25);
}

class Drawing : public testing::Test, public Rig {
protected:
    // Reaches 1000 units each way from the parent's origin, so it still fills the view when the
    // parent is moved by a few hundred.
    Rect& cover(Group& parent, Color color) {
        auto& rect = parent.add<Rect>(display(), Bounds{-1000, -1000, 1000, 1000});
        rect.fillColor = color;
        return rect;
    }

    Group& maskedGroup(Group& parent, const std::vector<Uint32>& stripes) {
        // Each call overwrites the same file, and the nested test uses different masks at once, so
        // a group has to keep the mask that it loaded.
        writeStripes(dataDirectory() / "mask.png", stripes);
        auto& group = parent.add<Group>(display());
        group.setMask(display().loadMask("mask.png", Directory::documents));
        return group;
    }
};

TEST_F(Drawing, BlendModesMeetTheBackdropByTheirFormulasAtAnyOpacity) {
    cover(stage(), {100, 200, 40});
    Rect& top = cover(stage(), {200, 100, 0});
    // In red, multiply gives 100 * 200 / 255 = 78 and screen 255 - 155 * 55 / 255 = 222; at 0.5
    // both end halfway from the backdrop, as (100 + 78) / 2 = 89. Add weights the top colour
    // first, 100 + 200 / 2 = 200, and stops at 255.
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
    // The share is that of blue at (20, 150) in the 200-unit square: 150 / 200 going down, 20 /
    // 200 going right, and the remainder for the opposite directions.
    const std::pair<Direction, double> cases[] = {
        {Direction::down, 0.75}, {Direction::up, 0.25}, {Direction::right, 0.1}, {Direction::left, 0.9}};
    for (const auto& [direction, share] : cases) {
        rect.gradient = {kRed, kBlue, direction};
        EXPECT_THAT(pixel({20, 150}), LooksLike(Color{255 * (1 - share), 0, 255 * share})) << share;
    }
}

TEST_F(Drawing, AScaledPictureHasNoDarkFringeAndTakesItsTint) {
    // The transparent half is black underneath, so blending colours without regard to opacity
    // would darken the seam at x = 100.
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
    // Grey 0x80 lets 128 of 255 through, so red gets 128 and the blue behind keeps 127.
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
    // An empty masked group comes between the nested masks and the rectangle: its mask must not
    // cut off the rectangle at x = 200.
    maskedGroup(stage(), {0xFFFFFFFF}).setPosition({80, 100});
    stage().add<Rect>(display(), Bounds{200, 0, 220, 20});

    // The inner mask is black here, so the outer group's blue shows; at 120 the outer mask is
    // black and hides the inner red as well.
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
        // Four half letters from the left edge fall into the spaces after the first I, where
        // nothing may be drawn.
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
            // The same name loaded a moment ago, so a result remembered from then would fail here.
            EXPECT_FALSE(display().findPicture(name, Directory::documents)) << name << broken.size();
        }
    }
}

TEST_F(Drawing, APictureIsDecodedOnlyWhereItsHeaderGivesASizeThatCanBeDrawn) {
    // The decoders read a frame header and make room for its pixels before they find the data missing: each
    // of these files, if decoded, takes as much memory as its size says.
    const auto files = [this](int width, int height) {
        // The decoder fills a picture whose data ends early with grey.
        writeStripes(dataDirectory() / "small.jpg", {0xFFFF0000}, 16);
        std::string jpeg = readDocument("small.jpg");
        const auto frame = jpeg.find("\xFF\xC0");
        // The marker takes 2 bytes, the segment length 2 and the sample precision 1, so height and
        // width follow at offset 5, high byte first: 4097 is 0x10, 0x01.
        jpeg.replace(frame + 5, 4,
                     {static_cast<char>(height >> 8), static_cast<char>(height),
                      static_cast<char>(width >> 8), static_cast<char>(width)});

        const desktop::SdlPtr<SDL_Surface> indexed{
            SDL_CreateRGBSurfaceWithFormat(0, width, height, 8, SDL_PIXELFORMAT_INDEX8)};
        EXPECT_EQ(IMG_SavePNG(indexed.get(), (dataDirectory() / "indexed.png").c_str()), 0);
        return std::map<std::string, std::string>{{"GIF", gifOf(width, height)},
                                                  {"BMP", bmpOf(width, height)},
                                                  {"WebP", webpOf(width, height)},
                                                  {"JPEG", jpeg},
                                                  {"PNG", readDocument("indexed.png")}};
    };
    for (const auto& [format, bytes] : files(64, 48)) {
        const auto decoded = desktop::decodePicture(bytes);
        ASSERT_TRUE(decoded) << format;
        EXPECT_EQ(decoded->w * 1000 + decoded->h, 64'048) << format;
    }
    // One column more than a square of 4096 is already refused in each of these formats.
    for (const auto& [format, bytes] : files(4097, 4096))
        EXPECT_FALSE(desktop::decodePicture(bytes)) << format;
    // Nor is a header cut off before its size ends.
    EXPECT_FALSE(
        desktop::decodePicture(std::string("RIFF\x16\0\0\0WEBPVP8X\x0a\0\0\0\0\0\0\0\x0f\0\0\x0f\0\0", 30)));
    // Nor is a format whose size may come from anywhere in its text.
    EXPECT_FALSE(
        desktop::decodePicture(R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="48"/>)"));
}

} // namespace

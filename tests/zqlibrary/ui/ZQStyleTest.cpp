/*
 * Checks the factory that turns style sheets into display objects, from texts and buttons to
 * lists, level bars and parallax layers. The fixture registers one sheet under the default path
 * before it fetches the factory, so the tests can name styles by short ids such as 1 or "title".
 * Objects are either measured straight from their factory call or handed to the stage with show(),
 * where pixels, touches and the clock can act on them. Calls such as step(), wait() and drag()
 * move time on, so positions halfway through a movement can be compared with known numbers. The
 * last test lays many widgets out on one page, samples pixels where layers meet and saves the
 * page.
 */
#include "zqlibrary/ui/style/ZQStyle.h"

#include "engine/controls/ScrollView.h"
#include "support/Block.h"
#include "support/Gallery.h"
#include "support/LibraryRig.h"
#include "zqlibrary/ZQLibraryConfig.h"
#include "zqlibrary/media/Images.h"
#include "zqlibrary/media/ZQAudio.h"
#include "zqlibrary/ui/widgets/Holder.h"
#include "zqlibrary/ui/widgets/LevelBar.h"
#include "zqlibrary/ui/widgets/PageMarker.h"
#include "zqlibrary/ui/widgets/TiledImage.h"
#include "zqlibrary/worlds/ZQParallax.h"

#include <gmock/gmock.h>

namespace zq {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Field;
using testing::StrEq;
using testing::ThrowsMessage;

constexpr const char* kSheet = "assets/ScreenSettings/Settings-sheet.png";
constexpr const char* kSheetInfo = "assets.ScreenSettings.Settings-sheet";
constexpr const char* kMask = "assets/General/mask_settings.png"; // 412 by 228
constexpr Color kRed{255, 0, 0};
constexpr Color kBlue{0, 0, 255};

// An unknown name passes through here without complaint. It comes to light when the factory looks
// for the frame, which is what the missing-image cases with frame("x") rely on.
ImageDescription frame(std::string name) {
    return {.name = std::move(name), .imageSheet = kSheet, .sheetInfo = kSheetInfo};
}

ImageDescription disc(double size, Color tint = engine::kWhite) {
    return {.name = "zqlibrary/ZQAssets/ZQClose_button.png", .width = size, .height = size, .color = tint};
}

ButtonStyle buttonStyle(std::string defaultImage, std::string overImage) {
    return {kSheet, kSheetInfo, std::move(defaultImage), std::move(overImage)};
}

// Compares edge by edge with a tolerance of 1e-6, because positions that come out of scaling and
// centring need not be exact doubles. Each edge is a Field matcher, so a failure tells which of
// the four is off.
auto Near(Bounds expected) {
    const auto edge = [](double Bounds::*field, double value) {
        return Field(field, testing::DoubleNear(value, 1e-6));
    };
    return AllOf(edge(&Bounds::xMin, expected.xMin), edge(&Bounds::yMin, expected.yMin),
                 edge(&Bounds::xMax, expected.xMax), edge(&Bounds::yMax, expected.yMax));
}

class ZQStyleTest : public testing::Test, public support::LibraryRig {
protected:
    ZQStyle& start() {
        config().audio->sounds = {{"fill", {.file = "assets/Sounds/snd_button_play.mp3", .loops = -1}},
                                  {"fanfare", {.file = "assets/Sounds/snd_shop_button_buy.mp3"}}};
        library().loader.provideValue<StyleSheet>(std::string(kDefaultStyleSheetPath), sheet());
        return library().style;
    }

    ImageDescription block(double width, double height, Color color = kRed) {
        return support::block(display(), {width, height}, color);
    }

    StyleSheet sheet() {
        ButtonStyle wide = buttonStyle("bt_style02_notpressed", "bt_style02_pressed");
        wide.font = "CurseCasualRegular";
        wide.fontSize = 24;
        wide.labelColor = {engine::kWhite, kRed};
        // The rails stop 12 short at both ends, which is the size of the corner disc below, so
        // sides and corners meet without overlapping. The rail disc is 8 wide and is repeated
        // along the side instead of being stretched.
        const BorderPiece rail{.image = disc(8),
                               .insetTop = 12,
                               .insetRight = 12,
                               .insetBottom = 12,
                               .insetLeft = 12,
                               .tiled = true};
        const BorderPiece corner{.image = disc(12, {255, 200, 0})};
        // Entries refer to each other by id: the title takes its shadow from "shade", shifted by 2
        // and 2, and box 1 takes border 1. The pieces of a border are positional, the four sides
        // before the four corners. In the header a tile 39 wide plus an offset of 1 advances by
        // 40, so 12 tiles make up 480. Many tests below depend on these numbers, so a change here
        // moves their expectations too.
        return {
            .text = {{1, {.size = 14, .color = engine::kWhite}},
                     {"shade", {.font = "CurseCasualRegular", .size = 30, .color = Color{0, 0, 0, 160}}},
                     {"title", {"CurseCasualRegular", 30, Color{255, 240, 0}, "shade", {2, 2}}}},
            .gradient = {{1, {.initialColor = {0, 217, 254}, .finalColor = {0, 1, 120}}}},
            .background = {{1, {.color = kBlue, .width = 40}}},
            .border = {{1, {rail, rail, rail, rail, corner, corner, corner, corner}}},
            .buttons = {{1, wide},
                        {"on", buttonStyle("bt_checkbox_pressed", "bt_checkbox_pressed")},
                        {"off", buttonStyle("bt_checkbox_notpressed", "bt_checkbox_pressed")},
                        {"plain",
                         {.width = 90, .height = 30, .defaultColor = Color{200, 220, 255}, .emboss = true}}},
            .header = {{1,
                        {.image = block(39, 24, {0, 60, 120}),
                         .text = 1,
                         .tiled = true,
                         .tiling = {1},
                         .width = 480}}},
            .scrollView = {{1, {.maskFile = kMask, .bgColor = kBlue}}},
            .box = {{1, {.color = Color{0, 40, 90}, .border = 1, .inset = {4, 4, 4, 4}}}},
            .holder = {{1,
                        {.image = frame("bt_style02_pressed"),
                         .text = 1,
                         .referencePoint = ReferencePoint::centerRight,
                         .xOffset = 55}}},
            .levelBar = {{1,
                          {.text = 1,
                           .background = block(416, 16, engine::kBlack),
                           .fill = block(412, 12),
                           .mask = kMask}}},
            .tableView = {{1,
                           {.orientation = ListOrientation::vertical,
                            .yOffset = 5,
                            .topBorder = 70,
                            .bottomBorder = 300}}},
            .pageMarker = {{1, {.defaultImage = disc(8), .overImage = disc(12, kRed)}}},
            .cell = {{1, {.styles = {{"titleStyle", "title"}}}}},
            .parallax = {{1, {.velocity = 3}}},
        };
    }

    // Ownership passes to the stage. The reference stays usable until the object is removed from
    // it, for instance with removeSelf().
    template <class T>
    T& show(std::unique_ptr<T> object) {
        return stage().insert(std::move(object));
    }

    // Initialised through start(), which runs once the base classes are built. That order matters,
    // since start() already uses config(), library() and display().
    ZQStyle& style = start();
};

TEST_F(ZQStyleTest, FindsAStyleByIdInlineOrBuiltAndInAnySheet) {
    // The unnamed text lives until the end of the return statement, so its font size is copied out
    // before the text is destroyed.
    const auto sizeOf = [&](StyleRef<TextStyle> ref, StyleSheetRef from = {}) {
        return style.newText({.style = std::move(ref), .styleSheet = std::move(from)})->main().font().size;
    };
    const StyleSheet other{.text = {{1, {.size = 50, .color = kRed}}}};
    library().loader.provideValue<StyleSheet>("Screens.Sheet", {.text = {{1, {.size = 60, .color = kRed}}}});
    // Each call of the builder raises this by one, so the sizes 21 and 22 below show that a built
    // style is made afresh for each text and not remembered.
    double built = 20;
    const StyleRef<TextStyle> builder = [&] { return TextStyle{.size = ++built, .color = kRed}; };

    EXPECT_EQ(sizeOf(1), 14);
    EXPECT_EQ(sizeOf("title"), 30);
    EXPECT_EQ(sizeOf(TextStyle{.size = 40, .color = kRed}), 40);
    EXPECT_EQ(sizeOf(builder), 21);
    EXPECT_EQ(sizeOf(builder), 22);
    EXPECT_EQ(sizeOf(1, other), 50);
    EXPECT_EQ(sizeOf(1, "Screens.Sheet"), 60);
    EXPECT_EQ(style.getCellStyle(1).styles.at("titleStyle"), StyleId("title"));
    EXPECT_EQ(style.newParallax()->velocity, 3);

    // A failed change of the default sheet has to leave the former one in force: id 1 still gives
    // 14 afterwards, and turns to 60 once a sheet that can be loaded is set.
    EXPECT_THROW(style.configureDefaultStyleSheet("Screens.Nothing"), engine::Error);
    EXPECT_EQ(sizeOf(1), 14);
    style.configureDefaultStyleSheet("Screens.Sheet");
    EXPECT_EQ(sizeOf(1), 60);
}

TEST_F(ZQStyleTest, SaysWhatIsMissing) {
    // These two differ on purpose. In bare the box table is absent, which is reported as a missing
    // field. In noBoxes it is present but empty, so the search goes one step further and fails on
    // the style ID.
    const StyleSheet bare;
    const StyleSheet noBoxes{.box = {}};
    library().loader.provideValue<StyleSheet>("Bare", bare);
    const std::string noFrame = "\nERROR : ZQStyle : newImage - cant find image x";
    // Pairs a call with the text that follows the common prefix. An inline style does not spare
    // the sheet from being checked: newBox with a BoxStyle of its own still fails on bare. Where
    // an image is at fault, the message of the widget comes first and that of newImage follows on
    // a new line.
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[&] { style.newText({.styleSheet = "Lost"}); },
         R"(getStyleSheet - module path "Lost" returned nil instead of a table)"},
        {[&] { style.newText({.styleSheet = "Bare"}); },
         R"(getStyleSheet - style sheet loaded from module "Bare" has no field "text")"},
        {[&] { style.newBox({.style = BoxStyle{}, .styleSheet = bare}); },
         R"(getStyleSheet - style sheet table has no field "box")"},
        {[&] { style.newBorder({.style = {}}); }, "newBorder - Trying to apply a style with ID nil"},
        {[&] { style.newBox({.styleSheet = noBoxes}); },
         "newBox - Style ID 1 gave rise to non-table style nil"},
        {[&] { style.newText({.style = TextStyle{}}); }, "newText - a text style needs a color"},
        {[&] { style.newUpdatableText({.shadowStyle = TextStyle{}}); },
         "newUpdatableText (shadow) - a text style needs a color"},
        {[&] { style.newButton({.style = 7}); },
         "getButtonParamsForStyle - Style ID 7 gave rise to non-table style nil"},
        {[&] { style.newAlignedText({.style = "x"}); },
         R"(newAlignedText - Style ID "x" gave rise to non-table style nil)"},
        {[&] { style.newHeader({.style = HeaderStyle{frame("x")}}); },
         "newHeader - Cant find header background image" + noFrame},
        {[&] { style.newHolder({.style = HolderStyle{frame("x")}}); },
         "newHolder - Cant find holder background" + noFrame},
        {[&] {
             // The text id and the background disc are valid here, so the fill is the first thing
             // that can fail.
             style.newLevelBar({.style = LevelBarStyle{1, disc(4), frame("x")}});
         },
         "newLevelBar - Cant find level bar fill" + noFrame},
        {[&] { style.newBorder({.style = BorderStyle{BorderPiece{frame("x")}}}); },
         "newBorder - cant find border image" + noFrame},
        {[&] {
             // This replaces the default sheet for the rest of the test, so the case has to stay
             // last. The cases above look up their ids in the sheet of the fixture.
             style.configureDefaultStyleSheet(bare);
             style.newGradient({});
         },
         R"(getStyleSheet - default style sheet table has the value nil in the field "gradient", expected a table instead)"},
    };
    for (const auto& [call, message] : cases)
        EXPECT_THAT(call, ThrowsMessage<engine::Error>(StrEq("ERROR : ZQStyle : " + message)));
}

// The text is changed after it was made, so the checks cover the shadow's later updates as well as
// its creation. A shadow style whose id is unknown costs the text its shadow and prints a warning,
// whereas a shadow style without a color throws, as SaysWhatIsMissing shows.
TEST_F(ZQStyleTest, AShadowFollowsItsTextAndAMissingOneOnlyWarns) {
    auto& text = show(style.newMultilineText(
        {.style = "title", .label = "A", .x = 100, .y = 50, .referencePoint = ReferencePoint::topLeft}));
    text.setText("A longer one");
    EXPECT_THAT(texts(), ElementsAre("A longer one", "A longer one"));
    // The expected box is built from the text's own size, so the check fixes the top left corner
    // at 100, 50 without depending on font metrics. The shadow starts at 100 + 2 = 102.
    EXPECT_THAT(text.main().contentBounds(),
                Near(Bounds::fromCorner({100, 50}, text.main().contentBounds().size())));
    EXPECT_NEAR(text.shadow()->contentBounds().xMin, 102, 1e-6);
    EXPECT_EQ(text.shadow()->fillColor.a, 160);
    EXPECT_EQ(style.newAlignedText({.style = "title"})->shadow(), nullptr);

    EXPECT_EQ(style.newText({.style = "title", .shadowStyle = "x"})->shadow(), nullptr);
    EXPECT_TRUE(
        printed(R"(WARNING : ZQStyle : newText (shadow) - Style Id "x" gave rise to non-table style nil)"));
}

TEST_F(ZQStyleTest, ANewTextKeepsItsAnchorOnlyWithAShadow) {
    for (const bool withShadow : {false, true}) {
        auto& text = show(style.newText({.style = withShadow ? StyleRef<TextStyle>("title") : 1,
                                         .label = "A",
                                         .x = 200,
                                         .referencePoint = ReferencePoint::centerRight}));
        // Taken before the label changes. Without a shadow the longer text spreads around this
        // centre and passes x 200 on the right; with one, its right edge is put back to 200.
        const double center = text.contentBounds().center().x;
        text.setText("A longer one");
        if (withShadow) {
            EXPECT_NEAR(text.contentBounds().xMax, 200, 1e-6);
        } else {
            EXPECT_NEAR(text.contentBounds().center().x, center, 1e-6);
            EXPECT_GT(text.contentBounds().xMax, 220) << "a plain text grows both ways";
        }
    }
}

// The step is 100 * 30 / 100 = 30. The first step is taken inside setValue, the others after 30,
// 60 and 90 ms, and the last is cut from 120 to 100. The end callback therefore comes at 90 ms,
// not at 100.
TEST_F(ZQStyleTest, ACountingTextStepsEvenlyAndKeepsItsAnchor) {
    auto& text = show(style.newUpdatableText(
        {.stringFormat = "%d%%", .x = 200, .referencePoint = ReferencePoint::centerRight}));
    std::vector<std::string> shown;
    std::optional<Millis> doneAt;
    text.setValue(100, 100ms, 30ms, [&] { doneAt = runtime().now(); });
    for (int i = 0; i < 10; ++i, step()) {
        if (shown.empty() || shown.back() != text.text())
            shown.push_back(text.text());
    }
    EXPECT_THAT(shown, ElementsAre("30%", "60%", "90%", "100%"));
    EXPECT_EQ(doneAt, 90ms);
    EXPECT_NEAR(text.contentBounds().xMax, 200, 1e-6);

    // With an interval of 0 the target is shown at once. The formats differ in how they shorten
    // -2.75: "%.1f" rounds it to -2.8, while "%03d" gets the whole part -2 and pads it to three
    // characters, sign included.
    text.stringFormat = "%.1f";
    text.setValue(-2.75, 500ms, 0ms);
    EXPECT_EQ(text.text(), "-2.8");
    text.stringFormat = "%03d";
    EXPECT_EQ(text.getLabel(text.value()), "-02");
}

TEST_F(ZQStyleTest, ACountPausesStopsAndGivesWayToTheNext) {
    auto& text = show(style.newUpdatableText({}));
    // The first step makes the value 10 at once, and the pause holds it there for a second. A
    // count that is replaced must not call its end callback, hence the FAIL.
    text.setValue(100, 1000ms, 100ms, [] { FAIL() << "the count was replaced"; });
    text.pause();
    wait(1s);
    EXPECT_EQ(text.value(), 10);
    text.resume();
    wait(100ms);
    EXPECT_EQ(text.value(), 20);

    // Counts on from the current 20, not from 0: one step is (21 - 20) * 100 / 400 = 0.25. It is
    // taken immediately, so stop() leaves 20.25, and the label shows the whole part.
    text.setValue(21, 400ms, 100ms);
    text.stop();
    wait(2s);
    EXPECT_EQ(text.value(), 20.25);
    EXPECT_EQ(text.text(), "20");
}

// A tile is 30 by 10. A width of 100 needs four tiles, 120 wide together; they are fitted to 100
// unless constrainScale keeps them at 120. Three tiles with an offset of 5 give 3 * 30 + 2 * 5 =
// 100. A width of 50 takes two columns, and with three rows that makes six tiles. With neither
// extent nor count there are no tiles. The result is centred on its origin.
TEST_F(ZQStyleTest, TilesReachTheirExtentAndTheirCount) {
    struct Case {
        TiledImageOptions options;
        std::size_t tiles;
        Size size;
    };
    const auto tile = block(30, 10);
    for (const Case& each : std::vector<Case>{
             {{tile, 100}, 4, {100, 10}},
             {{.image = tile, .width = 100, .constrainScale = true}, 4, {120, 10}},
             {{.image = tile, .tiling = {.tileOffsetX = 5, .horizontalTiles = 3}}, 3, {100, 10}},
             {{.image = tile, .height = 25}, 3, {30, 25}},
             {{.image = tile, .width = 50, .height = 15, .tiling = {.verticalTiles = 3}}, 6, {50, 15}},
             {{tile}, 0, {0, 0}},
         }) {
        const auto tiled = style.newTiledImage(each.options);
        EXPECT_EQ(tiled->images().size(), each.tiles);
        EXPECT_THAT(tiled->contentBounds(), Near(Bounds::around({}, each.size)));
    }

    // An offset of -30 cancels the tile width of 30. A row that advances by 0 could not reach its
    // width, so the call is refused.
    EXPECT_THAT([&] { style.newTiledImage({.image = tile, .width = 50, .tiling = {-30}}); },
                ThrowsMessage<engine::Error>(
                    StrEq("ERROR: Style : addNewHorizontalLine - tileOffsetX + tile width is negative")));
    EXPECT_THAT([&] { style.newTiledImage({.height = 50}); },
                ThrowsMessage<engine::Error>(
                    testing::StartsWith("ERROR : Style : addNewVerticalLine - invalid tile image\n")));

    // Centred on the origin, the 200 by 200 area reaches to 100, 100 on screen. The pixel at 80,
    // 80 lies near its far corner, so the tint has to go beyond the first tiles.
    auto& tinted = show(style.newTiledImage({tile, 200, 200}));
    tinted.setFillColor(kBlue);
    EXPECT_EQ(pixel({80, 80}), kBlue);
}

TEST_F(ZQStyleTest, TiledSpritesAndStateImagesChangeTheirFrames) {
    const LoadedSheet loaded = library().images.newImageSheet(kSheet, kSheetInfo);
    auto& tiled = show(style.newTiledSprite({.sequenceName = "b",
                                             .sequenceData = {{"a", {3}}, {"b", {1, 2}}},
                                             .imageSheet = loaded.imageSheet,
                                             .width = 100}));
    // The last copy is watched, since it shows that playing, pausing and changing the sequence
    // reach beyond the first one. The reference is used again after setSequence, which keeps the
    // sprites and changes their frames.
    const auto& last = static_cast<engine::Sprite&>(*tiled.images().back());
    tiled.play();
    step();
    tiled.pause();
    step();
    EXPECT_EQ(last.sheetFrame(), 2);
    tiled.setSequence("a");
    EXPECT_EQ(last.sheetFrame(), 3);

    const auto image = style.newStateImage(
        {kSheet, kSheetInfo, {{"full", "bt_style02_pressed"}, {"idle", "bt_checkbox_pressed"}}, "idle"});
    EXPECT_EQ(image->sheetFrame(), loaded.sheetInfo.getFrameIndex("bt_checkbox_pressed"));
    image->setImageState("full");
    EXPECT_EQ(image->imageState(), "full");
    EXPECT_EQ(image->sheetFrame(), loaded.sheetInfo.getFrameIndex("bt_style02_pressed"));
}

TEST_F(ZQStyleTest, ABackgroundTakesTheFirstFormThatApplies) {
    // The call asks for 60 by 20, which overrides the width of 5 in the style. An image wins over
    // a color. With constrainScale it keeps its own 10 by 10, tiled it covers the 60 by 20, and
    // one given by name alone spans the screen.
    const auto sizeOf = [&](const BackgroundStyle& background) {
        return style.newBackground({.style = background, .width = 60, .height = 20})->contentBounds().size();
    };
    EXPECT_EQ(sizeOf({.color = kBlue, .width = 5}), (Size{60, 20}));
    EXPECT_EQ(sizeOf({.color = kBlue, .image = disc(10), .constrainScale = true}), (Size{10, 10}));
    EXPECT_GE(sizeOf({.image = {.name = "Icon.png"}}).width, 480);
    EXPECT_EQ(sizeOf({.image = disc(10), .tiled = true}), (Size{60, 20}));
    // No background is a normal result and comes back as nullptr, so callers have to check before
    // they use it.
    EXPECT_EQ(style.newBackground({}), nullptr);

    // Sampled one row inside the top and bottom edges. Green falls from 217 to 1 over 320 rows,
    // about 0.7 a row, which the tolerance of 3 covers.
    show(style.newGradient({}));
    EXPECT_NEAR(pixel({240, 1}).g, 217, 3);
    EXPECT_NEAR(pixel({240, 319}).b, 120, 3);
}

// The box is centred at 150, 100 and measures 300 by 200, so its corner falls on 0, 0 and the
// numbers below can be read as distances from its edges. Children count from 1: the background
// comes first and the border is drawn above it.
TEST_F(ZQStyleTest, BordersAndBoxesLieInsideTheirFrame) {
    const auto piece = block(20, 10);
    const BorderStyle frameStyle{
        .topBorder = {{.image = piece, .insetRight = 20, .insetLeft = 10, .scaled = true}},
        .bottomBorder = {{piece}},
        .rightBorder = {{.image = piece, .insetBottom = 30, .height = 50, .tiled = true}},
        .bottomLeftCorner = {{.image = piece, .insetBottom = 1, .insetLeft = 2}}};
    const auto box =
        style.newBox({.style = BoxStyle{.background = 1, .border = frameStyle, .inset = {10, 0, 30, 20}},
                      .x = 150,
                      .y = 100,
                      .width = 300,
                      .height = 200});
    // The box inset reads left, top, right, bottom: 10 and 0 give the near corner, 300 - 30 = 270
    // and 200 - 20 = 180 the far one.
    EXPECT_THAT(box->child(1).contentBounds(), Near({10, 0, 270, 180}));

    // The pieces start at child 2, and the group measures the full 300 by 200 although the
    // leftmost piece starts at x 2. The scaled top runs from 10 to 300 - 20 = 280. The plain
    // bottom piece keeps its 20 by 10 and is centred. The right side ends at 200 - 30 = 170 and
    // begins 50 higher. The corner is moved in by 2 and up by 1.
    const auto& border = static_cast<Group&>(box->child(2));
    EXPECT_THAT(border.contentBounds(), Near({0, 0, 300, 200}));
    EXPECT_THAT(border.child(2).contentBounds(), Near({10, 0, 280, 10}));
    EXPECT_THAT(border.child(3).contentBounds(), Near({140, 190, 160, 200}));
    EXPECT_THAT(border.child(4).contentBounds(), Near({280, 120, 300, 170}));
    EXPECT_THAT(border.child(5).contentBounds(), Near({2, 189, 22, 199}));
}

TEST_F(ZQStyleTest, AButtonTakesItsFramesAndCaptionFromItsStyle) {
    int releases = 0;
    auto& button = show(style.newButton({.label = "Restore", .onRelease = [&](auto&) { ++releases; }}));
    EXPECT_THAT(button.contentBounds(), Near(Bounds::around({240, 160}, {139, 40})));

    // This point lies 14.5 inside the left edge of the button, away from its middle where the
    // caption is, so a change in color comes from the picture and not from the letters.
    const Color atRest = pixel({185, 160});
    down({240, 160});
    EXPECT_NE(pixel({185, 160}), atRest);
    EXPECT_EQ(button.label().fillColor, kRed);
    up();
    press("bt");
    EXPECT_EQ(releases, 2);
    EXPECT_THROW(style.newButton({.style = buttonStyle("x", "x")}), engine::Error);

    // This style has no pictures, and the caption is placed by its left edge: 240 - 50 = 190.
    const auto flush = style.newButton(
        {.style = ButtonStyle{.xOffset = -50, .labelReferencePoint = ReferencePoint::centerLeft},
         .label = "Left"});
    EXPECT_NEAR(flush->label().contentBounds().xMin, 190, 1e-6);
}

TEST_F(ZQStyleTest, AStateButtonShowsOneStateAndItsHandlersSwitchIt) {
    // Declared before the button, because the handlers capture it by reference and run after the
    // assignment below has filled it in.
    ZQStateButton* box = nullptr;
    const auto next = [&](const engine::ButtonEvent&) { box->goToNextState(); };
    box = &show(style.newStateButton({.states = {{true, {.id = "on", .style = "on", .onRelease = next}},
                                                 {false, {.id = "off", .style = "off", .onRelease = next}},
                                                 {"stuck", {.id = "stuck"}}},
                                      .initialState = false,
                                      .x = 100,
                                      .y = 100}));
    EXPECT_EQ(box->currentStateIndex(), 2);
    // The button of a state that is not current cannot be found by its id, so press() can reach
    // just the one on show.
    EXPECT_EQ(find("on"), nullptr);
    press("off");
    press("stuck");
    EXPECT_EQ(box->currentState(), StateName("stuck"));

    // Positions run from 1 to 3, so 0 and 4 are as unknown as a strange name. Such a selector
    // leaves the current state as it is and yields no button.
    for (const StateSelector& unknown : std::vector<StateSelector>{0, 4, "other"}) {
        box->setState(unknown);
        EXPECT_EQ(box->getButtonForState(unknown), nullptr);
    }
    // Goes from the third state round to the first. With the listeners gone, pressing "on" changes
    // nothing, so one step back wraps to "stuck". Had the press still worked, the same step would
    // have ended at "on".
    box->goToNextState();
    EXPECT_EQ(box->currentState(), StateName(true));
    box->removeTouchListeners();
    press("on");
    box->goToPreviousState();
    EXPECT_EQ(box->currentStateButton(), find("stuck"));

    const auto empty = style.newStateButton({});
    empty->goToNextState();
    empty->goToPreviousState();
    EXPECT_EQ(empty->currentState(), std::nullopt);
}

TEST_F(ZQStyleTest, HoldersHeadersAndMarkersKeepTheirPlaces) {
    const auto holder = style.newHolder({.label = "1"});
    // The label hangs by its right edge, so seven digits grow to the left and the edge stays at
    // 480 + 55 = 535.
    holder->setValue("1000000");
    EXPECT_NEAR(holder->label().contentBounds().xMax, 480 + 55, 1e-6);

    EXPECT_THAT(style.newHeader({.style = 1, .label = "Title", .width = 200})->contentBounds(),
                Near({140, -12, 340, 12}));
    EXPECT_EQ(style.newHeader({.style = HeaderStyle{.image = block(9, 9)}})->label().main().font().size, 14)
        << "a style that names no text style takes the first";

    const auto marker = style.newPageMarker({.pageNumber = 3});
    // Page 3 puts the marker at x 20. Pages 0 and 4 lie outside the range and leave it there.
    for (const int page : {3, 0, 4}) {
        marker->setIndex(page);
        EXPECT_EQ(marker->currentMarker().position(), (Point{20, 0}));
    }
    EXPECT_EQ(marker->contentBounds().center().y, 320);
}

// The fill sits at minX * (1 - percent / 100), so 50 percent gives -200 and 25 percent gives -300.
// The two requests are made back to back, and the second waits for the first: the bar fills up,
// raises its level, jumps back to -400 and then climbs to 25 percent.
TEST_F(ZQStyleTest, ALevelBarServesItsRequestsInTurn) {
    auto& bar = show(style.newLevelBar({.initialPercent = 50, .minX = -400}));
    step(2);
    EXPECT_EQ(bar.fill().x, -200);

    bar.levelUp({.level = 2, .sound = "fanfare", .barSound = "fill"});
    bar.setPercentComplete({.percent = 25, .sound = "fill"});
    wait(300ms);
    // Halfway from -200 to 0, with some room for the length of a frame. The pause of one second
    // that follows must change neither the fill nor the level.
    EXPECT_NEAR(bar.fill().x, -100, 6);
    bar.pause();
    wait(1s);
    EXPECT_TRUE(sees("LEVEL 01"));
    bar.resume();
    wait(350ms);
    EXPECT_TRUE(sees("LEVEL 02"));
    EXPECT_LT(bar.fill().x, -380);
    wait(400ms);
    EXPECT_EQ(bar.fill().x, -300);
    EXPECT_FALSE(bar.isBusy());
    EXPECT_THAT(traced("sound"),
                ElementsAre("snd_button_play.mp3", "snd_shop_button_buy.mp3", "snd_button_play.mp3"));
    // The bar has ended the filling sound itself, so nothing is left to stop.
    EXPECT_EQ(library().audio.stopSound("fill"), 0);

    // Stopping drops the request for 100 percent: the fill stays at -300 and the sound does not go
    // on.
    bar.setPercentComplete({.percent = 100, .sound = "fill"});
    bar.stop();
    wait(2s);
    EXPECT_EQ(bar.fill().x, -300);
    EXPECT_EQ(library().audio.stopSound("fill"), 0);
}

TEST_F(ZQStyleTest, ListsTakeTheirBordersAndMasksFromTheirStyles) {
    const auto item = [&](int, int) { return style.newImage(block(400, 100)); };
    auto& list =
        show(style.newTableView({.y = 120, .numItems = 3, .itemCallback = item, .disableFocus = true}));
    // Items of 100 with 5 on either side are 110 apart, so their centres lie at 120, 230 and 340
    // and the list spans 70 to 390. The drag would lift its end to 190, but it comes back to rest
    // on the bottom border at 300.
    EXPECT_THAT(list.contentBounds(), Near({40, 70, 440, 390}));
    drag({240, 250}, {240, 50}, 200ms);
    wait(1s);
    EXPECT_NEAR(list.contentBounds().yMax, 300, 1e-6);
    list.removeSelf();
    EXPECT_EQ(style.newTableView({.style = TableViewStyle{}}), nullptr);

    show(style.newScrollView({}));
    show(style.newTableView(
        {.style = TableViewStyle{.orientation = ListOrientation::horizontal, .mask = kMask, .maskX = 500},
         .numItems = 1,
         .itemCallback = item}));
    // The mask is 412 by 228. Centred on x 500 it opens at 500 - 206 = 294, so the red item shows
    // at 400 and the blue scroll view behind it at 240. The scroll view's own mask begins at 160 -
    // 114 = 46, which leaves y 20 uncovered.
    EXPECT_EQ(pixel({400, 160}), kRed);
    EXPECT_EQ(pixel({240, 160}), kBlue);
    EXPECT_NE(pixel({240, 20}), kBlue);
}

TEST_F(ZQStyleTest, Gallery) {
    show(style.newGradient({}));
    show(style.newHeader({.style = 1, .label = "A tiled header", .y = 12}));
    show(style.newText({.style = "title", .label = "A text with a shadow", .x = 130, .y = 50}));
    show(style.newHolder({.label = "12 345", .x = 390, .y = 52}));
    show(style.newButton({.label = "Button", .x = 85, .y = 100}));
    show(style.newButton({.style = "plain", .label = "Embossed", .x = 215, .y = 100}));
    for (const int state : {1, 2})
        show(style.newStateButton(
            {{{.button = {.style = "on"}}, {.button = {.style = "off"}}}, state, 250.0 + 50 * state, 100}));
    show(style.newTiledImage({disc(16), 80, 32})).setPosition({425, 100});
    show(style.newBox({.x = 110, .y = 190, .width = 190, .height = 110}));
    show(style.newText({.label = "A box with a tiled border, and a text that wraps and is centred in it",
                        .x = 110,
                        .y = 190,
                        .width = 150,
                        .align = engine::TextAlign::center}));
    show(style.newTableView(
        {.style = TableViewStyle{.orientation = ListOrientation::horizontal, .xOffset = 4},
         .x = 260,
         .y = 190,
         .numItems = 4,
         .itemCallback = [&](int index, int) { return style.newImage(disc(20 + 10 * index)); }}));
    auto& bar = show(style.newLevelBar({.initialLevel = 7, .initialPercent = 60, .minX = -412}));
    bar.setScale(0.8);
    bar.setReference({0, 0});
    bar.setPosition({100, 275});
    show(style.newPageMarker({.pageNumber = 5, .y = 304, .xOffset = 16})).setIndex(2);
    // The tiles are 26 wide in cells of 30. Since a strip does not loop, it ends after five cells,
    // and the pixels checked beyond that end show how far each layer has moved.
    const auto strip = [&](Color color, double factor, double below) {
        std::vector<TileSpec> row(5, {.image = block(26, 10, color)});
        return ParallaxLayerSpec{.grid = {.images = {row}, .width = 30, .height = 12, .loops = false},
                                 .layerYOffset = below,
                                 .velocityFactor = factor};
    };
    auto& parallax = show(style.newParallax(
        ParallaxOptions{.layers = {strip({255, 150, 0}, 1, 0), strip({0, 150, 150}, 0.5, 6)}}));
    parallax.x = 40; // as one, where setPosition() would leave the back layer behind
    parallax.y = 294;
    parallax.move({-30, 0});
    step(2);

    EXPECT_EQ(pixel({200, 273}), kRed);
    EXPECT_EQ(pixel({400, 273}), engine::kBlack);
    // At 60 percent the fill is shifted by 0.4 * 412 = 164.8, or about 132 at this scale. It would
    // stick out to the left of the bar and cover x 10 if the mask did not cut it off.
    EXPECT_NE(pixel({10, 273}), kRed);
    // The front strip moves by 30 and spans 10 to 160, the back one by 15 and spans 25 to 175.
    // Around x 170 just the back layer is left.
    EXPECT_EQ(pixel({170, 309}), (Color{0, 150, 150})) << "the back layer lags half a tile behind";
    EXPECT_NE(pixel({168, 300}), (Color{255, 150, 0}));
    support::saveGalleryPage(*this, "styles");
}

} // namespace
} // namespace zq

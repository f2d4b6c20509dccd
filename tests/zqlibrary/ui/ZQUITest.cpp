/*
 * Drives the widgets and the loading screen on a test rig: a test builds objects through the
 * library, sends touches or lets time pass, then reads pixels, child objects, handler calls or
 * traced scenes. The widget tests share a fixture that registers a bitmap font before it hands out
 * the widget factory, and that gathers handler calls in one list, so the order of the entries is
 * what proves who heard a touch and when. Tests that depend on the device build their own rigs,
 * because the device is fixed at construction. Two tests also save a page for the gallery.
 */
#include "zqlibrary/ui/ZQUI.h"

#include "engine/display/Shapes.h"
#include "support/Gallery.h"
#include "support/LibraryRig.h"
#include "zqlibrary/ZQLibraryConfig.h"
#include "zqlibrary/ui/ZQLoadingScreen.h"
#include "zqlibrary/ui/widgets/ImageToggle.h"

#include <gmock/gmock.h>

namespace zq {
namespace {

using engine::TextAlign;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kCloseButton = "zqlibrary/ZQAssets/ZQClose_button.png";
constexpr const char* kBitmapFont = "assets/ScreenSettings/Settings-sheet";
constexpr Point kOnButton{100, 100};
constexpr Color kRed{255, 0, 0};
constexpr Color kBlue{0, 0, 255};

// Being a rig itself, the fixture lets tests call down, move, up and pixel directly. The rig is a
// base class, so it is complete before the members below start to use it.
class ZQUITest : public testing::Test, public support::LibraryRig {
protected:
    /// The bitmap font is a real sheet under the names of characters: "x" and "é" are 43 by 40.
    ZQUI& start() {
        config().bitmapFonts[kBitmapFont] = {.charSpacing2x = 4, .spaceWidth2x = 20};
        auto font =
            *SheetInfo::parse(*runtime().files.read(std::string(kBitmapFont) + ".json", Directory::resource));
        // The list on the right is built in full before it replaces the index, so both lookups
        // still see the sheet's own frame names. "é" takes more than one byte in UTF-8, which
        // makes a caption split by bytes fail.
        font.frameIndex = {{"x", font.frameIndex["bt_checkbox_pressed"]},
                           {"é", font.frameIndex["bt_checkbox_notpressed"]}};
        // The loader knows the sheet by its path with dots in place of slashes, so this name has
        // to match kBitmapFont.
        library().loader.provideValue<SheetInfo>("assets.ScreenSettings.Settings-sheet", font);
        return library().ui;
    }

    // The square is centred on its own origin and reaches 22 units each way, so setPosition puts
    // its middle at the given point.
    std::unique_ptr<DisplayObject> square(Color color) {
        auto rect = std::make_unique<engine::Rect>(display(), Bounds::around({}, {44, 44}));
        rect->fillColor = color;
        return rect;
    }

    // Overwrites both pictures in the options: red at rest and blue while pressed, so one pixel at
    // kOnButton tells the state. The stage owns the button, and the reference holds while it stays
    // there.
    ImageButton& addButton(ImageButtonOptions options) {
        options.defaultSrc = square(kRed);
        options.overSrc = square(kBlue);
        auto& button = stage().insert(ui.newButton(std::move(options)));
        button.setPosition(kOnButton);
        return button;
    }

    // Initialised by start(), so the font is in place before a test body runs.
    ZQUI& ui = start();
    std::vector<std::string> calls;
};

// Pressing, sliding off and lifting outside gives one "beneath" and no "release". The tap then
// gives "press", which is claimed, and "release", which returns false and so is followed by
// "beneath".
TEST_F(ZQUITest, AButtonReleasesOnlyInsideAndItsHandlersDecideWhatPassesThrough) {
    // The comma drops the result of emplace_back and returns the flag: true claims the touch,
    // false passes it on to the listener on the bus.
    auto& button = addButton({.onPress = [&](auto&) { return calls.emplace_back("press"), true; },
                              .onRelease = [&](auto&) { return calls.emplace_back("release"), false; }});
    runtime().bus.addEventListener(engine::kTouchEvent, *this,
                                   [&](auto&) { return calls.emplace_back("beneath"), true; });
    down(kOnButton);
    EXPECT_EQ(pixel(kOnButton), kBlue);
    move({300, 100});
    EXPECT_EQ(pixel(kOnButton), kRed);
    up();
    tap(kOnButton);
    EXPECT_THAT(calls, ElementsAre("press", "beneath", "press", "release", "beneath"));

    calls.clear();
    down(kOnButton);
    // Switched off in mid-press, the button must let go: the lift and both halves of the next tap
    // go to the bus, which makes three times "beneath", and isPressed() is false again.
    button.isActive = false;
    up();
    tap(kOnButton);
    EXPECT_THAT(calls, ElementsAre("press", "beneath", "beneath", "beneath"));
    EXPECT_FALSE(button.isPressed());
}

TEST_F(ZQUITest, OnEventReplacesTheOtherHandlersAndSelectionSwapsThePictures) {
    std::vector<std::pair<ImageButtonPhase, Point>> events;
    auto& button = addButton(
        {.onRelease = [&](auto&) { return calls.emplace_back("release"), true; },
         .onEvent = [&](auto& event) { return events.emplace_back(event.phase, event.position), true; }});
    // A selected button trades its pictures, so it rests blue and turns red under the finger.
    button.setSelected(true);
    EXPECT_EQ(pixel(kOnButton), kBlue);
    down(kOnButton);
    EXPECT_EQ(pixel(kOnButton), kRed);
    // This lands on the right edge, x = 122, which still counts as inside. Event positions are
    // measured from the button's top-left corner, 78, hence 122 - 78 = 44 at the release.
    move(kOnButton + Point{22, 0});
    up();
    EXPECT_THAT(events, ElementsAre(std::pair(ImageButtonPhase::press, Point{22, 22}),
                                    std::pair(ImageButtonPhase::release, Point{44, 22})));
    // onRelease was given too, but stays silent because onEvent is set.
    EXPECT_THAT(calls, IsEmpty());
    // A button without a default picture is refused.
    EXPECT_THROW(ui.newButton({}), engine::Error);
}

// A tap runs the handlers of the picture that was visible when it began, then shows the next one,
// going back to the first after the last.
TEST_F(ZQUITest, AToggleShowsItsNextPictureOnEachRelease) {
    // Pictures count from 1, so blue shows first. A null entry and an entry beyond the end of an
    // array both mean no handler: blue has just a release handler here and red just a press
    // handler.
    ImageToggleOptions options{.onPressArray = {[&] { calls.emplace_back("press 1"); }},
                               .onReleaseArray = {nullptr, [&] { calls.emplace_back("release 2"); }},
                               .defaultVisible = 2};
    options.buttons.emplace_back(square(kRed));
    options.buttons.emplace_back(square(kBlue));
    stage().add<ImageToggle>(ui, std::move(options)).setPosition(kOnButton);
    for (const Color expected : {kBlue, kRed, kBlue}) {
        EXPECT_EQ(pixel(kOnButton), expected);
        tap(kOnButton);
    }
    EXPECT_THAT(calls, ElementsAre("release 2", "press 1", "release 2"));
    // A toggle needs at least one picture.
    EXPECT_THROW(ImageToggle(ui, {}), engine::Error);
}

TEST_F(ZQUITest, ALabelStaysAlignedInItsBoundsOverItsShadow) {
    const Bounds bounds{100, 50, 300, 80};
    // Swaps a short text for a longer one after creation, so the alignment has to be applied again
    // and not just at the start.
    const auto after = [&](TextAlign align) {
        const auto label = ui.newLabel({.bounds = bounds, .text = "a", .align = align});
        label->setText("Longer");
        return label->contentBounds();
    };
    EXPECT_NEAR(after(TextAlign::left).xMin, 100, 1e-6);
    EXPECT_NEAR(after(TextAlign::right).xMax, 300, 1e-6);
    // The middle of the bounds is (100 + 300) / 2 = 200.
    EXPECT_NEAR(after(TextAlign::center).center().x, 200, 1e-6);

    const auto title = ui.newLabel({.bounds = Bounds{}, .text = "More", .shadow = true, .shadowOffSetY = -1});
    title->setTextColor(kRed);
    // Children count from 1 and later ones lie on top, so the shadow is child 1 and the text
    // itself child 2. A new text colour must leave the half-transparent black of the shadow alone.
    EXPECT_EQ(title->child(1).position(), (Point{0, -1}));
    EXPECT_EQ(static_cast<engine::Text&>(title->child(1)).fillColor, (Color{0, 0, 0, 128}));
    EXPECT_EQ(static_cast<engine::Text&>(title->child(2)).fillColor, kRed);
    // Without bounds the label is still created, but stays empty.
    EXPECT_EQ(ui.newLabel({.text = "unplaced"})->numChildren(), 0);
}

// The limit of 4 leaves out the space that ends each line: "a bb" fits, while "ccc" has to start a
// new one.
TEST_F(ZQUITest, AParagraphBreaksAtItsLimitAndAtLoneLineBreaks) {
    const auto linesOf = [&](std::string_view text) {
        std::vector<std::string> lines;
        const auto paragraph = ui.newParagraph(text, 4, {.size = 10, .lineHeight = 1.5});
        for (DisplayObject* line : paragraph->children()) {
            lines.push_back(static_cast<engine::Text*>(line)->text());
            // The text was pushed just before, so the count includes this line: the first lies at
            // 10 * 1.5 = 15 and the second at 30.
            EXPECT_EQ(line->y, 15.0 * lines.size());
        }
        return lines;
    };
    EXPECT_THAT(linesOf("a bb ccc"), ElementsAre("a bb ", "ccc "));
    // A word over the limit is kept whole. It still breaks the line before it, which here is an
    // empty one.
    EXPECT_THAT(linesOf("longer a"), ElementsAre("", "longer ", "a "));
    // A line break between spaces ends the line. Spaces at the start of a line are dropped, while
    // the double space inside "b  c" is kept and counted.
    EXPECT_THAT(linesOf(" a \n b  c"), ElementsAre("a ", "b  c "));
    EXPECT_EQ(ui.newParagraph("a bb ccc", 4, {})->text(), "a bb ccc ");
}

TEST_F(ZQUITest, ABitmapCaptionIsCentredAndSpacedAsConfigured) {
    auto& button =
        addButton({.text = "x",
                   .caption = {.font = kBitmapFont, .offsetY = 10, .isBitmapFont = true, .fontScale = 0.5}});
    // "?" has no frame in the font and adds nothing to the expected width. That leaves three
    // glyphs of 43, a space of 10 and three gaps of 2, all at half scale: 145 * 0.5 = 72.5. The
    // configured values are for double size, so 20 and 4 count as 10 and 2.
    button.setText("xé? x");
    const Bounds bounds = button.getBitmapText()->contentBounds();
    EXPECT_NEAR(bounds.width(), (3 * 43 + 10 + 3 * 2) * 0.5, 3); // the frames are trimmed a little
    // The caption's centre is the button's position moved down by offsetY.
    EXPECT_NEAR((bounds.center() - Point{100, 110}).length(), 0, 1.5);
}

// The lookup goes from the registered name to the font, and a second registration replaces the
// first. A font's own name is not a key.
TEST_F(ZQUITest, AGlobalFontNameGivesTheLatestFont) {
    ui.registerGlobalFont("Serif", "titleFont");
    ui.registerGlobalFont("Sans", "titleFont");
    EXPECT_EQ(ui.globalFont("titleFont"), "Sans");
    EXPECT_EQ(ui.globalFont("Sans"), std::nullopt);
}

TEST(ZQUIOnDevicesTest, AFullScreenPictureComesFromTheFileOfItsDevice) {
    // The size is inserted before every dot, not just the one before the extension. No such
    // picture exists, so the error that names the file shows which one was asked for.
    for (const auto& [device, file] :
         {std::pair("android", "a_960x540.b_960x540.png"), {"ipad", "a_1024x768.b_1024x768.png"}}) {
        support::LibraryRig rig({.device = device});
        EXPECT_THAT([&] { rig.library().ui.newImageAllRect(rig.stage(), "a.b.png", {}); },
                    testing::ThrowsMessage<engine::Error>(testing::HasSubstr(file)));
    }
    // With the default device the plain file name is used, and the picture fills the given size
    // from the top-left corner.
    support::LibraryRig rig;
    EXPECT_EQ(rig.library().ui.newImageAllRect(rig.stage(), "Icon.png", {480, 320}).contentBounds(),
              (Bounds{0, 0, 480, 320}));
}

// Mostly a page to look at; the one thing checked is that the caption is visible.
TEST_F(ZQUITest, Gallery) {
    stage().add<engine::Rect>(display(), Bounds{0, 0, 480, 320}).fillColor = {70, 130, 180};
    stage().insert(ui.newButton({.defaultSrc = kCloseButton,
                                 .defaultSize = Size{44, 44},
                                 .text = "Close",
                                 .caption = {.offsetY = 36, .emboss = true},
                                 .x = 60,
                                 .y = 40}));
    stage().insert(ui.createBitmapText({.fontName = kBitmapFont, .x = 300, .y = 50, .text = "xé xx"}));
    double top = 120;
    for (const TextAlign align : {TextAlign::left, TextAlign::center, TextAlign::right}) {
        stage().insert(ui.newLabel(
            {.bounds = Bounds{20, top, 460, top}, .text = "A label", .align = align, .shadow = true}));
        // The enumerator's value picks the column, 220 units apart.
        stage()
            .insert(ui.newParagraph("A paragraph that breaks after sixteen characters", 16,
                                    {.size = 14, .lineHeight = 1.2, .align = align}))
            .setPosition({20 + 220.0 * static_cast<int>(align), 200});
        top += 25;
    }
    EXPECT_TRUE(sees("Close"));
    support::saveGalleryPage(*this, "older-kit");
}

// A rig whose loader knows one scene, "Home", so that a scene change has something to open.
class LoadingRig : public support::LibraryRig {
public:
    explicit LoadingRig(support::RigOptions options) : LibraryRig(std::move(options)) {
        library().loader.provideValue<engine::SceneFactory>(
            "Home", [this] { return std::make_unique<engine::Scene>(display()); });
    }

    /// The launch picture's bounds; nothing when there is none.
    std::optional<Bounds> picture() {
        // Returns the first image found, so it relies on no other image being on the stage.
        for (DisplayObject* object : stage().descendants()) {
            if (dynamic_cast<engine::Image*>(object))
                return object->contentBounds();
        }
        return std::nullopt;
    }

    ZQLoadingScreen& loading = library().loadingScreen;
};

TEST(ZQLoadingScreenTest, OnAPhoneTheSceneFollowsTheFullBar) {
    LoadingRig rig({.device = "iphone"});
    rig.loading.gotoSceneWithLoading("Home");
    rig.wait(2500ms);
    support::saveGalleryPage(rig, "loading-screen");
    // After 4980 ms the bar is still up and no scene has been opened. A single further step
    // removes the one and opens the other.
    rig.wait(2480ms);
    EXPECT_TRUE(rig.sees("Loading..."));
    EXPECT_THAT(rig.traced("scene"), IsEmpty());
    rig.step();
    EXPECT_FALSE(rig.sees("Loading..."));
    EXPECT_THAT(rig.traced("scene"), ElementsAre("Home"));
}

TEST(ZQLoadingScreenTest, OnADesktopTheSceneComesAtOnce) {
    LoadingRig rig({});
    rig.loading.gotoSceneWithLoading("Home");
    // No time passes between the call and this check, so the scene is opened inside the call.
    EXPECT_THAT(rig.traced("scene"), ElementsAre("Home"));
    EXPECT_THAT(rig.texts(), IsEmpty());
}

TEST(ZQLoadingScreenTest, HidingOrReplacingItDropsTheScene) {
    LoadingRig rig({.device = "android"});
    // Hiding is harmless when nothing is shown.
    rig.loading.hideLoadingScreen();
    rig.loading.gotoSceneWithLoading("Home", {.loadTime = 100ms});
    rig.loading.hideLoadingScreen();
    rig.loading.gotoSceneWithLoading("Home", {.loadTime = 100ms});
    rig.loading.showLoadingScreen({.loadTime = 100ms});
    // Ten times the load time, so a scene still pending from either earlier call would have opened
    // by now. The last screen has no scene to go to and stays up after its own load time.
    rig.wait(1s);
    EXPECT_THAT(rig.traced("scene"), IsEmpty());
    EXPECT_THAT(rig.texts(), ElementsAre("Loading..."));
    // An unknown scene is reported by the call itself, not when the bar is full.
    EXPECT_THROW(rig.loading.gotoSceneWithLoading("Nowhere"), engine::Error);
}

TEST(ZQLoadingScreenTest, EachDeviceGetsItsLaunchPicture) {
    // A device held upright has a width smaller than its height, and its picture is upright too.
    const auto upright = [](const char* model, int width, int height) {
        return support::RigOptions{.customDevice = engine::Device{"iPhone OS", model, width, height}};
    };
    const std::pair<support::RigOptions, Size> cases[] = {
        {{.device = "iphone5"}, {568, 320}},       {{.device = "android"}, {480, 320}},
        {{.device = "ipad"}, {480, 360}},          {upright("iPhone", 640, 1136), {320, 568}},
        {upright("iPhone", 320, 480), {320, 480}}, {upright("iPad", 768, 1024), {360, 480}},
    };
    for (const auto& [options, size] : cases) {
        LoadingRig rig(options);
        rig.loading.showLoadingScreen();
        // value() throws when no picture is found, which fails the test instead of comparing
        // nothing.
        EXPECT_NEAR(rig.picture().value().width(), size.width, 1e-6);
        EXPECT_NEAR(rig.picture().value().height(), size.height, 1e-6);
    }
}

} // namespace
} // namespace zq

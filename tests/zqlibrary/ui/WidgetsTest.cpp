/*
 * Builds widgets on the rig's stage, drives them with presses, typed text and simulated time, and
 * compares positions, colours, visible texts and callback order with worked-out values. The
 * fixture provides the style sheet and the sound, and its helpers build widgets whose handlers
 * append to a shared log, which so gives the order of events across widgets. Positions are read
 * after a set time, so the sizes and speeds in the helpers are part of the expected numbers. The
 * last test puts many widgets on one page, reads single pixels and saves the picture.
 */
#include "support/Block.h"
#include "support/Gallery.h"
#include "support/Keyboard.h"
#include "support/LibraryRig.h"
#include "zqlibrary/ZQLibraryConfig.h"
#include "zqlibrary/core/ZQRequire.h"
#include "zqlibrary/lifecycle/ZQTransition.h"
#include "zqlibrary/ui/style/ZQStyle.h"
#include "zqlibrary/ui/widgets/WrappedText.h"
#include "zqlibrary/ui/widgets/ZQAnimatedLabel.h"
#include "zqlibrary/ui/widgets/ZQColorTransition.h"
#include "zqlibrary/ui/widgets/ZQLevelIndicator.h"
#include "zqlibrary/ui/widgets/ZQLifeBar.h"
#include "zqlibrary/ui/widgets/ZQLoadingBar.h"
#include "zqlibrary/ui/widgets/ZQPopUp.h"
#include "zqlibrary/ui/widgets/ZQPowerBar.h"
#include "zqlibrary/ui/widgets/ZQRadioButtons.h"
#include "zqlibrary/ui/widgets/ZQTabView.h"
#include "zqlibrary/ui/widgets/ZQTextField.h"
#include "zqlibrary/ui/widgets/ZQTimedButton.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace zq {
namespace {

using support::EditKey;
using testing::DoubleNear;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pointwise;
using testing::ThrowsMessage;

constexpr const char* kMaskFile = "assets/General/mask_settings.png";
constexpr Color kCrimson{220, 20, 60};
constexpr Color kGreen{60, 200, 90};
constexpr Color kGold{255, 200, 0};
constexpr Color kSlate{40, 60, 90};
constexpr Color kPale{200, 220, 255};

auto StandAt(const std::vector<double>& places) {
    return Pointwise(DoubleNear(1e-6), places);
}

std::vector<double> xOf(const auto& objects) {
    std::vector<double> places;
    places.reserve(objects.size());
    for (const DisplayObject* object : objects)
        places.push_back(object->x);
    return places;
}

/// Shrinks the stand-in mask to the size of the widget's fill.
void fitMask(Group& widget) {
    for (DisplayObject* child : widget.children()) {
        if (auto* fill = dynamic_cast<FillGroup*>(child))
            fill->setFittedMask(kMaskFile);
    }
}

class WidgetsTest : public testing::Test, public support::LibraryRig {
protected:
    WidgetsTest() {
        config().audio->sounds = {{"click", {.file = "assets/Sounds/snd_button_play.mp3"}}};
        // The style sheet has to be in place before a widget is built with it. Its keys are
        // numbers or names, and the widths 80 and 60 return in the tab and radio positions
        // expected below.
        library().loader.provideValue<StyleSheet>(
            std::string(kDefaultStyleSheetPath),
            {.text = {{1, {.size = 14, .color = engine::kWhite}}, {"shade", {.size = 14, .color = kCrimson}}},
             .buttons = {{1, face(80, kPale)}, {"on", face(80, kGold)}, {"narrow", face(60, kPale)}}});
    }

    static ButtonStyle face(double width, Color color) {
        return {.width = width, .height = 30, .defaultColor = color};
    }

    ImageDescription block(double width, double height, Color color = kCrimson) {
        return support::block(display(), {width, height}, color);
    }

    /// Adds a widget that is made of pictures and tweens.
    template <class Widget, class... Args>
    Widget& animated(Args&&... args) {
        return stage().add<Widget>(library().images, library().tweens, args...);
    }

    ZQLoadingBar& loadingBar(const LoadingBarOptions& options) { return animated<ZQLoadingBar>(options); }
    ZQPowerBar& powerBar(const PowerBarOptions& options) { return animated<ZQPowerBar>(options); }

    // A segment is 100 wide and stands for 10, so one unit of life is 10 pixels and the bar is
    // full at 30.
    LifeBarOptions threeSegments() {
        return {.fillImages = {block(100, 12), block(100, 12, kGold), block(100, 12, kGreen)},
                .barValue = 10};
    }

    ZQLabeledLifeBar& labeledBar(const LifeBarOptions& options, const LifeBarLabelOptions& label) {
        return stage().insert(ZQLabeledLifeBar::newLabeled(library().images, library().tweens,
                                                           library().style, options, label));
    }

    ZQLevelIndicator& levelIndicator(const LevelIndicatorOptions& options) {
        return stage().insert(ZQLevelIndicator::newDiscreteIndicator(library().images, options));
    }

    ZQPowerBar& watchedPowerBar(int legs) {
        runtime().bus.addEventListener(kPowerBarEvent, *this, [this](const PowerBarEvent& event) {
            // Indexed by the numeric value of the phase, so the names must keep the order of the
            // enumerators.
            const std::array phases{"start", "pause", "resume", "stop"};
            log.push_back(fmt::format("{} {:.0f}", phases[static_cast<int>(event.phase)], event.value));
        });
        return powerBar({.backgroundImage = block(200, 10),
                         .markerImage = block(4, 20),
                         .animationTimes = legs,
                         .orientation = {1, 0}});
    }

    ZQTimedButton& timedButton(Point position) {
        // The release handler needs the button that is still being built. It shares a pointer that
        // is filled once the button exists, which is before a press can reach it; a plain copy of
        // the pointer would stay null.
        const auto self = std::make_shared<ZQTimedButton*>();
        *self = &animated<ZQTimedButton>(
            library().style,
            TimedButtonOptions{.enabledButtonParams = {.id = "ready",
                                                       .style = "on",
                                                       .label = "Fire",
                                                       .onRelease = [self](auto&) { (*self)->delay(); }},
                               .disabledButtonParams = {.id = "resting", .label = "Wait"},
                               .fillImage = block(80, 30, {255, 120, 0, 150}),
                               .fillMask = kMaskFile,
                               .fillInitialOffsetY = 0,
                               .fillFinalOffsetY = 0});
        (*self)->setPosition(position);
        return **self;
    }

    ZQRadioButtons& radioButtons(Point position) {
        RadioButtonsOptions options{
            .onSelectButton = [this](auto&, int index) { log.push_back(fmt::format("select {}", index)); },
            .onDeselectButton = [this](auto&, int index) { log.push_back(fmt::format("drop {}", index)); }};
        for (const char* name : {"Easy", "Fair", "Hard"}) {
            // The first set describes the button while it is selected, the second while it is not.
            // The log therefore tells which state took a press: again for the selected button, own
            // for another.
            options.buttonsParams.push_back(
                {{.id = name, .style = "on", .label = name, .onRelease = [this](auto&) { note("again")(); }},
                 {.id = name, .label = name, .onRelease = [this](auto&) { note("own")(); }}});
        }
        auto& buttons = stage().add<ZQRadioButtons>(display(), library().style, options);
        buttons.setPosition(position);
        return buttons;
    }

    /// Its third tab has no content.
    ZQTabView& tabView(Point position) {
        auto& view = stage().add<ZQTabView>(
            display(), library().style, library().audio,
            TabViewOptions{.buttons = {{"Fish", 1, "on", "click"},
                                       {"Coins", "narrow", "narrow"},
                                       {"Shut", 1, "on", "click"}},
                           .buttonOffset = {5, 0},
                           .contentViewParams = {.y = 32, .backgroundImage = block(230, 50, kSlate)},
                           .contentCallback = [this](int index) {
                               // Indices count from 1. A null result is how a tab says that it has
                               // nothing to show.
                               return index < 3
                                          ? library().style.newText({.label = fmt::format("Page {}", index)})
                                          : nullptr;
                           }});
        view.setPosition(position);
        return view;
    }

    ZQTextField& textField(TextFieldOptions options) {
        options.callback = [this](const std::string& text) { log.push_back(text); };
        return make<ZQTextField>(display(), services().textBoxes, options);
    }

    /// The module "Note" shows its parameter and a button that closes it.
    ZQPopUp& popUpHost() {
        struct Note : Group, CleanablePopUp {
            using Group::Group;
            void clean() override { onClean(); }
            std::function<void()> onClean;
        };
        auto& host = make<ZQPopUp>(display(), library().loader);
        library().loader.provideValue<PopUpFactory>("Note", [this, &host](const std::any& params) {
            auto popUp = std::make_unique<Note>(display());
            // The cast matches the type exactly, so the parameter has to be passed as a string
            // literal; a std::string would throw.
            const auto text = std::any_cast<const char*>(params);
            // Also logs whether the text can still be seen, which proves that cleaning happens
            // before the pop-up leaves the stage.
            popUp->onClean = [this, text] { log.push_back(fmt::format("clean {} {}", text, sees(text))); };
            popUp->add<engine::RoundedRect>(display(), Bounds{150, 110, 330, 210}, 8).fillColor = kSlate;
            popUp->insert(library().style.newText({.label = text, .x = 240, .y = 135}));
            popUp->insert(library().style.newButton(
                {.id = "close", .label = "OK", .y = 180, .onRelease = [this, &host](auto&) {
                     host.closePopUp(note("closed"));
                 }}));
            return popUp;
        });
        return host;
    }

    std::function<void()> note(std::string text) {
        return [this, text = std::move(text)] { log.push_back(text); };
    }
    std::vector<std::string> takeLog() { return std::exchange(log, {}); }

    std::vector<std::string> log;
};

TEST_F(WidgetsTest, AColourTweenTouchesAlphaOnlyWhenItsStartHasOne) {
    struct Case {
        ColorTransitionOptions options;
        Color halfway;
    };
    auto& rect = stage().add<engine::Rect>(display(), Bounds{0, 0, 10, 10});
    // With an alpha in the start colour the 40 set below is overwritten: 0 to 200 gives 100
    // halfway. Without one the 40 stays, even though the end colour gives 0. An end without alpha
    // keeps the start's 0.
    for (const Case& each : std::vector<Case>{{{}, {127.5, 127.5, 127.5, 255}},
                                              {{{255, 0, 0}, {0, 0, 255, 0}}, {127.5, 0, 127.5, 40}},
                                              {{{0, 0, 0, 0}, {100, 0, 0}}, {50, 0, 0, 0}},
                                              {{{0, 0, 0, 0}, {0, 0, 0, 200}}, {0, 0, 0, 100}}}) {
        rect.fillColor.a = 40;
        auto tween = colorTransition(library().transition, *this, rect, each.options);
        // Cancelling the library's transitions must not stop the colour tween, which still reaches
        // its middle after 500 of its 1000 ms.
        library().transition.cancelAll();
        wait(500ms);
        tween.cancel();
        const Color got = rect.fillColor;
        const Color want = each.halfway;
        EXPECT_THAT(std::vector({got.r, got.g, got.b, got.a}), StandAt({want.r, want.g, want.b, want.a}));
    }

    // A target without a fill and one removed during the tween both still complete, so code that
    // waits for the callback is not left hanging.
    colorTransition(library().transition, *this, stage(), {.onComplete = note("no fill")});
    colorTransition(library().transition, *this, rect, {.onComplete = note("gone")});
    rect.removeSelf();
    wait(1s);
    EXPECT_THAT(log, ElementsAre("no fill", "gone"));
}

TEST_F(WidgetsTest, ALabelFloatsAwayAndCallsItsLatestCallbackOnce) {
    auto& label = stage().add<ZQAnimatedLabel>(display(), library().tweens, library().style,
                                               AnimatedLabelOptions{.label = "+5", .shadowStyle = "shade"});
    EXPECT_EQ(label.child(1).position() - label.child(2).position(), (Point{-1, 1}));
    label.play(note("first"));
    wait(250ms);
    label.pause();
    wait(1s);
    EXPECT_THAT(std::vector({label.y, label.xScale, label.alpha}), StandAt({155, 1.05, 0.75}));
    label.resume();
    // Playing again during a run swaps the callback: the next end, within 250 ms, calls second,
    // and first is dropped.
    label.play(note("second"));
    wait(250ms);
    EXPECT_THAT(log, ElementsAre("second"));
    wait(250ms);

    label.play(note("stopped"));
    // Stopping calls the pending callback and forgets it, so the second stop adds nothing to the
    // log.
    label.stop();
    label.stop();
    wait(1s);
    EXPECT_THAT(log, ElementsAre("second", "stopped"));
    EXPECT_NEAR(label.y, 135, 1e-6);
}

TEST_F(WidgetsTest, APopUpShieldsTheSceneReplacesAnotherAndIsCleanedBeforeItGoes) {
    auto& host = popUpHost();
    radioButtons({60, 30});
    host.openPopUp("Note", "one");
    press("Fair");
    host.openPopUp("Note", "two");
    EXPECT_FALSE(sees("one"));
    press("close");
    host.closePopUp(note("idle"));
    EXPECT_THAT(takeLog(), ElementsAre("clean one true", "clean two true", "closed", "idle"));

    library().loader.provideValue<PopUpFactory>("Void", [](auto&) { return nullptr; });
    // Neither a factory that returns null nor a missing module may leave the shield up, or the
    // press on Fair below would not get through.
    host.openPopUp("Void");
    EXPECT_TRUE(printed("Module Void must return a table object"));
    EXPECT_THAT([&] { host.openPopUp("Missing"); }, ThrowsMessage<engine::Error>(HasSubstr("Missing")));
    press("Fair");
    EXPECT_THAT(log, testing::Contains("select 2"));
}

TEST_F(WidgetsTest, OneRadioButtonStaysSelectedUnlessForced) {
    auto& radio = radioButtons({60, 30});
    EXPECT_THAT(xOf(radio.buttons()), StandAt({0, 100, 200}));
    // Easy is selected from the start, so its press changes nothing and runs the handler of the
    // selected look.
    press("Easy");
    press("Hard");
    EXPECT_THAT(takeLog(), ElementsAre("again", "drop 1", "select 3", "own"));

    // Selecting the selected button in code drops it and selects it again, unlike a press. The
    // list counts from 0 but the indices from 1, so this is button 3, and 4 is out of range.
    radio.selectButton(*radio.buttons()[2]);
    radio.deselectButton(3, true);
    EXPECT_THROW(radio.selectButton(4), engine::Error);
    EXPECT_THAT(takeLog(), ElementsAre("drop 3", "select 3", "drop 3"));
    EXPECT_EQ(radio.selectedButtonsCount(), 0);
}

TEST_F(WidgetsTest, ATabWithContentReplacesTheOneShown) {
    auto& view = tabView({20, 20});
    // 80 + 5 gives 85, and the narrow tab then adds 60 + 5 to give 150.
    EXPECT_THAT(xOf(view.buttons()), StandAt({0, 85, 150}));
    press("tab1");
    EXPECT_THAT(traced("sound"), IsEmpty());
    // The sound is played although the tab has no content; Page 1 stays, and so does the first tab
    // as the current one.
    press("tab3");
    EXPECT_THAT(traced("sound"), ElementsAre("snd_button_play.mp3"));
    EXPECT_THAT(texts(), ElementsAre("Page 1", "Coins", "Shut", "Fish"));

    press("tab2");
    EXPECT_THAT(texts(), ElementsAre("Page 2", "Shut", "Fish", "Coins"));
    EXPECT_EQ(view.buttons()[0]->currentState(), StateName(false));
    EXPECT_EQ(view.buttons()[1]->currentState(), StateName(true));
    EXPECT_NEAR(view.getContent()->contentBounds().xMin, 20, 1e-6);

    // Takes effect when the next content is placed: its centre, rather than its left edge, then
    // lies on the view's x of 20.
    view.ignoreReferencePoint = true;
    press("tab1");
    EXPECT_NEAR(view.getContent()->contentBounds().center().x, 20, 1e-6);
}

TEST_F(WidgetsTest, ATimedButtonRestsForItsTimeWithoutCountingAPause) {
    auto& button = timedButton({100, 100});
    press("ready");
    // The press has just started the cool-down, so stopping freezes the fill near its starting 30,
    // and the button stays disabled however long the wait.
    button.stop();
    wait(2s);
    EXPECT_TRUE(find("resting"));
    EXPECT_NEAR(button.fillImage().y, 30, 1);
    button.restore();

    button.delay();
    wait(400ms);
    // A delay during a cool-down is ignored. The fill slides from 30 to 0 in one second, so after
    // 400 ms it stands at 30 - 12 = 18; a restart would have set it back to 30.
    button.delay();
    button.pause();
    wait(5s);
    EXPECT_NEAR(button.fillImage().y, 18, 1e-6);
    button.resume();
    // 400 + 580 ms leave 20 of the 1000, about one frame, so the single step below ends the rest.
    wait(580ms);
    EXPECT_TRUE(button.fillGroup().isVisible);
    step();
    EXPECT_TRUE(find("ready"));
    EXPECT_FALSE(button.fillGroup().isVisible);
}

TEST_F(WidgetsTest, ARestoredCoolDownDoesNotCutTheNextOneShort) {
    auto& button = timedButton({100, 100});
    press("ready");
    wait(700ms);
    // The first cool-down had 300 ms to go. If restoring left its timer alive, that would enable
    // the button 300 ms into the second one, well before the check at 700.
    button.restore();
    press("ready");
    wait(700ms);
    EXPECT_TRUE(find("resting"));
}

TEST_F(WidgetsTest, WrappedLinesBreakAtBlanksAndHyphensAndNeverOverlap) {
    const auto& wrapped = stage().insert(autoWrappedText(
        display(),
        {.text = "- a deep-swimming fish\n\nIncomprehensibilities end", .size = 20, .width = 120}));
    // The leading hyphen and blank are dropped, a hyphen inside a word stays at the end of its
    // line, the empty line yields no text, and a word without a break point is kept whole.
    EXPECT_THAT(texts(), ElementsAre("a deep-", "swimming ", "fish", "Incomprehensibilities", "end"));
    EXPECT_NEAR(wrapped.child(3).y - wrapped.child(2).y, 26, 1e-6);
    for (int line = 3; line <= wrapped.numChildren(); ++line)
        EXPECT_GE(wrapped.child(line).contentBounds().yMin, wrapped.child(line - 1).contentBounds().yMax);
    EXPECT_EQ(wrapped.child(1).contentBounds().size(), (Size{120, 40}))
        << "the background, whatever the lines";

    const auto single = autoWrappedText(display(), {.text = "one"});
    EXPECT_EQ(single->child(1).contentBounds(), Bounds::around({}, {480, 24}));
    EXPECT_EQ(single->child(2).position(), Point());
}

TEST_F(WidgetsTest, ATextFieldTakesEditsAtTheCaretAndCutsBetweenCharacters) {
    auto& field = textField({.x = 200, .y = 100, .maxLength = 5, .text = "ab"});
    press("textField");
    EXPECT_THAT(texts(), ElementsAre("ab"));
    const double atEnd = find("caret")->contentBounds().center().x;
    support::pressKey(*this, EditKey::left);
    EXPECT_NEAR(find("caret")->contentBounds().center().x, 200, 0.5);
    EXPECT_GT(atEnd, 205);
    support::typeText(*this, "é");
    support::pressKey(*this, EditKey::backspace);
    support::pressKey(*this, EditKey::end);
    // The limit counts bytes, not characters: ab and é take 4 of the 5, and ñ needs two more and
    // is not split. The x after it is dropped as well, although one byte is left.
    support::typeText(*this, "éñx");
    EXPECT_THAT(log, ElementsAre("aéb", "ab", "abé"));
    EXPECT_EQ(field.nativeTextField()->text(), "abé");
    EXPECT_THAT(texts(), ElementsAre("abé"));
}

TEST_F(WidgetsTest, EveryWayOutOfEditingKeepsTheTextAndLetsTheNextTapBackIn) {
    auto& group = stage().add<Group>(display());
    group.x = 50;
    auto& field = textField({.x = 200, .y = 100, .group = group, .text = "Bob"});
    const std::vector<std::function<void()>> waysOut{[&] { support::pressKey(*this, EditKey::lineFeed); },
                                                     [&] { support::pressKey(*this, EditKey::submit); },
                                                     [&] {
                                                         tap({20, 300});
                                                     }};
    for (const auto& leave : waysOut) {
        tap({250, 100});
        ASSERT_TRUE(field.isEditing());
        // The box is placed in stage coordinates: the group's 50 plus the field's 200.
        EXPECT_EQ(find("textBox")->position(), (Point{250, 100}));
        leave();
        tap({20, 300});
        EXPECT_FALSE(field.isEditing() || find("textBox"));
        EXPECT_THAT(texts(), ElementsAre("Bob"));
    }
    EXPECT_THAT(log, IsEmpty());

    tap({250, 100});
    // Removal in the middle of editing has to take the text box and the keyboard focus along.
    group.removeSelf();
    EXPECT_FALSE(find("textBox") || host().desktopServices().textBoxes.hasKeyboardFocus());
}

TEST_F(WidgetsTest, AFieldTakesTapsOnAStripOneSizeHighAcrossItsMiddle) {
    auto& field = textField({.x = 200, .y = 150, .size = 20, .text = "a fish that needs three lines"});
    ASSERT_EQ(field.textArea()->numChildren(), 4);
    // The strip covers y from 140 to 160, one text size around the middle, though the three lines
    // reach beyond it.
    EXPECT_EQ(field.touchArea()->contentBounds(), Bounds::around({200, 150}, {100, 20}));
    tap(field.textArea()->child(2).contentBounds().center());
    EXPECT_FALSE(field.isEditing()) << "the first line lies above the strip";
    tap({200, 150});
    EXPECT_TRUE(field.isEditing());
}

TEST_F(WidgetsTest, ALoadingBarShowsTheShareOfItsRange) {
    struct Case {
        double min, max, value, x;
    };
    // The share is the distance of the value from the minimum over the length of the range,
    // without sign, and x is -200 + 200 * share. So -30 in 20 to 120 is 50 / 100 and lands on
    // -100, while 25 in 100 to 0 is 0.75 and lands on -50. Shares above 1 are not clamped, and an
    // empty range counts as 0.
    for (const Case& each : {Case{0, 100, 50, -100}, Case{0, 100, 150, 100}, Case{20, 120, -30, -100},
                             Case{100, 0, 25, -50}, Case{100, 0, 125, -150}, Case{5, 5, 5, -200}}) {
        const auto& bar = loadingBar({.initialValue = each.value,
                                      .minValue = each.min,
                                      .maxValue = each.max,
                                      .fillImages = {{block(200, 10)}}});
        EXPECT_THAT(xOf(bar.fillImages()), StandAt({each.x})) << each.value;
    }

    const auto& inset = loadingBar({.fillImages = {{block(200, 10)}},
                                    .fillInsetLeft = 1,
                                    .fillInsetTop = 2,
                                    .fillInsetRight = 3,
                                    .fillInsetBottom = 4,
                                    .orientation = {0, -7}});
    // The start lies one fill height of 10 back along the direction, less the left and top insets:
    // (0 - 1, 10 - 2). The end takes the right and bottom insets. The 7 gives a direction and no
    // length, or the start would lie far further out.
    EXPECT_EQ(inset.track().start(), (Point{-1, 8}));
    EXPECT_EQ(inset.track().end(), (Point{3, 4}));
}

TEST_F(WidgetsTest, EachFillMovesAtItsOwnSpeedAndEndsAtTheLastValue) {
    auto& bar = loadingBar({.fillImages = {{block(200, 10), 2}, {block(200, 10), 1}, {block(200, 10)}}});
    // Speeds 2 and 1 are pixels per millisecond here: after 100 ms the fills have covered 200 and
    // 100 of their 200. The third has no speed of its own and does not follow animated changes.
    bar.setValue(100, true);
    wait(100ms);
    EXPECT_THAT(xOf(bar.fillImages()), StandAt({0, -100, -200}));
    bar.setValue(40, true);
    wait(1s);
    EXPECT_THAT(xOf(bar.fillImages()), StandAt({-120, -120, -200}));

    bar.animation = [this](auto&, double fraction, bool) { log.push_back(fmt::format("{}", fraction)); };
    bar.setValue(25);
    EXPECT_THAT(log, ElementsAre("0.25"));
}

TEST_F(WidgetsTest, AScalingFillShrinksAgainstItsOrientation) {
    auto& bar = loadingBar({.fillImages = {{block(200, 10), 1}},
                            .speed = 0.000999,
                            .orientation = {-1, 0},
                            .animation = LoadingBarAnimation::scale});
    const DisplayObject& fill = *bar.fillImages()[0];
    // The scale falls from 1 to 0.001 rather than to 0. That is 0.999 in all, so 0.000999 per
    // millisecond takes one second, and halfway the scale is 1 - 0.4995 = 0.5005.
    bar.setValue(100, true);
    wait(500ms);
    EXPECT_NEAR(fill.xScale, 0.5005, 1e-6);
    wait(500ms);
    EXPECT_THAT(std::vector({fill.xScale, fill.yScale}), StandAt({0.001, 1}));
}

TEST_F(WidgetsTest, ALevelIndicatorSpreadsItsMarkersAndClampsItsLevel) {
    auto& indicator = levelIndicator({.levels = std::vector<LevelImages>(3, {block(9, 9), block(9, 9)}),
                                      .offset = {.x = 7, .width = 200}});
    const auto shown = [&] {
        std::string marks;
        for (const auto* marker : indicator.markers())
            marks += marker->isFull() ? '#' : '-';
        return marks;
    };
    // The width of 200 is spread over the two gaps and takes precedence over the x of 7.
    EXPECT_THAT(xOf(indicator.markers()), StandAt({0, 100, 200}));
    EXPECT_EQ(shown(), "#--");
    indicator.setLevel(7);
    EXPECT_EQ(shown(), "###");
    indicator.setLevel(-1);
    EXPECT_EQ(shown(), "---");
}

TEST_F(WidgetsTest, LifeSegmentsFillAndEmptyOneAfterTheOther) {
    auto& bar = animated<ZQLifeBar>(threeSegments());
    // At 100 ms per segment, 150 ms fill the first and half of the second, and 25 is reached after
    // 250 ms.
    bar.setValue(25, true, note("up"));
    wait(150ms);
    EXPECT_THAT(xOf(bar.fillImages()), StandAt({0, -50, -100}));
    wait(100ms);
    EXPECT_THAT(xOf(bar.fillImages()), StandAt({0, 0, -50}));

    // Emptying runs from the last segment back: 50 ms for the half-filled third, then 50 ms into
    // the second.
    bar.setValue(5, true, note("interrupted"));
    wait(100ms);
    EXPECT_THAT(xOf(bar.fillImages()), StandAt({0, -50, -100}));
    // Replaces the running change, whose callback is dropped. 40 exceeds the 30 that three
    // segments hold and counts as full, as -3 below counts as empty.
    bar.setValue(40, false, note("full"));
    wait(1s);
    EXPECT_THAT(xOf(bar.fillImages()), StandAt({0, 0, 0}));
    bar.setValue(-3);
    EXPECT_THAT(xOf(bar.fillImages()), StandAt({-100, -100, -100}));
    EXPECT_THAT(log, ElementsAre("up", "full"));

    bar.speed = 0;
    bar.setValue(10, true);
    wait(100ms);
    EXPECT_THAT(xOf(bar.fillImages()), StandAt({-50, -100, -100}));
}

TEST_F(WidgetsTest, ALifeBarsOwnAnimatorCannotCarryOnAChangeThatWasStopped) {
    auto& bar = animated<ZQLifeBar>(threeSegments());
    std::function<void()> arrive;
    bar.animation = [&](auto&, int segment, double fraction, bool, auto done) {
        log.push_back(fmt::format("{} to {}", segment, fraction));
        arrive = done;
    };
    bar.setValue(25, true);
    // Taken out of the variable before it is called, because the call starts the next segment and
    // the animator assigns arrive again while the old function still runs.
    std::exchange(arrive, nullptr)();
    bar.stop();
    // This arrival comes after the stop, so segment 3 must not be started; otherwise 3 to 0.5
    // would follow in the log.
    arrive();
    EXPECT_THAT(log, ElementsAre("1 to 1", "2 to 1"));
}

TEST_F(WidgetsTest, ALifeBarsLabelCountsAheadOfTheFillAndPausesWithIt) {
    auto& bar = labeledBar(threeSegments(), {.totalValue = 30});
    EXPECT_EQ(bar.label().text(), "0/30");
    bar.setValue(30, true);
    wait(50ms);
    bar.pause();
    wait(1s);
    EXPECT_EQ(bar.label().text(), "9/30");
    bar.resume();
    wait(150ms);
    EXPECT_EQ(bar.label().text(), "30/30");
    EXPECT_THAT(xOf(bar.fillImages()), StandAt({0, 0, -100}));
}

TEST_F(WidgetsTest, APowerBarSweepsUntilATouchStopsIt) {
    auto& bar = watchedPowerBar(10);
    bar.setPosition({240, 160});
    bar.addEventListener(engine::kTouchEvent, *this, [&](const TouchEvent&) {
        bar.stop();
        return true;
    });
    bar.start();
    wait(200ms);
    bar.pause();
    wait(2s);
    bar.resume();
    // The marker crosses the range in 800 ms and so stood at 25 after 200 ms. One second of
    // running would make 125, which turns back at 100 and gives 75; on the track of 200 that is x
    // 50.
    wait(800ms);
    down({240, 160});
    wait(1s);
    EXPECT_THAT(log, ElementsAre("start 0", "pause 25", "resume 25", "stop 75"));
    EXPECT_NEAR(bar.marker().x, 50, 1e-6);
}

TEST_F(WidgetsTest, ASweepEndsAfterItsLegsOrAtItsValueAndReplacesARunningOne) {
    auto& bar = watchedPowerBar(4);
    bar.start();
    wait(400ms);
    bar.reset();
    // Three full legs of 800 ms end at 100, and the way back to 60 takes 320 ms more. That makes
    // 2720 ms, just past the 2700 waited for.
    bar.startWithValue(60, 3);
    wait(2700ms);
    EXPECT_THAT(takeLog(), ElementsAre("start 0", "start 0"));
    wait(5s);
    EXPECT_THAT(takeLog(), ElementsAre("stop 60"));

    bar.start();
    wait(5s);
    // A sweep of no legs ends inside start, so its stop event comes ahead of its start event. The
    // sweep before it ran four legs and so ended at 0 again.
    bar.animationTimes = 0;
    bar.start();
    EXPECT_THAT(log, ElementsAre("start 60", "stop 0", "stop 0", "start 0"));
    EXPECT_THROW(powerBar({.backgroundImage = block(9, 9), .markerImage = block(1, 1), .orientation = {}}),
                 engine::Error);
}

TEST_F(WidgetsTest, GalleryShowsFillsOnlyThroughTheirMasks) {
    radioButtons({55, 25});
    tabView({15, 55});
    fitMask(timedButton({400, 25}));
    fitMask(loadingBar({.initialValue = 60,
                        .x = 120,
                        .y = 160,
                        .backgroundImage = block(208, 22, kSlate),
                        .fillImages = {{block(200, 14, kGreen)}},
                        .mask = kMaskFile}));
    fitMask(loadingBar({.initialValue = 80,
                        .x = 120,
                        .y = 190,
                        .backgroundImage = block(208, 22, kSlate),
                        .fillImages = {{block(200, 14, kGold)}},
                        .fillReferencePoint = ReferencePoint::centerLeft,
                        .mask = kMaskFile,
                        .animation = LoadingBarAnimation::scale}));
    LifeBarOptions life = threeSegments();
    // The first segment is full, and the gold one covers 40 of its 100, from x 20 to 60, which is
    // where the pixel at 30 is read.
    life.initialValue = 14;
    life.x = 70;
    life.y = 220;
    life.backgroundImage = block(108, 20, kSlate);
    labeledBar(life, {.totalValue = 30, .labelOffset = {85, 0}});
    life.x = 190;
    life.y = 250;
    life.initialValue = 7;
    animated<ZQLifeBar>(life);
    levelIndicator({std::vector<LevelImages>(5, {block(16, 16, kSlate), block(16, 16, kGold)}), {22}, 3})
        .setPosition({24, 250});
    auto& power = powerBar({.backgroundImage = block(14, 160, kSlate), .markerImage = block(28, 5, kGold)});
    power.setPosition({450, 200});
    power.start();
    auto& label = stage().add<ZQAnimatedLabel>(
        display(), library().tweens, library().style,
        AnimatedLabelOptions{.label = "+250 points", .shadowStyle = "shade", .x = 70, .y = 295});
    textField({.x = 330,
               .y = 150,
               .size = 14,
               .width = 140,
               .backgroundColor = kSlate,
               .text = "A well-fed fish needs three lines to say what it wants"});
    textField({.x = 330, .y = 220, .size = 14, .width = 140, .backgroundColor = kSlate, .text = "One line"});
    textField({.x = 330, .y = 270, .size = 14, .width = 140, .text = "Typing"});

    press("Fair");
    press("ready");
    press("textField", 3);
    support::typeText(*this, " here");
    label.play();
    wait(300ms);
    // The fill at 60 of 100 ends at x 140, so 130 is green and 150 shows the background. Unmasked,
    // it would reach left to -60 and colour the pixel at 8.
    EXPECT_EQ(pixel({130, 160}), kGreen);
    EXPECT_EQ(pixel({150, 160}), kSlate);
    EXPECT_EQ(pixel({8, 160}), engine::kBlack);
    EXPECT_EQ(pixel({170, 190}), kGold);
    EXPECT_EQ(pixel({30, 220}), kGold);
    EXPECT_EQ(pixel({8, 220}), engine::kBlack) << "the default masks hide the segments that wait";
    EXPECT_EQ(pixel({200, 250}), kCrimson);
    EXPECT_EQ(pixel({130, 250}), engine::kBlack);
    support::saveGalleryPage(*this, "widgets");

    support::pressKey(*this, EditKey::submit);
    popUpHost().openPopUp("Note", "A pop-up");
    support::saveGalleryPage(*this, "pop-up");
    press("close");
}

} // namespace
} // namespace zq

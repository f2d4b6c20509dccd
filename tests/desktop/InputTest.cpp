/*
 * Feeds made-up SDL events through the desktop's input translator and checks what the running game
 * hears of them. The fixture's listeners write touches, back keys, system events and text box
 * phases as short strings into one list, so a test checks both what arrived and in which order.
 * Its helpers build an event, translate it and step the game once before they return. The last
 * test leaves the fixture aside and drives the step pacer alone.
 */
#include "desktop/Pixels.h"
#include "desktop/loop/InputTranslator.h"
#include "desktop/loop/MainLoop.h"
#include "desktop/loop/StepPacer.h"
#include "engine/display/Shapes.h"
#include "support/Keyboard.h"

#include <SDL.h>
#include <fmt/core.h>

namespace {

using namespace engine;
using namespace support;
using testing::ElementsAre;

class Input : public testing::Test, public Rig {
protected:
    Input() {
        runtime().bus.addEventListener(kTouchEvent, *this, [this](const TouchEvent& touch) {
            // The phase's number is the index here, so the names must stand in the order of the
            // enumeration; the lists for system events and text box phases below rely on the same.
            constexpr std::array kPhases{"began", "moved", "ended", "cancelled"};
            heard.push_back(fmt::format("{} {:.0f},{:.0f}", kPhases[static_cast<int>(touch.phase)],
                                        touch.position.x, touch.position.y));
            return true;
        });
        runtime().bus.addEventListener(kKeyEvent, *this, [this](const KeyEvent& key) {
            heard.emplace_back(key.phase == KeyPhase::down ? "back down" : "back up");
            return true;
        });
        runtime().bus.addEventListener(kSystemEvent, *this, [this](SystemEvent event) {
            heard.emplace_back(std::array{"start", "suspend", "resume", "exit"}[static_cast<int>(event)]);
        });
    }

    // The step lets the game handle the event before the next is translated, so `heard` keeps the
    // order of the calls.
    void send(const SDL_Event& event) {
        input.translate(event);
        step();
    }
    void button(Uint32 type, int x, int y, Uint32 mouse = 0, Uint8 which = SDL_BUTTON_LEFT) {
        send({.button = {.type = type, .which = mouse, .button = which, .x = x, .y = y}});
    }
    // SDL gives a finger's place as fractions of the window, not in pixels: 0.25, 0.5 in a window
    // of 480 by 320 is 120, 160.
    void finger(Uint32 type, SDL_FingerID id, float x, float y) {
        send({.tfinger = {.type = type, .touchId = 1, .fingerId = id, .x = x, .y = y}});
    }
    void key(SDL_Keycode code, Uint16 modifiers = 0) {
        for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP})
            send({.key = {.type = type, .keysym = {.sym = code, .mod = modifiers}}});
    }

    Handle<TextBox> openBox(std::string text) {
        auto box = services().textBoxes.newTextBox(
            {.area = {100, 100, 200, 130}, .text = std::move(text), .font = {.size = 12}});
        // The listener is added before the focus is given, or the box's "began" would be missed.
        box->addEventListener(kUserInputEvent, *this, [this](UserInputPhase phase) {
            heard.emplace_back(std::array{"began", "editing", "submitted", "ended"}[static_cast<int>(phase)]);
        });
        services().textBoxes.setKeyboardFocus(box);
        return box;
    }

    desktop::InputTranslator input{host()};
    std::vector<std::string> heard;
};

TEST_F(Input, AResizedWindowLetterboxesThePictureAndTheMouseFollows) {
    SDL_SetWindowSize(host().window().handle(), 480, 640);
    stage().add<Rect>(display(), Bounds{0, 0, 10, 10}).fillColor = kRed;
    EXPECT_THAT(pixel({9, 9}), LooksLike(kRed));
    EXPECT_THAT(pixel({11, 11}), LooksLike(kBlack));

    // The picture of 480 by 320 has bars of 160 pixels above and below it in this window. A press
    // at y 50 is in a bar and starts nothing; one at y 200 is 40 down the picture. A release
    // outside still ends the touch, held to the picture's edge: 900, 10 becomes 480, 0.
    button(SDL_MOUSEBUTTONDOWN, 100, 50);
    button(SDL_MOUSEBUTTONUP, 100, 50);
    button(SDL_MOUSEBUTTONDOWN, 100, 200, 0, SDL_BUTTON_RIGHT);
    button(SDL_MOUSEBUTTONDOWN, 100, 200);
    send({.motion = {.type = SDL_MOUSEMOTION, .state = SDL_BUTTON_LMASK, .x = 120, .y = 260}});
    button(SDL_MOUSEBUTTONUP, 900, 10);
    EXPECT_THAT(heard, ElementsAre("began 100,40", "moved 120,100", "ended 480,0"));
}

TEST_F(Input, FingersKeepTheirIdentityAndDoNotCountAgainAsTheMouse) {
    display().touches().isMultitouchEnabled = true;
    finger(SDL_FINGERDOWN, 7, 0.25, 0.5);
    button(SDL_MOUSEBUTTONDOWN, 240, 320, SDL_TOUCH_MOUSEID);
    finger(SDL_FINGERDOWN, 8, 0.75, 0.5);
    finger(SDL_FINGERUP, 7, 0.25, 0.5);
    finger(SDL_FINGERMOTION, 8, 0.5, 0.25);
    EXPECT_THAT(heard, ElementsAre("began 120,160", "began 360,160", "ended 120,160", "moved 240,80"));
}

TEST_F(Input, EscapeIsBackAndMinimisingStopsTheClock) {
    key(SDLK_ESCAPE);
    send({.key = {.type = SDL_KEYDOWN, .repeat = 1, .keysym = {.sym = SDLK_ESCAPE}}});
    const Millis before = runtime().now();
    // `send` steps the game after the event, and even so the clock must stand still.
    send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}});
    EXPECT_EQ(runtime().now(), before);
    send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_RESTORED}});
    EXPECT_THAT(heard, ElementsAre("back down", "back up", "suspend", "resume"));
}

TEST_F(Input, TheAccelerometerReportsGravityAtTheAskedRate) {
    std::vector<AccelerometerEvent> readings;
    runtime().bus.addEventListener(kAccelerometerEvent, *this,
                                   [&](const auto& reading) { readings.push_back(reading); });
    // A second of steps at rest gives ten readings; the eleventh comes with the step after them,
    // which carries the shake.
    for (int i = 0; i < kStepsPerSecond; ++i)
        send({.sensor = {.type = SDL_SENSORUPDATE, .data = {0, SDL_STANDARD_GRAVITY, 0}}});
    send({.sensor = {.type = SDL_SENSORUPDATE, .data = {3 * SDL_STANDARD_GRAVITY, SDL_STANDARD_GRAVITY, 0}}});

    ASSERT_EQ(readings.size(), 11u);
    EXPECT_NEAR(readings[0].yGravity, -1, 1e-6);
    EXPECT_FALSE(readings[9].isShake);
    EXPECT_TRUE(readings[10].isShake);
    EXPECT_NEAR(readings[10].xGravity + readings[10].xInstant, -3, 1e-6);
}

TEST_F(Input, TheLoopStepsBetweenStartAndExitUntilTheWindowIsClosed) {
    runtime().timers.start(*this, 50ms, [] {
        SDL_Event quit{.type = SDL_QUIT};
        SDL_PushEvent(&quit);
    });
    desktop::runInWindow(host());
    EXPECT_THAT(heard, ElementsAre("start", "exit"));
}

TEST_F(Input, ATextBoxEditsWholeCharactersAtItsCaret) {
    const auto box = openBox("né€");
    // The text goes from "né€" to "né", "nüé", "nü" and "n\nü", which is four edits. The second
    // delete, at the text's end, and the backspace at its start change nothing and report nothing.
    key(SDLK_BACKSPACE);
    key(SDLK_LEFT);
    send({.text = {.type = SDL_TEXTINPUT, .text = "ü"}});
    key(SDLK_DELETE);
    key(SDLK_DELETE);
    key(SDLK_HOME);
    key(SDLK_BACKSPACE);
    key(SDLK_RIGHT);
    key(SDLK_RETURN);
    EXPECT_EQ(box->text(), "n\nü");
    EXPECT_THAT(heard, ElementsAre("began", "editing", "editing", "editing", "editing"));

    // The caret stood two bytes in, after the n and the line break. In the new text that place is
    // inside the three bytes of the one character, so the caret has to move to a character's edge
    // before the 1 goes in.
    box->setText("€");
    typeText(*this, "1");
    EXPECT_EQ(box->text(), "1€");
}

TEST_F(Input, ATextBoxHasTheKeyboardOnlyWhileFocusedAndUncovered) {
    const auto box = openBox("");
    services().alerts.show({"Wait"});
    typeText(*this, "lost");
    // This back closes the alert and does not reach the box. After it, return with control
    // submits, and so does back while the box has the focus.
    back();
    key(SDLK_RETURN, KMOD_LCTRL);
    back();
    tap({150, 115});
    services().textBoxes.setKeyboardFocus(nullptr);
    typeText(*this, "lost");
    back();
    EXPECT_EQ(box->text(), "");
    EXPECT_THAT(heard, ElementsAre("began", "submitted", "submitted", "began 150,115", "ended 150,115",
                                   "ended", "back down", "back up"));
}

TEST_F(Input, ATextBoxScrollsToItsCaretAndMayBeClosedByItsListener) {
    const auto box = openBox("one\ntwo\nthree");
    EXPECT_THAT(texts(), ElementsAre("two\nthree"));
    EXPECT_TRUE(Bounds({120, 115, 135, 130}).contains(find("caret")->contentBounds().center()));
    pressKey(*this, EditKey::home);
    EXPECT_THAT(texts(), ElementsAre("one\ntwo"));

    box->addEventListener(kUserInputEvent, *this, [box](UserInputPhase) { box->removeSelf(); });
    typeText(*this, "a");
    typeText(*this, "b");
    EXPECT_FALSE(box);
}

TEST(StepPacer, KeepsSixtyStepsASecondAtAnyFrameRateAndForgetsAStall) {
    for (const int framesPerSecond : {24, 60, 75, 144}) {
        desktop::StepPacer pacer;
        int steps = 0;
        // A frame is worth 2.5 steps at 24 frames a second and about 0.42 at 144, so the pacer
        // must carry the remainder over or the sum would miss 600.
        for (int frame = 0; frame < 10 * framesPerSecond; ++frame)
            steps += pacer.advance(Millis(1s) / framesPerSecond);
        EXPECT_EQ(steps, 600) << framesPerSecond;
        // After a stall the steps are capped and the rest of the time is dropped, so the next
        // millisecond owes none.
        EXPECT_EQ(pacer.advance(10s), desktop::StepPacer::kMaxStepsPerFrame);
        EXPECT_EQ(pacer.advance(1ms), 0);
    }
}

} // namespace

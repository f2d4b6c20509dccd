/*
 * Checks pictures, sheet images, sprites and text through a display that the fixture inherits from
 * the rig. Sheets made by sheet() share one picture but are separate objects, which the image
 * group test relies on. Sprite playback is compared as a string of events, and text by its wrapped
 * lines and height.
 */
#include "engine/display/ImageGroup.h"
#include "engine/display/Shapes.h"
#include "engine/display/Sprite.h"
#include "engine/display/Text.h"
#include "support/Rig.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using testing::ElementsAre;

constexpr const char* kSheetFile = "assets/ScreenGame/Spawn-sheet.png";

class DrawablesTest : public testing::Test, public support::Rig {
protected:
    /// Three frames of 10 by 10, each trimmed out of a picture of 30 by 20.
    std::shared_ptr<ImageSheet> sheet() {
        // The 10 by 10 cutout lies at (20, 0) in the untrimmed picture, whose centre is (15, 10).
        // Around that centre it covers 5 to 15 across and -10 to 0 down.
        const SheetFrame frame{0, 0, 10, 10, 20, 0, 30, 20};
        return std::make_shared<ImageSheet>(display().loadPicture(kSheetFile), SheetLayout{{3, frame}});
    }
};

TEST_F(DrawablesTest, APictureIsSharedAndFollowsTheScreensResolution) {
    const auto picture = display().loadPicture(kSheetFile);
    EXPECT_EQ(picture, display().loadPicture(kSheetFile));
    // The factor changes at 1.5 and at 4, so 1.49 still gets the single size and 3.9 the double
    // one.
    for (const auto& [scale, factor] : {std::pair{1.0, 1}, {1.49, 1}, {1.5, 2}, {3.9, 2}, {4.0, 4}})
        EXPECT_EQ(picture->textureFor(scale).width(), picture->size().width * factor) << scale;

    EXPECT_FALSE(display().findPicture("missing.png"));
    EXPECT_THAT([&] { display().loadPicture("missing.png"); },
                testing::ThrowsMessage<Error>(testing::HasSubstr("missing.png")));
}

TEST_F(DrawablesTest, ATrimmedFrameLiesWhereItLayInItsPicture) {
    EXPECT_EQ(Image(display(), sheet(), 1).contentBounds(), (Bounds{5, -10, 15, 0}));
    // An image's bounds cover the trimmed cutout, while a sprite's cover the whole 30 by 20
    // picture.
    EXPECT_EQ(Sprite(display(), sheet(), {{"turn", {1, 2}}}).contentBounds(), (Bounds{-15, -10, 15, 10}));
}

TEST_F(DrawablesTest, AnImageGroupTakesImagesOfItsOwnSheetOnly) {
    const auto own = sheet();
    const auto other = sheet();
    auto& group = stage().add<ImageGroup>(display(), own);
    auto& image = group.add<Image>(display(), own, 1);
    // The sprite is accepted although one of its sequences uses the other sheet; only switching to
    // that sequence is refused.
    auto& sprite = group.add<Sprite>(
        display(), own,
        std::vector<SpriteSequence>{{"turn", {1, 2}}, {.name = "other", .frames = {1}, .sheet = other}});
    auto& outside = stage().add<Image>(display(), other, 1);
    const auto refused = testing::ThrowsMessage<Error>(testing::HasSubstr("own sheet only"));

    EXPECT_THAT([&] { group.insert(outside); }, refused);
    EXPECT_EQ(outside.parent(), &stage()) << "a refused object stays where it was";
    EXPECT_THAT([&] { group.add<Image>(display(), other, 1); }, refused);
    EXPECT_THAT([&] { group.add<Rect>(display(), Bounds{0, 0, 1, 1}); }, refused);
    EXPECT_THAT([&] { group.add<Group>(display()); }, refused);
    EXPECT_THAT([&] { image.showFrame(other, 2); }, refused);
    EXPECT_THAT([&] { sprite.setSequence("other"); }, refused);
    EXPECT_EQ(image.sheet(), own);

    image.showFrame(own, 3);
    // Once the image has left the group, the other sheet is allowed. The one child left is the
    // sprite, so the refused additions left nothing behind.
    stage().insert(image);
    image.showFrame(other, 2);
    EXPECT_EQ(group.numChildren(), 1);
}

TEST_F(DrawablesTest, SpritesPlayTheirSequences) {
    // Each event is the first letters of its phase and the frame that shows.
    const std::pair<SpriteSequence, std::string> cases[] = {
        {{.loopCount = 1}, "be1 ne2 ne3 en3 "},
        {{.loopCount = 0}, "be1 ne2 ne3 lo1 ne2 ne3 lo1 "},
        {{.loopCount = 1, .loopDirection = LoopDirection::bounce}, "be1 ne2 bo3 ne2 ne1 en1 "},
        {{.time = 150ms}, "be1 ne2 ne3 "},
        {{.time = 5ms, .loopCount = 2}, "be1 ne2 ne3 lo1 ne2 ne3 en3 "},
    };
    // play() reports the beginning itself and the six steps bring the rest. Without a time, a
    // frame lasts one step. 150 ms over three frames is 50 ms or three steps each, so frame 3
    // shows in step 6. Two passes of 5 ms are shorter than one step, yet no event is left out.
    for (auto [sequence, expected] : cases) {
        sequence.frames = {1, 2, 3};
        Sprite sprite(display(), sheet(), {sequence});
        std::string events;
        sprite.addEventListener(kSpriteEvent, sprite, [&](const SpriteEvent& event) {
            // Indexed by the phase's number, so the order must match SpritePhase.
            const std::array phases{"be", "ne", "bo", "lo", "en"};
            events += phases[static_cast<int>(event.phase)] + std::to_string(sprite.frame()) + ' ';
        });
        sprite.play();
        step(6);
        EXPECT_EQ(events, expected);
    }
}

TEST_F(DrawablesTest, ASpritesListenerMaySwitchItsSequenceOrRemoveIt) {
    const std::vector<SpriteSequence> sequences{{"long", {1, 2, 3}, 1ms, 1}, {"short", {2}, 1ms}};
    auto& sprite = stage().add<Sprite>(display(), sheet(), sequences);
    int loops = 0;
    sprite.addEventListener(kSpriteEvent, *this, [&](const SpriteEvent& event) {
        if (event.phase == SpritePhase::ended) {
            sprite.setSequence("short");
            sprite.play();
        } else if (event.phase == SpritePhase::loop) {
            ++loops;
            sprite.removeSelf();
        }
    });
    sprite.play();
    // Three steps are 50 ms, time for dozens of passes of the 1 ms sequence. A count of one shows
    // that playback stops as soon as the listener removes the sprite.
    step(3);
    EXPECT_EQ(loops, 1);
}

TEST_F(DrawablesTest, TextWrapsAtBlanksAndCutsOnlyBetweenCharacters) {
    // The extra half keeps rounding from pushing a fourth character onto the next line.
    const double width = Text(display(), {.text = "öööö"}).width() + 0.5;
    const Text text(display(), {.text = "ö ö  öööööö\n\nö", .width = width});
    // Blanks at a wrap are dropped, a word too long for a line is cut after four characters, and
    // the empty line between the two breaks stays. In UTF-8 each ö takes two bytes, so a cut by
    // bytes could split one.
    EXPECT_THAT(text.lines(), ElementsAre("ö ö", "öööö", "öö", "", "ö"));
    EXPECT_DOUBLE_EQ(text.height(), 5 * Text(display(), {}).height());
    // Even where no character fits, each line takes one, so wrapping always moves on.
    EXPECT_THAT(Text(display(), {.text = "öö", .width = 1}).lines(), ElementsAre("ö", "ö"));
}

} // namespace
} // namespace engine

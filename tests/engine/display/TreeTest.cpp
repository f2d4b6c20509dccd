/*
 * Checks the display tree: geometry, order of children, removal during callbacks, tweens and what
 * is handed over for drawing. Most tests build a small tree on the rig's stage, move time on with
 * step() or wait(), and look at the objects afterwards. Removal gets the closest look, because an
 * owner's timers, listeners, tweens and sounds must end with it, even when one of them is running.
 * Drawing is checked with a separate display whose graphics only count corners.
 */
#include "engine/audio/Audio.h"
#include "engine/display/Shapes.h"
#include "support/Rig.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::Pointwise;

class TreeTest : public testing::Test, public support::Rig {
protected:
    Rect& addRect(Group& parent, Bounds place = {0, 0, 40, 20}) { return parent.add<Rect>(display(), place); }
};

void expectBounds(const Bounds& actual, const Bounds& expected) {
    // Compared with a tolerance, since turning by 90 degrees leaves rounding errors.
    const auto numbers = [](const Bounds& b) { return std::array{b.xMin, b.yMin, b.xMax, b.yMax}; };
    EXPECT_THAT(numbers(actual), Pointwise(DoubleNear(1e-9), numbers(expected)));
}

TEST_F(TreeTest, AReferencePointMovesNothingAndBecomesThePivot) {
    auto& rect = addRect(stage(), {100, 100, 140, 120});
    rect.xScale = 2;
    rect.setReferencePoint(ReferencePoint::bottomRight);
    // Doubled around its centre at x = 120, the rectangle spans 80 to 160, so its bottom right
    // corner is (160, 120). The position moves there while the bounds stay the same.
    EXPECT_EQ(rect.position(), (Point{160, 120}));
    expectBounds(rect.contentBounds(), {80, 100, 160, 120});

    rect.rotation = 90;
    // Seen from the pivot, the shape reaches 80 to the left and 20 up. The quarter turn makes that
    // 80 up and 20 to the right: 160 to 180 across, 40 to 120 down.
    expectBounds(rect.contentBounds(), {160, 40, 180, 120});
    EXPECT_EQ(rect.width(), 40);
}

TEST_F(TreeTest, AGroupsBoundsHoldHiddenChildrenButNotEmptyGroups) {
    auto& group = stage().add<Group>(display());
    addRect(group, {10, 10, 30, 20});
    addRect(group, {50, 30, 70, 50}).isVisible = false;
    // An empty group has no extent; if its place counted, the bounds would stretch to -500.
    group.add<Group>(display()).x = -500;
    group.setReferencePoint(ReferencePoint::center);
    group.setPosition({200, 100});
    group.setScale(0.5);

    // The children span 10 to 70 and 10 to 50, with the centre at (40, 30). At half scale that is
    // 30 by 20 around (200, 100).
    expectBounds(group.contentBounds(), {185, 90, 215, 110});
    EXPECT_EQ(group.localToContent({10, 10}), (Point{185, 90}));
    EXPECT_EQ(group.contentToLocal({215, 110}), (Point{70, 50}));
}

TEST_F(TreeTest, ChildrenMoveBetweenPlacesAndGroupsButNeverIntoThemselves) {
    auto& group = stage().add<Group>(display());
    auto& a = addRect(group);
    auto& b = addRect(group);
    auto& c = addRect(stage());
    // Positions count from one, so `c` lands between `a` and `b`. It leaves the stage in doing so,
    // and the group is the stage's only child.
    group.insert(2, c);
    a.toFront();
    EXPECT_THAT(group.children(), ElementsAre(&c, &b, &a));
    EXPECT_EQ(stage().numChildren(), 1);
    // The new group is already a child of `group`, so this insertion would close a circle.
    EXPECT_THROW(group.add<Group>(display()).insert(group), Error);
}

// `expected` mirrors the stage with indices from zero, hence the `index + 1` on insertion.
TEST_F(TreeTest, PositionsStayInOrderThroughAnyMixOfRemovalsAndInsertions) {
    Random& random = runtime().random;
    std::vector<DisplayObject*> expected;
    for (int round = 0; round < 500; ++round) {
        const int count = static_cast<int>(expected.size());
        const int index = random.between(0, count);
        // An index equal to the count names no child, so it can only insert, at the end.
        if (index < count && random.uniform() < 0.5) {
            expected[index]->removeSelf();
            expected.erase(expected.begin() + index);
        } else {
            auto& added = stage().insert(index + 1, std::make_unique<Group>(display()));
            expected.insert(expected.begin() + index, &added);
        }
        ASSERT_EQ(stage().numChildren(), expected.size());
        // Reading positions only in every seventh round lets several changes pile up in between.
        if (round % 7 == 0 && !expected.empty()) {
            ASSERT_EQ(stage().positionOf(*expected.back()), expected.size());
            ASSERT_EQ(stage().children(), expected);
        }
    }
}

TEST_F(TreeTest, RemovingAParentFromAChildsCallbackEndsEverythingOfTheChild) {
    auto& group = stage().add<Group>(display());
    auto& rect = addRect(group);
    const Handle handle(rect);
    Handle<Rect> latecomer;
    int strayCalls = 0;
    // Registered before the stray listeners, so it runs first. After the removal the rectangle
    // must stay usable until this callback returns, but nothing done here may bring it back: not
    // the insertion into the stage, nor the child added to the removed group.
    rect.addEventListener(kTouchEvent, rect, [&](auto&) {
        group.removeSelf();
        rect.removeSelf();
        rect.x = 5;
        latecomer = addRect(group);
        stage().insert(rect);
        return false;
    });
    // The comparison is false on each call, so a stray listener would be counted without claiming
    // the touch and hiding others.
    const auto stray = [&](auto&&...) { return ++strayCalls < 0; };
    rect.addEventListener(kTouchEvent, rect, stray);
    group.addEventListener(kTouchEvent, *this, stray);
    runtime().bus.addEventListener(kFrameEvent, rect, stray);
    runtime().timers.start(rect, 0ms, stray);
    // The test owns this tween and the rectangle is only its target; losing the target must end it
    // too, without a completion.
    display().tweens().to(*this, rect, {.x = 9, .time = 0ms, .onComplete = stray});

    tap({5, 5});
    EXPECT_EQ(strayCalls, 0);
    EXPECT_FALSE(handle);
    EXPECT_FALSE(latecomer);
    EXPECT_EQ(stage().numChildren(), 0);
}

TEST_F(TreeTest, AnyCallbackMayRemoveItsOwnerAndTheOwnersParent) {
    using Removal = std::function<void()>;
    const SoundHandle sound = engine().audio.loadSound("assets/Sounds/snd_button_play.mp3");
    // Each entry hooks the removal to another source of callbacks, with the rectangle as owner.
    const std::vector<std::pair<std::string, std::function<void(Rect&, const Removal&)>>> sources{
        {"timer", [&](Rect& rect, const Removal& remove) { runtime().timers.start(rect, 10ms, remove); }},
        {"repeating timer",
         [&](Rect& rect, const Removal& remove) { runtime().timers.start(rect, 10ms, remove, kForever); }},
        {"frame",
         [&](Rect& rect, const Removal& remove) {
             // `remove` refers to a temporary that is gone once `listen` returns, so the listener
             // needs its own copy.
             runtime().bus.addEventListener(kFrameEvent, rect, [remove](auto&) { remove(); });
         }},
        {"tween",
         [&](Rect& rect, const Removal& remove) {
             display().tweens().to(rect, rect, {.x = 9, .time = 50ms, .onComplete = remove});
         }},
        {"answer", [&](Rect& rect, const Removal& remove) { runtime().post(rect, remove); }},
        {"touch",
         [&](Rect& rect, const Removal& remove) {
             rect.addEventListener(kTouchEvent, rect, [remove](auto&) {
                 remove();
                 return true;
             });
         }},
        {"sound completion",
         [&](Rect& rect, const Removal& remove) {
             engine().audio.play(sound, {}, rect, [remove](auto&) { remove(); });
         }},
    };
    for (const auto& [name, listen] : sources) {
        SCOPED_TRACE(name);
        auto& group = stage().add<Group>(display());
        auto& rect = addRect(group);
        addRect(group);
        const Handle<Rect> handle(rect);
        int calls = 0;
        listen(rect, [&] {
            ++calls;
            group.removeSelf();
            rect.removeSelf();
            rect.x = 5;
            // A timer started for an owner already removed must not fire, or `calls` would reach
            // 2.
            runtime().timers.start(rect, 0ms, [&] { ++calls; });
        });
        tap({5, 5});
        // The tap serves the touch entry; the three seconds leave time for the others, and for a
        // repeating timer to fire again if it had survived.
        wait(3s);
        EXPECT_EQ(calls, 1);
        EXPECT_FALSE(handle);
        EXPECT_EQ(stage().numChildren(), 0);
    }
}

TEST_F(TreeTest, ATweenStartsFromWhereItsDelayFindsTheTargetAndEndsExactly) {
    auto& rect = addRect(stage());
    int completions = 0;
    const Tween tween = display().tweens().to(*this, rect,
                                              {.x = 100,
                                               .delta = true,
                                               .time = 500ms,
                                               .delay = 100ms,
                                               .transition = easing::inQuad,
                                               .onComplete = [&] { ++completions; }});
    // The delay is 6 steps and the run 30. After 3 + 18 steps the tween is 15 steps in, half its
    // time, and inQuad gives 0.5 * 0.5 = 0.25 of the way. From the 50 set during the delay that is
    // 50 + 25 = 75.
    step(3);
    rect.x = 50;
    step(18);
    EXPECT_NEAR(rect.x, 75, 1e-9);
    step(15);
    EXPECT_EQ(rect.x, 150);
    EXPECT_FALSE(tween.isRunning());
    step();
    EXPECT_EQ(completions, 1);
}

TEST_F(TreeTest, FromAndDissolveRunBackAndACancelledTweenStaysPut) {
    auto& a = addRect(stage());
    auto& b = addRect(stage());
    Tween back = display().tweens().from(*this, a, {.width = 140, .time = 1s});
    display().tweens().dissolve(*this, a, b, 1s);
    // from() puts the start value in place at once, before any step has run.
    EXPECT_EQ(a.width(), 140);
    wait(250ms);
    EXPECT_NEAR(b.alpha, 0.25, 1e-9);
    back.cancel();
    wait(1s);
    // A quarter of the way from 140 back to 40 is 115, where cancelling leaves it. The dissolve on
    // the same rectangle runs on to its end.
    EXPECT_NEAR(a.width(), 115, 1e-9);
    EXPECT_EQ(a.alpha, 0);
}

/// Counts the corners that the display hands over to be drawn.
class CornerCounter : public Graphics {
public:
    std::shared_ptr<Texture> loadImage(const std::filesystem::path&) override { return nullptr; }
    std::shared_ptr<MaskTexture> loadMask(const std::filesystem::path&) override { return nullptr; }
    std::shared_ptr<Texture> newTexture(int, int, std::string_view) override { return nullptr; }
    std::size_t textureMemoryUsed() const override { return 0; }
    double lineHeight(const Font&) override { return 0; }
    double lineWidth(const Font&, std::string_view) override { return 0; }
    std::shared_ptr<Texture> renderLine(const Font&, std::string_view, double) override { return nullptr; }
    void drawTriangles(const Texture*, BlendMode, std::span<const Vertex> vertices,
                       std::span<const int>) override {
        // A rectangle hands over four corners, so the total tells how many were drawn.
        corners += static_cast<int>(vertices.size());
    }
    void beginMasked() override {}
    void endMasked(const MaskTexture&, std::span<const Vertex, 4>) override {}

    int corners = 0;
};

TEST_F(TreeTest, WhatIsTransparentOrOffTheScreenIsNotHandedOver) {
    CornerCounter graphics;
    Display counted(runtime(), graphics, {});
    Group& stage = counted.stage();
    // Objects belong to the display they are made for, so the fixture's addRect(), which uses the
    // rig's display, will not do here.
    const auto addRect = [&](Group& parent, Bounds place = {0, 0, 40, 20}) -> Rect& {
        return parent.add<Rect>(counted, place);
    };
    addRect(stage, {470, 310, 500, 340});
    addRect(stage, {481, 0, 520, 20});
    addRect(stage, {100, 100, 140, 120}).alpha = 0;
    addRect(stage, {100, 100, 140, 120}).isVisible = false;
    addRect(stage, {100, 100, 140, 120}).fillColor = kTransparent;
    auto& faded = stage.add<Group>(counted);
    faded.alpha = 0;
    addRect(faded);
    auto& above = stage.add<Group>(counted);
    // The child is 20 high, so this puts it from -21 to -1, just above the screen. Its own place
    // would be visible; only the group's offset hides it.
    above.y = -21;
    addRect(above);

    counted.draw({960, 640});
    EXPECT_EQ(graphics.corners, 4) << "only the rectangle that reaches into the corner";
}

TEST(ContentMetrics, TheContentAreaIsTurnedAndCentredOnEachScreen) {
    const auto visible = [](int width, int height) {
        return ContentMetrics({}, {.pixelWidth = width, .pixelHeight = height}).visibleArea;
    };
    // The content is 480 by 320, scaled to fit and centred. At 1136 by 640 the scale is 2, which
    // shows 568 across and leaves 44 on either side. At 1024 by 768 the width decides: the height
    // shows 360, 20 more above and below. An upright screen swaps the two sides.
    EXPECT_EQ(visible(960, 640), (Bounds{0, 0, 480, 320}));
    EXPECT_EQ(visible(1136, 640), (Bounds{-44, 0, 524, 320}));
    EXPECT_EQ(visible(1024, 768), (Bounds{0, -20, 480, 340}));
    EXPECT_EQ(visible(640, 1136), (Bounds{0, -44, 320, 524}));
}

} // namespace
} // namespace engine

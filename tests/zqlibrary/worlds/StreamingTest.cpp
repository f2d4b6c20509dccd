/*
 * Drives the library's scrolling and streaming classes against a simulated screen and checks the
 * ids, positions and events that result. The fixtures build boxes with short ids, so that a
 * group's content can be compared as one string. Stage and grid tests scroll by assigning the x of
 * a shared group and calling update(), which builds what comes into view and removes what has left
 * it. Parallax and background tests move the object through its own methods instead. The last
 * tests cover a group that hands its movement on to its children, and the linking of level items
 * by name.
 */
#include "engine/display/Shapes.h"
#include "support/LibraryRig.h"
#include "zqlibrary/core/ZQRequire.h"
#include "zqlibrary/worlds/ZQDameReader.h"
#include "zqlibrary/worlds/ZQMovingBackground.h"
#include "zqlibrary/worlds/ZQParallax.h"
#include "zqlibrary/worlds/ZQPhysicsGroup.h"

#include <gmock/gmock.h>

namespace zq {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

// The rig's screen runs from (0, 0) to (480, 320).
class WorldTest : public testing::Test, public support::LibraryRig {
protected:
    std::unique_ptr<DisplayObject> newBox(const std::string& id, Point center, Size size) {
        auto box = std::make_unique<engine::Rect>(display(), Bounds::around(center, size));
        box->id = id;
        return box;
    }

    // The builder runs later, when an image is needed, so it holds copies of the size and id. It
    // also holds the fixture's pointer, so it must not be called after the test has ended.
    ImageDescription picture(Size size, const std::string& id = "") {
        return {.builder = [this, size, id] { return newBox(id, {}, size); }};
    }

    // Joins the ids in child order, so the result shows the stacking as well as the content. An
    // empty group gives an empty string.
    static std::string idsIn(const Group& group) {
        std::string ids;
        for (const DisplayObject* child : group.children())
            ids += child->id;
        return ids;
    }

    Images& images = library().images;
    // Owned by the stage; the tests keep only a reference. A negative x scrolls to the right: at x
    // = -110 the screen's left edge shows content x 110.
    Group& world = stage().add<Group>(display());
};

class StageTest : public WorldTest {
protected:
    StageTest() {
        runtime().bus.addEventListener(kStageEvent, *this, [this](const StageEvent& event) {
            // Indexed by the numeric value of the phase, so the strings must stay in the order of
            // its enumerators. A low buffer event carries no item, hence no trailing space in its
            // entry.
            const char* const phases[] = {"add ", "remove ", "didRemove ", "lowBuffer"};
            log.push_back(phases[static_cast<int>(event.phase)] + (event.item ? event.item->id : ""));
        });
    }

    /// A point trigger that builds a box of 20 by 20.
    ZQStage::Params buffer(ZQStage& streamer, const std::string& id, double x) {
        auto params = std::make_shared<StageItemParams>();
        params->triggerX = x;
        params->newItem = [this, id](const StageItemParams& own) {
            return newBox(id, {own.triggerX, 0}, {20, 20});
        };
        streamer.addParamsToBuffer(params);
        // The streamer shares this object, so a test can still set fields such as triggerTick or
        // isRemovable after the entry has been buffered.
        return params;
    }

    std::vector<std::string> log;
};

TEST_F(StageTest, BuildsAtTheInsertFrameAndRemovesBeyondTheRemoveFrame) {
    // Only the left exit offset is set here. The other sides keep their default margin of 30, so
    // an item is built up to x = 480 + 30 = 510: "b" is just inside and "c" at 511 just outside.
    ZQStage streamer(world, {.stageExitOffsetLeft = -100});
    buffer(streamer, "a", 0);
    buffer(streamer, "b", 510);
    buffer(streamer, "c", 511);
    buffer(streamer, "dropped", 511)->isRemovable = true;
    streamer.init();
    EXPECT_EQ(idsIn(world), "ab");
    // Only "c" still waits. "dropped" has the same trigger, but a removable entry that is out of
    // the frame is discarded instead of kept.
    EXPECT_EQ(streamer.itemParamsBuffer().size(), 1U);

    world.x = -110;
    streamer.update();
    EXPECT_EQ(streamer.firstItem()->id, "a");
    EXPECT_EQ(streamer.lastItem()->id, "c");
    EXPECT_EQ(streamer.getStageOffset(), (Point{110, 0}));
    // The frame moves with the offset of 110: left 110 - 100 = 10, right 110 + 480 + 30 = 620. Box
    // "a" spans -10 to 10, so it still touches the left side and stays.
    EXPECT_EQ(streamer.getRemoveFrame(), (Bounds{10, -30, 620, 350}));

    // One unit further the frame starts at 11, past the right edge of "a" at 10, and the box goes.
    world.x = -111;
    streamer.update();
    EXPECT_THAT(log, ElementsAre("add a", "add b", "add c", "remove a", "didRemove a"));
    EXPECT_EQ(idsIn(world), "bc");
}

TEST_F(StageTest, TriggerTicksCountFromTheFirstSightingAlsoWhileOutOfFrame) {
    ZQStage streamer(world);
    buffer(streamer, "a", 0)->triggerTick = 3;
    // This first sighting starts the count, and the argument of 10 does not shorten the wait. The
    // next three updates make up the three ticks, the first of them with the trigger out of the
    // frame; the item is built on the third, when it is back in view.
    streamer.update(10);
    world.x = 1000;
    streamer.update();
    world.x = 0;
    streamer.update();
    EXPECT_THAT(log, IsEmpty());
    streamer.update();
    EXPECT_THAT(log, ElementsAre("add a"));
}

TEST_F(StageTest, RefillsALowBufferInTimeForTheSameStep) {
    const auto refill = [this](ZQStage& own) { buffer(own, "r", 0); };
    // With adding switched off, the entries at x = 0 stay buffered although they are in view, so
    // the log shows refills alone.
    ZQStage streamer(
        world, {.shouldAddItemOnUpdate = false, .minimumBufferSize = 2, .addNewItemParamsToBuffer = refill});
    streamer.update();
    streamer.update();
    EXPECT_THAT(log, ElementsAre("lowBuffer", "lowBuffer"));

    log.clear();
    streamer.setConfiguration({.minimumBufferSize = 2, .addNewItemParamsToBuffer = refill});
    streamer.update();
    // Both refills come before the first build, so new entries are there in time to be built.
    EXPECT_THAT(log, ElementsAre("lowBuffer", "lowBuffer", "add r", "add r"));

    int calls = 0;
    ZQStage kept(world, {.minimumBufferSize = 1}, [&](ZQStage&) { ++calls; });
    kept.update();
    EXPECT_EQ(calls, 0) << "the top-level function is no refill hook";
    // The function passed as the third constructor argument runs only when it is called by name,
    // as here. The update above left it alone although the buffer was below its minimum of 1.
    kept.addItemParamsToBuffer(kept);
    EXPECT_EQ(calls, 1);
}

TEST_F(StageTest, RemovesOnlyItsOwnItemsAndFinishesEmpty) {
    ZQStage streamer(world, {.onFinish = [this](ZQStage&) { log.emplace_back("finish"); }});
    for (const char* id : {"a", "b", "c"})
        buffer(streamer, id, 0);
    buffer(streamer, "far", 9000);
    streamer.update();
    log.clear();

    // The streamer did not build this box, so the call has no effect: no event is sent and the box
    // outlives finish().
    streamer.removeItemFromStage(world.insert(newBox("stranger", {}, {1, 1})));
    streamer.removeItemOnUpdate(*find("b"));
    // Asking twice for the same item must give one removal and one pair of events.
    streamer.removeItemOnUpdate(*find("b"));
    // An item that removes itself leaves without stage events, and the streamer must not touch it
    // again in update() or finish().
    find("c")->removeSelf();
    streamer.update();
    streamer.finish();
    // onFinish runs before the remaining items are removed, so "finish" precedes the events of
    // "a". The entry "far" is dropped from the buffer without ever being built.
    EXPECT_THAT(log, ElementsAre("remove b", "didRemove b", "finish", "remove a", "didRemove a"));
    EXPECT_EQ(idsIn(world), "stranger");
    EXPECT_THAT(streamer.itemParamsBuffer(), IsEmpty());
}

TEST_F(StageTest, AListenerMayChangeTheBufferOrRemoveTheGroupDuringTheWalk) {
    ZQStage streamer(world);
    buffer(streamer, "a", 0);
    const auto withdrawn = buffer(streamer, "b", 0);
    buffer(streamer, "c", 0);
    buffer(streamer, "d", 0);
    // Runs inside the streamer's walk over its buffer. At "a" it withdraws "b", which is then
    // skipped; at "c" it removes the group, which ends the walk before "d" or a "late" entry is
    // built. Withdrawing "b" a second time, at "c", does nothing.
    world.addEventListener(kStageEvent, *this, [&](const StageEvent& event) {
        streamer.removeParamsFromBuffer(withdrawn);
        buffer(streamer, "late", 0);
        if (event.item->id == "c")
            world.removeSelf();
    });
    streamer.update();
    step();
    streamer.update();
    EXPECT_THAT(log, ElementsAre("add a", "add c"));
}

class GridTest : public WorldTest {
protected:
    /// Three columns, "a" to "c", of one row.
    GridOptions strip(Size cell, PerAxis<bool> loops) {
        return {.images = {{{picture(cell, "a")}, {picture(cell, "b")}, {picture(cell, "c")}}},
                .width = cell.width,
                .height = cell.height,
                .loops = loops};
    }

    // Collects the waiting cells in a set, so the order of the buffer does not matter to the
    // expectations. They list cells by column first, then by row. The cast relies on each entry of
    // a grid's buffer being a CellParams.
    static std::set<GridIndex> buffered(const ZQGridController& grid) {
        std::set<GridIndex> cells;
        for (const auto& params : grid.itemParamsBuffer())
            cells.insert(static_cast<const CellParams&>(*params).cell);
        return cells;
    }
};

TEST_F(GridTest, BuildsTheFirstViewAndThenTheCellsThatTouchIt) {
    GridOptions options = strip({480, 320}, true);
    options.getZIndexForItem = [](const ZQGridController&, DisplayObject&, GridIndex cell) {
        return cell.column == 0 ? std::optional(1) : std::nullopt;
    };
    ZQGridController grid(images, world, options);
    EXPECT_EQ(idsIn(world), "a");
    for (int i = 0; i < 3; ++i) {
        grid.update();
        // Cells are numbered from 1, so column 0 wraps round to the last image, "c". The callback
        // inserts that column at index 1, behind the others, which puts the three "c" boxes first.
        // Repeated updates without scrolling must not build a cell twice.
        EXPECT_EQ(idsIn(world), "cccababab");
    }
    EXPECT_EQ(grid.boundary(), (GridBox{0, 2, 0, 2}));
    // Wrapping also holds for negative indices: column -3 lies two whole turns of three below
    // column 3. With a single row, row 7 becomes 1.
    EXPECT_EQ(grid.imageIndexForIndex({-3, 7}), (GridIndex{3, 1}));

    grid.finish();
    grid.loadCoordinate({10, 0});
    // The view runs from x = 10 to 490 and overlaps columns 1 and 2. Rows 0 and 2 merely touch its
    // edges and are not part of a first view. The cells are buffered here and not yet built.
    EXPECT_THAT(buffered(grid), ElementsAre(GridIndex{1, 1}, GridIndex{2, 1}));
}

TEST_F(GridTest, AnEndlessAxisKeepsAScreenfulAndABoundedOneRunsOut) {
    for (const bool loops : {true, false}) {
        ZQGridController grid(images, world, strip({200, 320}, {loops, false}));
        for (world.x = 0; world.x > -2150;) {
            world.x -= 50;
            grid.update();
            // The screen is 480 wide and the cells 200, so at most four columns touch it at these
            // steps of 50.
            ASSERT_LE(world.numChildren(), 4);
        }
        // At x = -2150 the view covers 2150 to 2630, which is columns 11 to 14; modulo three these
        // show "b", "c", "a", "b". The bounded grid ends at x = 600 and is long out of sight.
        EXPECT_EQ(idsIn(world), loops ? "bcab" : "");
        EXPECT_EQ(buffered(grid).empty(), !loops);
        grid.finish();
        // The next grid builds its first view in its constructor, before the inner loop sets x
        // again, so the group must be back at the origin by then.
        world.x = 0;
    }
}

TEST_F(GridTest, CornersOfTheRingAreBufferedOnlyInsideTheGridUnlessBothAxesLoop) {
    const GridOptions options{
        .width = 500,
        .height = 400,
        .loops = {true, false},
        .getImageForCoordinates = [](const ZQGridController&, GridIndex) { return TileSpec{}; },
        .getGridDimensions =
            [] {
                return GridSize{2, 2};
            }};
    const ZQGridController grid(images, world, options);
    // Cell (1, 1) fills the first view and the ring around it is waiting. Column 0 is kept at the
    // side because columns loop, but corner (0, 2) is not, since it lies outside the 2 by 2 grid.
    // Row 0 is missing because rows do not loop.
    EXPECT_THAT(buffered(grid),
                ElementsAre(GridIndex{0, 1}, GridIndex{1, 2}, GridIndex{2, 1}, GridIndex{2, 2}));
}

TEST_F(GridTest, EmptyCellsAndShiftedTilesFreeTheirOwnCells) {
    const TileSpec shifted{.image = picture({10, 10}, "s"), .offsetX = 150, .offsetXVariation = 20};
    ZQGridController grid(images, world,
                          {.images = {{shifted, {}}}, .width = 200, .height = 320, .loops = false});
    // An empty cell counts as an item without a display object, so two items stand against one
    // child.
    EXPECT_EQ(grid.items().size(), 2U);
    ASSERT_EQ(idsIn(world), "s");
    // The cell's centre at 100 plus the offset of 150 gives 250, and the variation adds up to 20.
    // The box thus stands over column 2 but still belongs to cell (1, 1), which is the one freed
    // when it leaves.
    EXPECT_THAT(world.child(1).x, testing::AllOf(testing::Gt(250), testing::Lt(270)));

    world.x = -400;
    grid.update();
    EXPECT_FALSE(grid.getOccupiedForColumnRow({1, 1}));
    // Column 2 ends at x = 400 and still touches the view. It is freed one unit later.
    EXPECT_TRUE(grid.getOccupiedForColumnRow({2, 1}));
    world.x = -401;
    grid.update();
    EXPECT_THAT(grid.items(), IsEmpty());
    EXPECT_FALSE(grid.getOccupiedForColumnRow({2, 1}));
}

TEST_F(GridTest, ParallaxLayersTakeTheirShareOfEveryKindOfMovement) {
    const GridOptions grid = strip({200, 320}, true);
    auto& parallax = world.add<ZQParallax>(
        images,
        ParallaxOptions{.layers = {{grid}, {.grid = grid, .layerYOffset = 7, .velocityFactor = {0.5, 0}}}});
    const auto origin = [&](int layer) { return parallax.layer(layer).group->localToContent({}); };
    // Index 1 is the back of the group, so the second layer lies behind the first.
    EXPECT_EQ(&parallax.child(1), parallax.layer(2).group.get());

    parallax.move({-40, 10});
    // move() shifts the layers but leaves the reported position alone; setPosition() changes both.
    EXPECT_EQ(parallax.position(), Point());
    parallax.setPosition({-20, 30});
    EXPECT_EQ(parallax.position(), (Point{-20, 30}));
    parallax.start();
    // A second start must not double the speed: 60 steps move the first layer by 60, not 120.
    parallax.start();
    step(60);
    parallax.stop();
    step(5);
    // The x values add up as -40 - 20 - 60 = -120, and y as 10 + 30 = 40. The second layer takes
    // half of x and none of y, which leaves its own offset of 7.
    EXPECT_EQ(origin(1), (Point{-120, 40}));
    EXPECT_EQ(origin(2), (Point{-60, 7}));

    parallax.loadPosition({120, 0});
    EXPECT_THAT(parallax.layer(1).items(), IsEmpty());
    // loadPosition() leaves the layer without items; a move by nothing is enough to build the
    // view.
    parallax.move({});
    EXPECT_EQ(idsIn(*parallax.layer(1).group), "abc");
}

class MovingBackgroundTest : public WorldTest {
protected:
    /// The images' bounds, from left to right or from top to bottom.
    static std::vector<Bounds> chainOf(const Group& background) {
        std::vector<Bounds> chain;
        for (const DisplayObject* image : background.children())
            chain.push_back(image->contentBounds());
        // The sum sorts along either axis as long as images start further apart than they differ
        // sideways. Centred images 100 and 70 high differ by 15 at the top, while their starts are
        // at least 70 apart.
        std::ranges::sort(chain, {}, [](const Bounds& bounds) { return bounds.xMin + bounds.yMin; });
        return chain;
    }
};

TEST_F(MovingBackgroundTest, CoversTheScreenWithoutGapOrOverlapWhateverTheVelocity) {
    for (const Point sense : {Point{5, 0}, {-1, 0}, {0, 1}, {0, -3}}) {
        const bool isHorizontal = sense.x != 0;
        const auto low = [&](const Bounds& bounds) { return isHorizontal ? bounds.xMin : bounds.yMin; };
        const auto high = [&](const Bounds& bounds) { return isHorizontal ? bounds.xMax : bounds.yMax; };
        ZQMovingBackground background(
            images, {.images = {{picture({100, 100})}, {picture({70, 70})}}, .sense = sense});
        const double span = isHorizontal ? 480 : 320;
        // Steps longer than the images too.
        for (const double velocity : {-7, 0, 9, -4, 150, -130, 400}) {
            // What the screen shows after the step, what it showed before, and one behind.
            const auto most = static_cast<std::size_t>(std::ceil((span + std::abs(velocity)) / 70)) + 2;
            for (int i = 0; i < 200; ++i) {
                background.moveBackground(velocity);
                const auto chain = chainOf(background);
                ASSERT_LE(chain.size(), most) << velocity;
                for (std::size_t k = 1; k < chain.size(); ++k)
                    ASSERT_EQ(low(chain[k]), high(chain[k - 1]));
                ASSERT_LE(low(chain.front()), 0);
                ASSERT_GE(high(chain.back()), span);
            }
        }
    }
}

TEST_F(MovingBackgroundTest, OffsetsGiveGapsAtOnceAndSidewaysShiftsOnlyToLaterImages) {
    ZQMovingBackground background(
        images, {.images = {{.image = picture({100, 10}), .offsetX = {10, 30}, .offsetY = 40}},
                 .sense = {-1, 0},
                 .velocity = 2});
    const auto first = chainOf(background);
    // The first image sits flush with the right edge and centred at y = 160, without either
    // offset.
    EXPECT_EQ(first.back(), (Bounds{380, 155, 480, 165}));
    std::set<double> gaps;
    for (std::size_t k = 1; k < first.size(); ++k)
        gaps.insert(first[k].xMin - first[k - 1].xMax);
    // A set drops equal values, so the sizes match only if each gap was drawn anew.
    EXPECT_EQ(gaps.size(), first.size() - 1);
    EXPECT_GE(*gaps.begin(), 10);
    EXPECT_LE(*gaps.rbegin(), 30);

    background.moveBackground();
    EXPECT_EQ(background.child(1).x, 428);
    // The first image now ends at 478 and the gap is at least 10, so the new one starts at 488 or
    // later. It also takes the sideways offset: 160 + 40 = 200.
    EXPECT_GT(chainOf(background).back().xMin, 480);
    EXPECT_EQ(chainOf(background).back().center().y, 200);
}

TEST_F(MovingBackgroundTest, LaysOutAPlaceOnRequestBehindTheImageBeforeIt) {
    ZQMovingBackground background(images, {.images = {{picture({100, 100})}}, .sense = {1, 0}});
    // An empty place, six images from the right edge leftwards, and an empty place.
    ASSERT_EQ(background.numChildren(), 6);
    EXPECT_FALSE(background.infoToImage(1)) << "the place before it, the last, is empty";
    // With no image before it to follow, the new one goes to the starting place at the right edge,
    // where the first image also stands.
    EXPECT_EQ(background.child(7).position(), (Point{430, 160}));
    EXPECT_TRUE(background.infoToImage(8));
    // The six images have their centres from 430 down to -70, so the next one follows at -170.
    EXPECT_EQ(background.child(8).position(), (Point{-170, 160}));
    EXPECT_THAT([&] { background.infoToImage(9); },
                ThrowsMessage<engine::Error>(HasSubstr("infoToImage - there is no place 9 among 8")));

    background.initialize();
    EXPECT_EQ(background.numChildren(), 9) << "one more image, wholly off the screen behind the last";
    EXPECT_EQ(background.child(9).x, -270);
}

TEST_F(MovingBackgroundTest, RefusesWhatCannotBeLaidOut) {
    const BackgroundImage plain{picture({100, 100})};
    const std::pair<MovingBackgroundOptions, const char*> cases[] = {
        {{{}, {1, 0}}, "list of images is empty"},
        {{{plain}, {0, 0}}, "Sense must be either vertical or horizontal"},
        {{{plain}, {1, 1}}, "Sense must be either vertical or horizontal"},
        {{{BackgroundImage{}}, {1, 0}}, "Images info not provided correctly"},
        {{{{picture({0, 0})}}, {1, 0}}, "never cover the screen"},
        {{{{plain.image, -100}}, {1, 0}}, "never cover the screen"},
        {{{{plain.image, -130}}, {1, 0}}, "never cover the screen"},
    };
    for (const auto& entry : cases) {
        EXPECT_THAT([&] { ZQMovingBackground background(images, entry.first); },
                    ThrowsMessage<engine::Error>(HasSubstr(entry.second)));
    }
}

TEST_F(WorldTest, APhysicsGroupMovesItsChildrenAndTheirBodiesButNeverItself) {
    engine().physics.setGravity({});
    engine().physics.start();
    auto& group = world.add<ZQPhysicsGroup>(display());
    // The group is still empty, so this only records the position. Children inserted later keep
    // their own coordinates.
    group.setX(100);
    DisplayObject& rider = group.insert(newBox("rider", {10, 50}, {20, 20}));
    DisplayObject& label = group.insert(newBox("label", {10, 80}, {20, 20}));
    label.setReferencePoint(ReferencePoint::topLeft);
    DisplayObject& gate = world.insert(newBox("gate", {300, 60}, {20, 20}));
    engine().physics.addBody(rider);
    engine().physics.addBody(gate, {.type = engine::BodyType::static_, .fixtures = {{.isSensor = true}}});
    int contacts = 0;
    gate.addEventListener(engine::kCollisionEvent, *this, [&](const engine::CollisionEvent&) { ++contacts; });

    group.translate({5, 0});
    group.setY(10);
    step(2);
    // The movement of (5, 10) went into the child's coordinates. The label moves by the same
    // amount despite its other reference point and its lack of a body.
    EXPECT_EQ(rider.position(), (Point{15, 60}));
    EXPECT_EQ(label.position(), (Point{15, 90}));
    EXPECT_EQ(contacts, 0);

    display().tweens().to(*this, group, {.x = 390, .time = 200ms});
    wait(300ms);
    EXPECT_EQ(group.position(), (Point{390, 10}));
    // The group goes from 105 to 390, and the same 285 takes the rider from 15 to 300, onto the
    // gate. The single contact shows that its body went along.
    EXPECT_NEAR(rider.x, 300, 1e-6);
    EXPECT_NEAR(rider.contentBounds().center().x, 300, 1e-6);
    EXPECT_EQ(contacts, 1);

    group.setScale(2);
    step();
    // The group's own origin stays at the content origin, although it reports a position of (390,
    // 10).
    EXPECT_NEAR(group.localToContent({}).length(), 0, 1e-9);
}

TEST_F(WorldTest, ALevelsLinksAreResolvedTheSameAtEveryReading) {
    library().loader.provideValue<Level>(
        "levels.reef",
        {.layers = {{.items = {{"a"}, {"b"}, {}}}, {.items = {{"b", {{"kind", "door"}}}, {"c"}}}},
         .links = {{"a", "b"}, {"a", "c"}, {"c", "c"}}});
    const ZQDameReader reader(library().loader);
    Level& level = reader.readFile("levels.reef");
    // The second reading returns the same object and resolves its links again. The lists below
    // must therefore be rebuilt, not appended to, or each link would appear twice.
    EXPECT_EQ(&reader.readFile("levels.reef"), &level);

    LevelItem& a = level.layers[0].items[0];
    // Two items are named "b"; a link by that name goes to the later one.
    LevelItem& laterB = level.layers[1].items[0];
    LevelItem& c = level.layers[1].items[1];
    EXPECT_THAT(a.linksTo, ElementsAre(&laterB, &c));
    EXPECT_THAT(laterB.linksFrom, ElementsAre(&a));
    EXPECT_THAT(c.linksTo, ElementsAre(&c));
    EXPECT_THAT(c.linksFrom, ElementsAre(&a, &c));

    // Adding a link does not move the items, so the references above stay valid. The next reading
    // resolves the links anew and meets the unknown name.
    level.links.push_back({"a", "ghost"});
    EXPECT_THAT([&] { reader.readFile("levels.reef"); },
                ThrowsMessage<engine::Error>(HasSubstr("\"ghost\"")));
    EXPECT_THAT([&] { reader.readFile("levels.none"); },
                ThrowsMessage<engine::Error>(HasSubstr("levels.none")));
}

} // namespace
} // namespace zq

/*
 * Drives a scroll list with touches, glides and edits, and checks where its items stand, which
 * index each has and which focus events they send. The fixture builds lists around one focus point
 * out of items that log their events, so a test clears or takes the log, acts, lets time pass and
 * compares. Much of it concerns edits that overlap: an animated addition or removal settles only
 * after some frames, and meanwhile touches, further edits or calls from inside the list's own
 * callbacks can arrive. Expected positions follow from item lengths and margins alone.
 */
#include "zqlibrary/ui/widgets/ZQScrollList.h"

#include "engine/controls/Button.h"
#include "engine/display/Shapes.h"
#include "engine/display/Text.h"
#include "support/Gallery.h"
#include "support/LibraryRig.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace zq {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Names = std::vector<std::string>;

// Serves as the centre of the lists that make builds and as the start of most touches. With focus
// disabled the list's near edge starts here, at x = 240; otherwise the focused item is centred on
// it.
constexpr Point kFocus{240, 160};

/// Horizontal lists of items that are 100 units long.
class ZQScrollListTest : public testing::Test, public support::LibraryRig {
protected:
    std::unique_ptr<DisplayObject> item(const std::string& id, double length = 100, double height = 80) {
        auto group = std::make_unique<Group>(display());
        group->id = id;
        // The rectangle is centred on the group's origin, so the x of an item is its middle: the
        // first of a row of 100-unit items stands at 50, the second at 150.
        group->add<engine::Rect>(display(), Bounds::around({}, {length, height}));
        group->addEventListener(kFocusEvent, *this, [this](const FocusEvent& event) {
            events.push_back((event.phase == FocusPhase::got ? "got " : "lost ") + event.target.id);
        });
        group->addEventListener(engine::kTouchEvent, *this, [this](const TouchEvent& event) {
            // Only the end of a touch is logged, so "touched" appears when the list let the whole
            // touch through to the item and not when it turned it into a drag.
            if (event.phase == TouchPhase::ended)
                events.push_back("touched " + event.target->id);
            return true;
        });
        return group;
    }

    // Sets the centre and the item callback over whatever the options hold. Ids join a letter for
    // the section and the index in it, so index 2 of section 1 is "a2"; a list without sections
    // uses the letter a throughout.
    ZQScrollList& make(ScrollListOptions options) {
        options.centerX = kFocus.x;
        options.centerY = kFocus.y;
        options.itemCallback = [this](int index, int section) {
            return item(char('a' + section - 1) + std::to_string(index));
        };
        return stage().insert(
            ZQScrollList::newHorizontalScrollList(display(), library().transition, std::move(options)));
    }

    /// Headers 20 units long; a1 and a2, then b1.
    ScrollListOptions sectioned() {
        // With sections, this counts the sections and not the items. The size callback gives them
        // 3 - 1 = 2 items and 3 - 2 = 1 item.
        return {.numItems = 2,
                .disableFocus = true,
                .xOffset = 5,
                .sections = {.sectionHeaderCallback =
                                 [this](int section) { return item("h" + std::to_string(section), 20); },
                             .sectionSizeCallback = [](int section) { return 3 - section; },
                             .headerPreviousOffSet = 1,
                             .headerNextOffSet = 2}};
    }

    /// In the coordinates of the list group, inside which the headers group moves; -1 for one that is gone.
    std::vector<double> xOf(const Names& ids) {
        std::vector<double> positions;
        for (const std::string& id : ids) {
            // Adds up the x of the object and of the groups above it, stopping before the list
            // group, whose parent is the list itself. A header's sum therefore includes the shift
            // of the headers group, and scrolling changes none of the results.
            const DisplayObject* const object = find(id);
            double x = object ? object->x : -1;
            for (const Group* group = object ? object->parent() : nullptr;
                 group && !dynamic_cast<const ZQScrollList*>(group->parent()); group = group->parent())
                x += group->x;
            positions.push_back(x);
        }
        return positions;
    }

    /// 0 for an item that is leaving and no longer counted.
    static std::vector<int> indicesOf(const ZQScrollList& list) {
        std::vector<int> indices;
        for (const DisplayObject* each : list.getItems())
            indices.push_back(list.placeOf(*each).value_or(ZQScrollList::Place{0}).index);
        return indices;
    }

    /// In the list group's coordinates.
    static Bounds touchAreaOf(const ZQScrollList& list) {
        // Children count from 1, and the touch area is the last child of the list group, so it
        // lies above the items.
        const DisplayObject& area = list.listGroup().child(list.listGroup().numChildren());
        return Bounds::around(area.position(), {area.width(), area.height()});
    }

    void swipe(double distance, Millis time) {
        drag(kFocus, kFocus + Point{distance, 0}, time);
        // Gives the snap that follows the release time to end, so callers can compare final
        // positions.
        wait(100ms);
    }

    // Empties the log as it returns it, so each check sees only what happened since the one
    // before.
    Names takeEvents() { return std::exchange(events, {}); }

    Names events;
};

TEST_F(ZQScrollListTest, LaysOutSectionsWithTheirOffsets) {
    const auto& list = make(sectioned());
    // A header takes its length and the next offset, and the previous offset shifts only the
    // header. So h1 stands at 1 + 10 = 11 and its space ends at 20 + 2 = 22. An item has a margin
    // of 5 on both sides: a1 is at 22 + 5 + 50 = 77 and ends its space at 132, which puts a2 at
    // 187. Section 2 starts at 242 by the same rule: h2 at 253, b1 at 264 + 55 = 319.
    EXPECT_THAT(xOf({"h1", "a1", "a2", "h2", "b1"}), ElementsAre(11, 77, 187, 253, 319));
    EXPECT_EQ(list.getFocusedItem(), nullptr);
    EXPECT_EQ(list.getItemUnderEvent(kFocus + Point{187, 0}), find("a2"));
    EXPECT_EQ(list.getItemUnderEvent(kFocus + Point{11, 0}), find("h1"));
    // Between a1, which ends at 127, and a2, which starts at 137, there is no item to find.
    EXPECT_EQ(list.getItemUnderEvent(kFocus + Point{132, 0}), nullptr);
}

TEST_F(ZQScrollListTest, RefusesWhatItCannotBuildOrFocus) {
    EXPECT_THAT([&] { ZQScrollList::newVerticalScrollList(display(), library().transition, {}); },
                testing::ThrowsMessage<engine::Error>("Error: missing input arguments!"));
    EXPECT_THAT([&] { make({.numItems = 2, .initialFocus = 3}); },
                testing::ThrowsMessage<engine::Error>(" Index out of bounds"));
}

TEST_F(ZQScrollListTest, AShortMoveReachesTheItemAndALongerOneDragsTheWholeWay) {
    auto& list = make({.numItems = 3, .initialFocus = 2});
    // Focusing the item that already has the focus sends nothing: a single "got a2" is logged
    // below.
    list.focusOnItem(2);
    swipe(10, 100ms);
    EXPECT_THAT(takeEvents(), ElementsAre("got a2", "touched a2"));

    down(kFocus);
    // The list follows only the horizontal part, and by the full 14 units, with no allowance taken
    // off for the distance that tells a drag from a touch.
    move(kFocus + Point{14, 30});
    EXPECT_EQ(find("a2")->contentBounds().center(), (kFocus + Point{14, 0}));
    // Holding the finger still makes the drag slow, so the release goes to the nearest item, again
    // a2, and not to a neighbour.
    wait(600ms);
    up();
    wait(100ms);
    EXPECT_THAT(takeEvents(), ElementsAre("lost a2", "got a2"));
    EXPECT_EQ(find("a2")->contentBounds().center(), kFocus);
}

TEST_F(ZQScrollListTest, AFlickFocusesTheNeighbourAndASlowDragTheNearest) {
    const auto& list = make({.numItems = 4});
    wait(100ms);
    struct Swipe {
        double distance;
        Millis time;
        std::string focused;
    };
    // Each row starts from the item that the row before left in focus. At 300 ms a swipe moves on
    // by one item, or stays at either end of the list; at 800 ms the nearest item wins. The slow
    // -150 starts with a2, at 150, in the centre and brings 300 there, halfway between a3 at 250
    // and a4 at 350, and the later one is taken.
    for (const Swipe& each : std::vector<Swipe>{{40, 300ms, "a1"},
                                                {-40, 300ms, "a2"},
                                                {-40, 800ms, "a2"},
                                                {-150, 800ms, "a4"},
                                                {-40, 300ms, "a4"},
                                                {90, 300ms, "a3"},
                                                {40, 300ms, "a2"}}) {
        swipe(each.distance, each.time);
        EXPECT_EQ(list.getFocusedItem()->id, each.focused) << each.distance;
        EXPECT_NEAR(list.getFocusedItem()->contentBounds().center().x, kFocus.x, 1e-6);
    }
}

TEST_F(ZQScrollListTest, AGlideSlowsDownStopsAtABorderAndLeavesAListThatFits) {
    auto& list = make({.numItems = 10, .disableFocus = true});
    list.startMovementWithSpeed({-10, 0}, 240, 480);
    int steps = 0;
    for (; list.isGliding(); ++steps)
        step();
    // The numbers fit steps that each keep nine tenths of the one before: 10, 9, 8.1 and so on. 38
    // of them add up to 100 * (1 - 0.9^38), about 98.2.
    EXPECT_EQ(steps, 38);
    EXPECT_NEAR(list.contentBounds().xMin, 240 - 98.2, 0.1);

    // From about 141.8 this speed would carry the near edge well past 240, so the border has to
    // end the glide.
    list.startMovementWithSpeed({30, 0}, 240, 480);
    wait(1s);
    EXPECT_NEAR(list.contentBounds().xMin, 240, 1e-6);

    // The list is 1000 units long and fits between 0 and 2000, so there is nothing to scroll to
    // and it stays where it is.
    list.startMovementWithSpeed({-10, 0}, 0, 2000);
    step(3);
    EXPECT_NEAR(list.contentBounds().xMin, 240, 1e-6);
    list.removeSelf();
    // Frames go on after the list has left, to show that nothing still tries to move it.
    step(2);
}

TEST_F(ZQScrollListTest, FocusingAnItemEndsAGlide) {
    auto& list = make({.numItems = 10, .disableFocus = true});
    list.startMovementWithSpeed({-10, 0}, {}, {});
    list.focusOnItem(3);
    wait(1s);
    EXPECT_EQ(find("a3")->contentBounds().center(), kFocus);
}

TEST_F(ZQScrollListTest, AFreeListDropsAStepPastItsBorderAndATouchEndsItsGlide) {
    const auto& list = make({.numItems = 10, .disableFocus = true, .leftBorder = 250, .rightBorder = 480});
    down({300, 160});
    move({320, 160});
    // The step would bring the edge to 260, past the border at 250. It is dropped whole and not
    // cut short at 250, so the edge stays at 240.
    EXPECT_EQ(list.contentBounds().xMin, 240);
    move({200, 160});
    // Each move counts from the last touch point, even if that step was dropped: 200 - 320 = -120,
    // and 240 - 120 = 120.
    EXPECT_EQ(list.contentBounds().xMin, 120);
    wait(450ms);
    up(); // 100 units in half a second
    EXPECT_NEAR(list.contentBounds().xMin, 116, 1e-6);
    down({300, 160});
    EXPECT_FALSE(list.isGliding());
}

TEST_F(ZQScrollListTest, AGlideOfAListWithoutLeftAndRightBordersTakesTheTopAndBottomOnes) {
    for (const auto& [distance, left] : {std::pair{100.0, 250.0}, std::pair{-100.0, 200.0}}) {
        auto& list = make({.numItems = 10, .disableFocus = true, .topBorder = 250, .bottomBorder = 1200});
        drag({300, 160}, {300 + distance, 160}, 500ms);
        wait(1s);
        // The list is 1000 units long. Pulled right, it comes to rest with its near edge on 250;
        // pulled left, with its far edge on 1200, which puts the near edge at 200.
        EXPECT_NEAR(list.contentBounds().xMin, left, 1e-6) << distance;
        list.removeSelf();
    }
}

TEST_F(ZQScrollListTest, ADragOfNoDurationStartsNoGlide) {
    const auto& list = make({.numItems = 10, .disableFocus = true});
    // All three inputs are queued before one step, so the touch begins and ends at the same time.
    // A speed worked out from that would divide by zero; the drag itself still counts, 240 - 50 =
    // 190.
    engine().queueInput(engine::TouchInput{TouchPhase::began, {300, 160}});
    engine().queueInput(engine::TouchInput{TouchPhase::moved, {250, 160}});
    engine().queueInput(engine::TouchInput{TouchPhase::ended, {250, 160}});
    step(5);
    EXPECT_EQ(list.contentBounds().xMin, 190);
}

TEST_F(ZQScrollListTest, AButtonInAnItemWorksAndLeavesNoDragBehind) {
    const auto& list = make({.numItems = 3, .disableFocus = true});
    int releases = 0;
    static_cast<Group*>(find("a1"))
        ->add<engine::Button>(
            display(), engine::ButtonOptions{
                           .width = 40, .id = "buy", .handlers = {.onRelease = [&](auto&) { ++releases; }}});
    press("buy");
    EXPECT_EQ(releases, 1);
    // This touch begins above the list and then enters it. Had the press on the button at x = 290
    // left a drag open, the move to x = 400 would pull the list along.
    drag({400, 20}, {400, 160}, 100ms);
    EXPECT_EQ(list.contentBounds().xMin, 240);
}

TEST_F(ZQScrollListTest, RemovingClosesTheGapAndLocksOnWhatIsNearest) {
    auto& list = make({.numItems = 4, .initialFocus = 2});
    events.clear();
    // There is no ninth item, so this changes nothing and sends no event.
    list.removeItemFromList({9});
    list.removeItemFromList({2});
    EXPECT_THAT(xOf({"a1", "a2", "a3", "a4"}), ElementsAre(50, -1, 150, 250));
    EXPECT_THAT(indicesOf(list), ElementsAre(1, 2, 3));
    // The removed item hears no "lost"; only the item that the list locks on is told.
    EXPECT_THAT(takeEvents(), ElementsAre("got a3"));
    EXPECT_EQ(list.contentWidth(), 300);

    list.removeItemFromList({2}, true);
    wait(200ms);
    // The values fit a steady shrink of 250 ms, of which 200 ms leave a fifth. The item keeps its
    // index until the shrink is over.
    EXPECT_NEAR(find("a3")->xScale, 0.2, 1e-6);
    EXPECT_THAT(indicesOf(list), ElementsAre(1, 2, 3));
    wait(150ms);
    // The gap closes only after the shrink, in a slide that fits another 250 ms: 100 ms into it,
    // a4 has gone 40 of its 100 units, from 250 to 210. The removal counts by now, but the lock
    // waits for the slide to end, 500 ms after the call.
    EXPECT_NEAR(find("a4")->x, 210, 1e-6);
    EXPECT_THAT(indicesOf(list), ElementsAre(1, 2));
    EXPECT_THAT(takeEvents(), IsEmpty());
    wait(150ms);
    EXPECT_THAT(takeEvents(), ElementsAre("got a4"));
}

TEST_F(ZQScrollListTest, AnItemThatIsGoneAlreadyStillGivesUpItsPlace) {
    auto& list = make({.numItems = 3});
    // Taken off the display behind the list's back, the item still holds its index and its space
    // until the list is asked to remove it.
    find("a2")->removeSelf();
    list.removeItemFromList({2});
    EXPECT_THAT(xOf({"a1", "a3"}), ElementsAre(50, 150));
    EXPECT_THAT(indicesOf(list), ElementsAre(1, 2));
}

TEST_F(ZQScrollListTest, AddingPushesLaterItemsAndHeadersOn) {
    auto& list = make(sectioned());
    list.addItemToList({1, 1}, item("first", 60));
    // The new item starts where a1 did, at 27, so its middle is at 27 + 30 = 57. What follows
    // moves by its length and one margin, 60 + 5 = 65, while h1 stays in front of it.
    EXPECT_THAT(xOf({"h1", "first", "a1", "a2", "h2", "b1"}), ElementsAre(11, 57, 142, 252, 318, 384));
    // The headers group went on with the items, and the header of the new item's section came back in it.
    EXPECT_EQ(find("h1")->parent()->x, 65);
    EXPECT_EQ(find("h1")->x, 11 - 65);
    // An index one past the section's last item appends. The item goes one margin after a2, at 302
    // + 5 + 20 = 327, and section 2 moves on by 45.
    list.addItemToList({4, 1}, item("last", 40));
    EXPECT_THAT(xOf({"a2", "last", "h2", "b1"}), ElementsAre(252, 327, 363, 429));
    EXPECT_THAT(indicesOf(list), ElementsAre(1, 2, 3, 4, 1));

    // With its section emptied there is no neighbour to stand beside, so the next item is placed
    // from the header and lands where b1 was.
    list.removeItemFromList({1, 2});
    list.addItemToList({1, 2}, item("only"));
    EXPECT_THAT(xOf({"only"}), ElementsAre(429));
    EXPECT_NE(list.getFocusedItem(), find("only"));
}

TEST_F(ZQScrollListTest, AnAnimatedAdditionSettlesTheListWhenItsSlidesHaveEnded) {
    auto& list = make({.numItems = 3, .disableFocus = true});
    // Puts x = 340 of the list under the focus point, close to where a3 will stand once the new
    // item has pushed it to 350.
    list.listGroup().setPosition({-100, kFocus.y});
    list.addItemToList({2}, item("new"), true);
    wait(200ms);
    // The newcomer has its index at once, while the items it pushes keep their old ones until
    // their slides end, so 2 appears twice for a while.
    EXPECT_THAT(indicesOf(list), ElementsAre(1, 2, 2, 3));
    EXPECT_EQ(touchAreaOf(list), (Bounds{0, -40, 300, 40}));
    // Judged by where a3 stood before, which is now a2's place.
    EXPECT_EQ(list.getClosestItem(), 3);

    wait(100ms);
    EXPECT_THAT(xOf({"a1", "new", "a2", "a3"}), ElementsAre(50, 150, 250, 350));
    EXPECT_THAT(indicesOf(list), ElementsAre(1, 2, 3, 4));
    EXPECT_EQ(touchAreaOf(list), (Bounds{0, -40, 400, 40}));
    EXPECT_EQ(list.getClosestItem(), 4);
}

TEST_F(ZQScrollListTest, TheTouchAreaKeepsItsNearEdgeAndChangesByTheShiftAlone) {
    auto& list = make({.numItems = 3, .disableFocus = true, .xOffset = 5});
    // The area runs from the near edge of the first item to the far edge of the last, without the
    // outer margins: 5 + 3 * 100 + 2 * 10 = 325.
    EXPECT_EQ(touchAreaOf(list), (Bounds{5, -40, 325, 40}));
    list.removeItemFromList({1});
    // One item and one margin less: 325 - 105 = 220. The addition below gives back 60 + 5, and its
    // height of 120 leaves the area's height alone.
    EXPECT_EQ(touchAreaOf(list), (Bounds{5, -40, 220, 40}));
    list.addItemToList({1}, item("tall", 60, 120));
    EXPECT_EQ(touchAreaOf(list), (Bounds{5, -40, 285, 40}));
}

TEST_F(ZQScrollListTest, OverlappingEditsAddUpAndAnEmptiedListFillsAgain) {
    auto& list = make({.numItems = 2});
    auto growing = item("new");
    growing->setScale(0.01);
    list.addItemToList({1}, std::move(growing), true);
    EXPECT_EQ(list.getFocusedItem(), find("new"));
    step(3);
    std::function<void()> completion;
    list.removeItemFromList({2}, true, [&](DisplayObject& leaving, auto done) {
        // The callback takes over the removal animation. The list closes the gap only when the
        // completion is called, which this test does by hand.
        leaving.removeSelf();
        completion = done;
    });
    completion();
    // A second call must not close the gap twice, or a2 would end up at 50 and not at 150.
    completion();
    wait(1s);
    // The removal came after the addition, so the second item was a1 by then.
    EXPECT_THAT(xOf({"new", "a1", "a2"}), ElementsAre(50, -1, 150));
    EXPECT_THAT(indicesOf(list), ElementsAre(1, 2));
    EXPECT_EQ(find("new")->xScale, 1);

    list.removeItemFromList({1});
    list.removeItemFromList({1});
    // With no item left there is nothing to lock on or to measure from; the next addition has to
    // start the list afresh.
    EXPECT_THAT(list.getItems(), IsEmpty());
    list.addItemToList({1}, item("again"));
    events.clear();
    swipe(40, 800ms);
    EXPECT_THAT(takeEvents(), ElementsAre("lost again", "got again"));

    list.removeSelf();
    step();
    // A caller can hold on to the completion for longer than the list exists, so calling it now
    // must not reach for the list.
    completion();
}

TEST_F(ZQScrollListTest, OverlappingEditsTakeTheirPlacesInTheOrderInWhichTheyWereAsked) {
    using Edit = std::function<void(ZQScrollList&)>;
    const auto add = [this](int index, bool animated = true, const std::string& id = "new",
                            double height = 80) {
        return [this, index, animated, id, height](ZQScrollList& list) {
            list.addItemToList({index}, item(id, 100, height), animated);
        };
    };
    const auto remove = [](int index, bool animated = false) {
        return [index, animated](ZQScrollList& list) { list.removeItemFromList({index}, animated); };
    };
    // Reports the end of the animation from inside the callback, before the call that asked for
    // the removal has returned.
    const auto removeAsTheCallerAnimates = [](int index) {
        return [index](ZQScrollList& list) {
            list.removeItemFromList({index}, true, [](DisplayObject&, auto done) { done(); });
        };
    };
    // With focus disabled an addition does not move the list to the new item, so these rows show
    // the layout work alone.
    const ScrollListOptions freeList{.numItems = 4, .disableFocus = true};
    const struct {
        ScrollListOptions options;
        std::vector<Edit> edits;
        Names ids;
        std::vector<int> indices;
        // Places in the list once everything has settled. With a margin of 5, a3 ends at 325, so
        // an item added after it stands at 325 + 5 + 50 = 380, not at the 385 where a4 was laid
        // out. In the row with sections, b1 goes from 319 back by 105 twice and on by 105 once, to
        // 214.
        std::vector<double> x;
    } cases[] = {
        {freeList, {add(2), remove(2)}, {"a1", "a2", "a3", "a4"}, {1, 2, 3, 4}, {50, 150, 250, 350}},
        {{.numItems = 4}, {add(1), remove(1)}, {"a1", "a2", "a3", "a4"}, {1, 2, 3, 4}, {50, 150, 250, 350}},
        {freeList,
         {add(2), removeAsTheCallerAnimates(2)},
         {"a1", "a2", "a3", "a4"},
         {1, 2, 3, 4},
         {50, 150, 250, 350}},
        {freeList, {remove(2, true), remove(2, true)}, {"a1", "a4"}, {1, 2}, {50, 150}},
        {freeList, {remove(2, true), add(2)}, {"a1", "new", "a3", "a4"}, {1, 2, 3, 4}, {50, 150, 250, 350}},
        {freeList, {remove(4, true), add(4)}, {"a1", "a2", "a3", "new"}, {1, 2, 3, 4}, {50, 150, 250, 350}},
        // An item added next to one that is still leaving goes one margin after the item that stays,
        {{.numItems = 4, .disableFocus = true, .xOffset = 5},
         {remove(4, true), add(4, false)},
         {"a1", "a2", "a3", "new"},
         {1, 2, 3, 4},
         {55, 165, 275, 380}},
        // in line with that item, not with the leaving one, which took the top edge of a shorter item,
        {freeList,
         {add(4, false, "tall", 120), remove(5), remove(4, true), add(4, false)},
         {"a1", "a2", "a3", "new"},
         {1, 2, 3, 4},
         {50, 150, 250, 350}},
        // and after its header once the rest of its section is leaving.
        {sectioned(), {remove(1, true), remove(1, true), add(1, false)}, {"new", "b1"}, {1, 1}, {77, 214}},
    };
    for (const auto& row : cases) {
        auto& list = make(row.options);
        const double width = touchAreaOf(list).width();
        const auto before = static_cast<double>(list.getItems().size());
        for (const Edit& edit : row.edits) {
            edit(list);
            // Two frames leave an animated edit of 250 ms unfinished, so the next one overlaps it.
            step(2);
        }
        wait(1s);
        EXPECT_THAT(xOf(row.ids), testing::ElementsAreArray(row.x)) << &row - cases;
        for (const std::string& id : row.ids)
            EXPECT_EQ(find(id)->y, 0) << &row - cases << " " << id;
        EXPECT_THAT(indicesOf(list), testing::ElementsAreArray(row.indices)) << &row - cases;
        // Each item that came or went changed it by its length and one margin.
        EXPECT_EQ(touchAreaOf(list).width(),
                  width + (static_cast<double>(row.ids.size()) - before) * (100 + row.options.xOffset))
            << &row - cases;

        // Later edits find the items by those places.
        list.removeItemFromList(*list.placeOf(*find(row.ids[1])));
        EXPECT_EQ(find(row.ids[1]), nullptr) << &row - cases;
        // The next row uses the same ids, so the items of this list must be gone before find looks
        // for them.
        list.removeSelf();
        step();
    }
}

TEST_F(ZQScrollListTest, ARemovalOfAnItemStillBeingAddedCountsWhenItsAnimationEnds) {
    auto& list = make({.numItems = 3, .disableFocus = true});
    list.addItemToList({2}, item("new"), true);
    step(2);
    std::function<void()> completion;
    // Keeps the completion and leaves the item on display, so the removal stays open while the
    // addition's own animation runs out.
    list.removeItemFromList({2}, true, [&](DisplayObject&, auto done) { completion = done; });
    wait(1s);
    EXPECT_THAT(indicesOf(list), ElementsAre(1, 2, 3, 4));

    completion();
    wait(1s);
    EXPECT_THAT(xOf({"a1", "a2", "a3"}), ElementsAre(50, 150, 250));
    EXPECT_THAT(indicesOf(list), ElementsAre(1, 2, 3));
}

TEST_F(ZQScrollListTest, AnEditAskedFromInsideAnotherEndsAsIfAskedAfterIt) {
    using Edit = std::function<void(ZQScrollList&)>;
    // `first` asks `second` from inside one of the calls that the list makes to the caller.
    const struct {
        // Receives the second edit as an argument, so the same function serves both orders: it
        // gets the real edit when nested and one that does nothing otherwise.
        std::function<void(ZQScrollList&, const Edit& second)> first;
        Edit second;
    } cases[] = {
        {[this](ZQScrollList& list, const Edit& second) {
             list.addItemToList({2}, item("new"), true, [&](DisplayObject&, auto) { second(list); });
         },
         [](ZQScrollList& list) { list.removeItemFromList({2}); }},
        {[](ZQScrollList& list, const Edit& second) {
             list.removeItemFromList({2}, true, [&](DisplayObject&, auto done) {
                 second(list);
                 done();
             });
         },
         [this](ZQScrollList& list) { list.addItemToList({2}, item("new")); }},
        // From the focus event that the addition sends to the item that was focused.
        {[this](ZQScrollList& list, const Edit& second) {
             find("a1")->addEventListener(kFocusEvent, *this,
                                          [&list, once = second](const FocusEvent&) mutable {
                                              // Cleared before the call, since the edit can send
                                              // this item another focus event, which would
                                              // otherwise ask for the edit again.
                                              if (once)
                                                  std::exchange(once, nullptr)(list);
                                          });
             list.addItemToList({1}, item("new"));
         },
         [](ZQScrollList& list) { list.removeItemFromList({1}); }},
    };
    for (const auto& row : cases) {
        // Runs one order on a fresh list and returns what can be seen of it: the events in order,
        // then the id, position and index of each item, then the focus. Comparing two such runs
        // needs no expected values for each case.
        const auto outcome = [&](bool nested) {
            auto& list = make({.numItems = 4});
            events.clear();
            if (nested) {
                row.first(list, row.second);
            } else {
                row.first(list, [](ZQScrollList&) {});
                row.second(list);
            }
            wait(1s);
            Names seen = takeEvents();
            for (const DisplayObject* each : list.getItems())
                seen.push_back(fmt::format("{} {} {}", each->id, each->x, list.placeOf(*each)->index));
            seen.push_back("focused " + (list.getFocusedItem() ? list.getFocusedItem()->id : "none"));
            list.removeSelf();
            step();
            return seen;
        };
        EXPECT_EQ(outcome(true), outcome(false)) << &row - cases;
    }
}

TEST_F(ZQScrollListTest, AnItemWhoseRemovalHasCountedIsNeitherLockedOnNorKeptInFocus) {
    std::function<void()> completion;
    // Never reports the end by itself, so the item stays on display as leaving for as long as a
    // block needs it.
    const auto hold = [&](DisplayObject&, auto done) { completion = done; };
    {
        auto& list = make({.numItems = 4, .initialFocus = 2});
        events.clear();
        list.removeItemFromList({2}, true, hold);
        // a3, now {2}, goes at once, and the lock looks for the nearest item while a2 still leaves.
        list.removeItemFromList({2});
        EXPECT_THAT(takeEvents(), ElementsAre("got a4"));
        wait(1s);
        completion();
        wait(1s);
        // Completing the first removal closes its gap but must not choose a focus again: a4 keeps
        // it, without a further event.
        EXPECT_EQ(list.getFocusedItem(), find("a4"));
        EXPECT_THAT(takeEvents(), IsEmpty());
        list.removeSelf();
        step();
    }
    {
        auto& list = make({.numItems = 4, .initialFocus = 2});
        list.removeItemFromList({3}, true, hold);
        // No item has this index, but the call is still a later edit, and that makes the open
        // removal of a3 count. The flick then passes over a3 to a4.
        list.removeItemFromList({9});
        events.clear();
        swipe(-40, 300ms);
        EXPECT_THAT(takeEvents(), ElementsAre("lost a2", "got a4"));
        list.removeSelf();
        step();
    }
    {
        auto& list = make({.numItems = 4});
        list.removeItemFromList({3}, true, hold);
        // While a3 shrinks, a slow drag leaves it nearest; then a later edit counts its removal.
        drag(kFocus, kFocus - Point{200, 0}, 1s);
        wait(300ms);
        EXPECT_EQ(list.getFocusedItem(), find("a3"));
        list.removeItemFromList({9});
        events.clear();
        list.addItemToList({1}, item("new"));
        // There is no "lost a3": an item whose removal has counted no longer holds the focus, so
        // only the newcomer is told.
        EXPECT_THAT(takeEvents(), ElementsAre("got new"));
    }
}

TEST_F(ZQScrollListTest, ALaterEditThatMovesTheSameItemsTakesOverTheLockOfARemoval) {
    for (const bool animated : {false, true}) {
        auto& list = make({.numItems = 3, .disableFocus = true});
        events.clear();
        list.removeItemFromList({1}, true);
        // This is past the shrink and inside the slide that closes the gap, so the removal's lock
        // is still to come when the addition moves the same items.
        wait(300ms);
        list.addItemToList({1}, item("new"), animated);
        wait(1s);
        // Two locks would send more events, or stop on an item that the addition is about to push
        // away. The one that remains centres the new item, at 50 in the list, which puts the group
        // at 240 - 50 = 190.
        EXPECT_THAT(takeEvents(), ElementsAre("got new")) << animated;
        EXPECT_EQ(list.listGroup().x, kFocus.x - 50) << animated;
        list.removeSelf();
        step();
    }
}

TEST_F(ZQScrollListTest, EveryListenerHearsALostFocusBeforeAnEditThatOneOfThemAsks) {
    auto& list = make({.numItems = 3});
    auto asking = std::make_unique<Group>(display());
    asking->id = "asking";
    asking->add<engine::Rect>(display(), Bounds::around({}, {100, 80}));
    // This listener comes first and asks for its own item's removal while the "lost" event is
    // still being delivered. The logging listener after it must hear that event all the same.
    asking->addEventListener(kFocusEvent, *this, [&list](const FocusEvent& event) {
        if (event.phase == FocusPhase::lost)
            list.removeItemFromList({1});
    });
    asking->addEventListener(kFocusEvent, *this, [this](const FocusEvent& event) {
        events.push_back((event.phase == FocusPhase::got ? "got " : "lost ") + event.target.id);
    });
    list.addItemToList({1}, std::move(asking));
    events.clear();
    // After the removal a1 is in the centre. 60 units is more than half an item, so the slow drag
    // ends with a2 nearest.
    drag(kFocus, kFocus + Point{-60, 0}, 500ms);
    wait(1s);
    // The removal's lock focuses a1, which the drag goes on to move away.
    EXPECT_THAT(takeEvents(), ElementsAre("lost asking", "got a1", "lost a1", "got a2"));
}

TEST_F(ZQScrollListTest, AnItemThatItsAppearanceTookAwayIsNotFocused) {
    auto& list = make({.numItems = 2});
    events.clear();
    // The callback takes the new item away before the list gets to focus it, so the focus has to
    // stay with a1 and no event may be sent.
    list.addItemToList({2}, item("new"), true, [](DisplayObject& added, auto) { added.removeSelf(); });
    EXPECT_EQ(list.getFocusedItem(), find("a1"));
    EXPECT_THAT(takeEvents(), IsEmpty());
}

TEST_F(ZQScrollListTest, GalleryShowsAListAfterAnItemCameAndAnotherWent) {
    constexpr Color kSea{40, 110, 170};
    constexpr Color kSand{230, 180, 60};
    constexpr Color kNewcomer{60, 200, 90};
    const auto card = [this](const std::string& name, Color color, double width) {
        auto group = std::make_unique<Group>(display());
        group->id = name;
        group->add<engine::Rect>(display(), Bounds::around({}, {width, 80})).fillColor = color;
        group->add<engine::Text>(display(), engine::TextOptions{name, {engine::kSystemFontBold, 16}});
        return group;
    };
    auto& list = stage().insert(ZQScrollList::newHorizontalScrollList(
        display(), library().transition,
        {.numItems = 2,
         .itemCallback = [&](int index,
                             int section) { return card(fmt::format("{}.{}", section, index), kSea, 70); },
         // The removal ends in a snap of 1.1 onto this point, which brings the whole list into view.
         .centerX = 79,
         .centerY = kFocus.y,
         .disableFocus = true,
         .xOffset = 5,
         .sections = {
             .sectionHeaderCallback = [&](int section) { return card(std::to_string(section), kSand, 24); },
             .sectionSizeCallback = [](int section) { return 4 - section; },
             .headerNextOffSet = 5}}));

    auto newcomer = card("new", kNewcomer, 70);
    // The addition animates the scale up to 1, so the card starts almost invisible and grows into
    // its place.
    newcomer->setScale(0.01);
    list.addItemToList({2, 1}, std::move(newcomer), true);
    list.removeItemFromList({1, 2}, true);
    wait(1s);
    // Laid out, neighbours stand two margins apart. The newcomer stands one margin from the item that it
    // pushed on, and the gap that the removal left before 2.2 is one margin wider.
    EXPECT_THAT(xOf({"1", "1.1", "new", "1.2", "1.3", "2", "2.2"}),
                ElementsAre(12, 69, 149, 224, 304, 356, 418));
    EXPECT_EQ(find("1.1")->localToContent({}).x, 79);
    // With 1.1, at 69 in the list, drawn at 79, the group stands at 10. The newcomer at 149 is
    // therefore drawn at 159, and 2.2 at 428. The point lies 30 above the middle, inside the card
    // but clear of its label.
    EXPECT_EQ(pixel({159, 130}), kNewcomer);
    EXPECT_EQ(pixel({428, 130}), kSea);
    support::saveGalleryPage(*this, "scroll-list-editing");
}

} // namespace
} // namespace zq

/*
 * Checks a scrolling list that keeps a handful of row objects and moves them to new items as it
 * scrolls. The fixture fills lists with the numbers 1 to count, so the text of a row tells which
 * item it ought to show, and it records taps and renderings. Touches go in through down, move and
 * up or the helpers built on them; the tests then read the offset, which is 0 at the top and falls
 * as the list moves up. The later tests cover selection, very short lists, rows without pictures,
 * clean-up during a tap and category headers.
 */
#include "zqlibrary/ui/widgets/ZQTableView.h"

#include "engine/display/Image.h"
#include "engine/display/Shapes.h"
#include "engine/display/Text.h"
#include "support/Gallery.h"
#include "support/LibraryRig.h"

#include <gmock/gmock.h>

#include <numeric>

namespace zq {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kLight = "assets/General/mask_settings.png";
constexpr const char* kDark = "Icon.png";

/// Unless a test says otherwise the view is 252 high, from y 20, and has seven rows of 60.
class ZQTableViewTest : public testing::Test, public support::LibraryRig {
protected:
    TableViewOptions options() {
        return {.row = {.default_ = kLight, .over = kDark, .bgWidth = 200, .bgHeight = 60},
                .onRelease = [this](const TouchEvent&, int item) {
                    taps.push_back(item);
                    return true;
                }};
    }

    ZQTableView& make(int count, TableViewOptions given) {
        TableViewData<int> numbers{std::vector<int>(count), [this](int number) {
                                       // Counts renderings, not rows: a row that is given a new
                                       // item is rendered again.
                                       ++numRendered;
                                       return newRowText(display(), std::to_string(number));
                                   }};
        std::iota(numbers.data.begin(), numbers.data.end(), 1);
        return stage().insert(
            ZQTableView::newList(display(), library().transition, numbers, std::move(given)));
    }
    ZQTableView& make(int count) { return make(count, options()); }

    /// Also checks that every row says its item and lies in its place.
    static std::vector<int> itemsOf(const ZQTableView& list) {
        std::vector<int> items;
        for (const TableViewRow* row : list.rows()) {
            items.push_back(row->item());
            EXPECT_EQ(row->y, 60 * (row->item() - 1));
            // The cast to a reference throws if the third child is not a text, so a changed
            // build-up of the rows fails here loudly.
            EXPECT_EQ(dynamic_cast<engine::Text&>(row->child(3)).text(), std::to_string(row->item()));
        }
        return items;
    }

    static std::vector<int> highlightedOf(const ZQTableView& list) {
        std::vector<int> items;
        for (const TableViewRow* row : list.rows()) {
            if (row->isHighlighted())
                items.push_back(row->item());
        }
        return items;
    }

    /// A drag that ends without speed.
    void push(double distance, Point from = {100, 200}) {
        down(from);
        move(from + Point{0, distance});
        step();
        up();
    }

    // Looks at shown texts alone, so a header that has been pushed out gives nullopt instead of a
    // stale position.
    std::optional<double> topOfHeader(std::string_view name) {
        for (DisplayObject* object : stage().descendants()) {
            if (auto* text = dynamic_cast<engine::Text*>(object);
                text && text->isShown() && text->text() == name)
                return text->parent()->contentBounds().yMin;
        }
        return std::nullopt;
    }

    std::vector<int> taps;
    int numRendered = 0;
};

// Seven rows of 60 reach to 420. At -108 they end at 312, one whole row below the view of 252, and
// one unit further the first row goes to the end. On the way back rows return once a gap would
// open at the top, so -70 gives rows 2 to 8 here, though coming from 0 it would still be rows 1 to
// 7.
TEST_F(ZQTableViewTest, ARowThatLeavesComesBackAtTheOtherEnd) {
    const auto& list = make(20);
    const TableViewRow* first = list.rows().front();
    down({100, 200});
    move({100, 200 - 108});
    EXPECT_THAT(itemsOf(list), ElementsAre(1, 2, 3, 4, 5, 6, 7));
    move({100, 200 - 109});
    EXPECT_THAT(itemsOf(list), ElementsAre(2, 3, 4, 5, 6, 7, 8));
    EXPECT_EQ(list.rows().back(), first);
    move({100, 200 - 290});
    EXPECT_THAT(itemsOf(list), ElementsAre(5, 6, 7, 8, 9, 10, 11));
    move({100, 200 - 70});
    EXPECT_THAT(itemsOf(list), ElementsAre(2, 3, 4, 5, 6, 7, 8));
}

TEST_F(ZQTableViewTest, AHugeListHoldsAndRendersNoMoreThanASmallOne) {
    const std::size_t small = make(100).descendants().size();
    auto& list = make(100'000);
    // Reset here, because making the lists has already rendered rows. The 100 ms of scrolling are
    // about six frames, and a frame may render seven rows at most, however far it jumps. The
    // target is cut to the end of the list, 252 - 100000 * 60.
    numRendered = 0;
    list.scrollTo(-1e9, 100ms);
    wait(50ms);
    EXPECT_GT(list.offset(), 252 - 6e6);
    wait(50ms);
    EXPECT_EQ(list.offset(), 252 - 6e6);
    EXPECT_EQ(itemsOf(list).back(), 100'000);
    EXPECT_EQ(list.descendants().size(), small);
    EXPECT_LE(numRendered, 6 * 7);

    list.scrollTo();
    wait(400ms);
    EXPECT_THAT(itemsOf(list), ElementsAre(1, 2, 3, 4, 5, 6, 7));
}

TEST_F(ZQTableViewTest, AFlingGlidesOnWholeUnitsUntilFrictionOrAFingerStopsIt) {
    const auto& list = make(100);
    drag({100, 250}, {100, 130}, 100ms); // 20 units a step
    // One glide step has already run: 20 * 0.9 = 18. With a tenth lost in each step the glide adds
    // up to 18 / 0.1 = 180.
    EXPECT_NEAR(list.offset(), -120 - 18, 1);
    wait(2s);
    const double rest = list.offset();
    EXPECT_NEAR(rest, -120 - 180 - 20, 10); // rounding down adds half a unit in each step
    EXPECT_EQ(rest, std::floor(rest));
    step();
    EXPECT_EQ(list.offset(), rest);

    drag({100, 250}, {100, 130}, 100ms);
    // Putting a finger down is enough to end the glide; it does not have to move.
    down({100, 100});
    const double held = list.offset();
    wait(1s);
    EXPECT_EQ(list.offset(), held);
}

TEST_F(ZQTableViewTest, PastEitherEndADragIsDampedAndSpringsBack) {
    const auto& list = make(6); // its end is at -108
    down({100, 100});
    move({100, 130});
    move({100, 150});
    // The first move starts inside the list and counts in full, 30. The second starts past the end
    // and counts half, 20 / 2 = 10. The way back eases out over 400 ms, with a quarter of the 40
    // left at half time.
    EXPECT_EQ(list.offset(), 40);
    step();
    up();
    wait(200ms);
    EXPECT_NEAR(list.offset(), 10, 1e-6);
    wait(200ms);
    EXPECT_EQ(list.offset(), 0);

    down({100, 250});
    move({100, 150});
    move({100, 130});
    move({100, 110});
    // The moves add -100, -20 and, from past the end, -10. That is 22 beyond -108 and under half a
    // row of 60, so the list stays. The push of -20 adds another -10, and at 32 beyond it springs
    // back.
    EXPECT_EQ(list.offset(), -130);
    step();
    up();
    wait(1s);
    EXPECT_EQ(list.offset(), -130) << "less than half a row past the end";
    push(-20);
    wait(400ms);
    EXPECT_EQ(list.offset(), -108);
}

TEST_F(ZQTableViewTest, AShortReleaseOnTheRowIsATapAndALongPressHighlights) {
    const auto& list = make(20);
    // Nine units still count as a tap, ten as a drag. The third gesture ends at x 210, off the row
    // that is 200 wide, so it is no tap either.
    push(-9);
    push(-10);
    drag({190, 200}, {210, 200}, 50ms);
    EXPECT_THAT(taps, ElementsAre(4));

    down({100, 100});
    wait(50ms);
    EXPECT_THAT(highlightedOf(list), IsEmpty());
    wait(60ms);
    EXPECT_THAT(highlightedOf(list), ElementsAre(2));
    // A single unit of movement takes the highlight away, and holding on does not bring it back.
    move({100, 99});
    wait(200ms);
    EXPECT_THAT(highlightedOf(list), IsEmpty());
    up();
    EXPECT_THAT(highlightedOf(list), IsEmpty());
}

TEST_F(ZQTableViewTest, TheSelectionFollowsItsItemAndEachListKeepsItsOwn) {
    auto& list = make(40);
    auto& other = make(40);
    other.x = 240;
    list.enableSelected();
    tap({100, 100});
    EXPECT_THAT(highlightedOf(list), ElementsAre(2));
    tap({100, 30});
    push(-50, {300, 200});
    EXPECT_THAT(highlightedOf(list), ElementsAre(1));
    EXPECT_EQ(list.offset(), 0);
    EXPECT_EQ(other.offset(), -50);

    // The row object that showed item 1 now shows another item and must not carry the highlight
    // along. The selection belongs to the item, so it returns with it.
    push(-500);
    EXPECT_THAT(highlightedOf(list), IsEmpty());
    push(500);
    EXPECT_THAT(highlightedOf(list), ElementsAre(1));
}

TEST_F(ZQTableViewTest, SurvivesTinyListsNoHandlerAndFramesWithoutLength) {
    for (const int count : {0, 1, 2}) {
        auto& list = make(count, {.row = options().row});
        tap({100, 30});
        down({100, 70});
        move({100, 30});
        // Sends a frame at the current time, right after a move. A speed worked out over no time
        // at all must not find its way into the offset.
        runtime().bus.dispatchEvent(engine::kFrameEvent, {runtime().now()});
        up();
        wait(500ms);
        EXPECT_EQ(list.offset(), 0) << count;
        // Even two rows, 120 high, are shorter than the view, so there is nowhere to scroll and
        // the target is cut to 0, also with a duration of 0.
        list.scrollTo(-100, 0ms);
        step();
        EXPECT_EQ(list.offset(), 0) << count;
        list.removeSelf();
    }
}

TEST_F(ZQTableViewTest, AColouredRowWithoutPicturesFillsItsWholeRowAndTakesTouchesThere) {
    constexpr Color kBlue{0, 90, 160};
    auto& list = make(20, {.row = {.backgroundColor = kBlue}, .onRelease = options().onRelease});
    for (const Point corner : {Point{0, 20}, {479, 20}, {0, 79}, {479, 79}})
        EXPECT_EQ(pixel(corner), kBlue);
    push(-40, {400, 75});
    EXPECT_EQ(list.offset(), -40);
    // With the list moved up by 40, y 90 lies 90 - 20 + 40 = 110 into the content, in the second
    // row.
    tap({2, 90});
    EXPECT_THAT(taps, ElementsAre(2));
}

TEST_F(ZQTableViewTest, ATapMayCleanTheListUp) {
    ZQTableView* list = nullptr;
    list = &make(20, {.row = options().row, .onRelease = [&](auto&, int) {
                          // The list empties itself while it is still handling the touch. The
                          // object stays usable afterwards, and a later scrollTo must not bring
                          // rows back.
                          list->cleanUp();
                          return true;
                      }});
    tap({100, 30});
    list->scrollTo(-300);
    wait(1s);
    EXPECT_EQ(list->numChildren(), 0);
}

TEST_F(ZQTableViewTest, CategoriesGatherUnderHeadersThatStickAndPushEachOtherOut) {
    TableViewOptions look = options();
    look.rowSize = 48;
    look.row = {.default_ = kLight, .over = kDark, .bgWidth = 200, .bgHeight = 48};
    // The listed categories come first and the others follow in the order of the data. "Z" has no
    // fish and gets no header.
    look.order = {"T", "Z"};
    const std::vector<std::string> fish{"Perch", "Tuna", "Pike", "Cod", "Trout", "Carp", "Plaice", "Catfish"};
    stage().insert(ZQTableView::newList(
        display(), library().transition,
        TableViewData<std::string>{.data = fish, .cat = [](auto& name) { return name.substr(0, 1); }}, look));
    EXPECT_THAT(texts(), ElementsAre("Tuna", "Trout", "Perch", "Pike", "Plaice", "Cod", "Carp", "Catfish",
                                     "T", "P", "C"));
    tap({100, 30});
    tap({100, 100});
    // The header is 24 high and takes no taps. Below it Tuna covers 44 to 92 and Trout 92 to 140,
    // so y 100 hits Trout. The handler gets 5, its place in the data, not its place on screen.
    EXPECT_THAT(taps, ElementsAre(5));

    push(-60, {100, 30});
    EXPECT_EQ(topOfHeader("T"), 20);
    EXPECT_EQ(topOfHeader("P"), 80);
    push(-50);
    // At -110 the next header stands at 20 + 120 - 110 = 30 and pushes this one up to 30 - 24 = 6.
    EXPECT_EQ(topOfHeader("T"), 6);
    push(-60);
    EXPECT_EQ(topOfHeader("T"), std::nullopt);
    EXPECT_EQ(topOfHeader("P"), 20);

    look.row = {.over = kLight, .bgWidth = 200, .bgHeight = 48, .backgroundColor = Color{0, 90, 160}};
    // Without a function for the text the number itself is shown, and without one for the category
    // there are no groups.
    auto& plain = stage().insert(ZQTableView::newList(
        display(), library().transition, TableViewData<double>{{1, 2.5, 1000, 4, 5, 6, 7, 8, 9}}, look));
    plain.x = 250;
    plain.enableSelected();
    tap({300, 180});
    EXPECT_TRUE(sees("2.5"));
    EXPECT_EQ(pixel({400, 40}), (Color{0, 90, 160}));

    // The stand-in pictures are white, like the texts, and a program has a title bar over the room on top.
    for (DisplayObject* object : stage().descendants()) {
        if (auto* picture = dynamic_cast<engine::Image*>(object))
            picture->fillColor = {0, 150, 140};
    }
    stage().add<engine::Rect>(display(), Bounds{0, 0, 480, 20}).fillColor = {30, 40, 60};
    support::saveGalleryPage(*this, "table-view");
}

} // namespace
} // namespace zq

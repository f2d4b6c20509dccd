// Tables, texts, geometry, draws, bits and ladders.
#include "engine/runtime/Random.h"
#include "zqlibrary/core/Strings.h"
#include "zqlibrary/core/ZQMath.h"
#include "zqlibrary/core/ZQNormalizer.h"
#include "zqlibrary/core/ZQTable.h"
#include "zqlibrary/core/ZQUtil.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace {

using namespace zq;
using namespace testing;

TEST(Tables, DefaultsFillOnlyTheGapsAndMergingOverwrites) {
    const Json source =
        R"({"on": true, "style": {"size": 12, "weight": 3}, "list": [1, 2], "flat": {"a": 1}})"_json;
    Json filled = R"({"on": false, "style": {"size": 10, "own": 1}, "list": [9], "flat": 5})"_json;
    Json merged = filled;
    Json missing;

    // Arrays are filled by position, so [9] against [1, 2] keeps its 9 and gains the 2. A false
    // value counts as present, and the number in "flat" is not replaced by the object.
    EXPECT_EQ(
        table::insertDefaultKeys(filled, source),
        R"({"on": false, "style": {"size": 10, "own": 1, "weight": 3}, "list": [9, 2], "flat": 5})"_json);
    // Merging descends into objects and keeps "own", which the source lacks. Where the kinds
    // differ, as with "flat", the source's value takes the whole place.
    EXPECT_EQ(
        table::merge(merged, source),
        R"({"on": true, "style": {"size": 12, "own": 1, "weight": 3}, "list": [1, 2], "flat": {"a": 1}})"_json);
    // A null target is turned into a full copy of the source.
    EXPECT_EQ(table::insertDefaultKeys(missing, source), source);
}

TEST(Tables, CompareIsContainmentAndSearchCountsFromOne) {
    const Json big = R"({"x": 1, "off": false, "in": {"a": 1, "b": [1, 2]}})"_json;
    EXPECT_TRUE(table::compare(big, R"({"x": 1, "in": {"b": [1]}})"_json));
    // Each of these is not contained: a missing key, a false value, which counts like a missing
    // one even though both sides have it, a table against a number, and a list longer than its
    // counterpart.
    for (const char* other :
         {R"({"y": 1})", R"({"off": false})", R"({"x": {}})", R"({"in": {"b": [1, 2, 3]}})"})
        EXPECT_FALSE(table::compare(big, Json::parse(other))) << other;

    // An object yields the key and a list the place counted from 1. nullptr stands for not found,
    // so it cannot be confused with a place.
    EXPECT_EQ(table::search(big, 1), "x");
    EXPECT_EQ(table::search({7, 8}, 8), 2);
    EXPECT_EQ(table::search({7, 8}, 9), nullptr);
}

TEST(Tables, ListsAreJoinedShuffledAndSortedInPlace) {
    engine::Random random;
    Json list{1, 2};
    // The union adds 3 once although it is offered twice, giving [1, 2, 3]. Joining the list to
    // itself must copy just the three elements it had at the start, giving [1, 2, 3, 1, 2, 3], and
    // the swap then exchanges the two ends.
    table::unionArray(list, {2, 3, 3});
    table::concatArray(list, list);
    table::swap(list, 1, 6);
    EXPECT_EQ(list, Json({3, 2, 3, 1, 2, 1}));
    // The pivot is the 2 at place 2. The two 1s go before it, so it ends at place 3. The sort that
    // follows leaves place 1 alone and puts places 2 to 6 in falling order.
    EXPECT_EQ(table::partition(list, 1, 6, 2), 3);
    table::quicksort(list, 2, 6, std::greater<>());
    EXPECT_EQ(list, Json({1, 3, 3, 2, 2, 1}));

    std::set<Json> orders, drawn;
    // With fair shuffles, the chance that one of the six orders is missing after 100 rounds is
    // below one in ten million.
    for (int i = 0; i < 100; ++i) {
        Json three{1, 2, 3};
        drawn.insert(table::sortElem(random, three));
        table::shuffle(random, three);
        orders.insert(three);
    }
    EXPECT_EQ(orders.size(), 6u);
    EXPECT_EQ(drawn.size(), 3u);
    Json none;
    EXPECT_THROW(table::shuffle(random, none), engine::Error);
}

TEST(Tables, QuicksortTakesAnyOrderAndPlacesEqualsByItsPartitions) {
    // Parentheses make an array of forty fives, where braces would make the pair [40, 5].
    Json fives(40, 5);
    fives.push_back(1);
    // less_equal holds for equal elements too, which std::sort does not permit. This sort must
    // still stay within the list when forty equal values are compared. The empty right bound means
    // up to the last element.
    table::quicksort(fives, 1, {}, std::less_equal<>());
    Json sorted(40, 5);
    sorted.insert(sorted.begin(), 1);
    EXPECT_EQ(fives, sorted);

    // Equal keys end where the middle pivots put them, not in their first order.
    Json pairs = R"([[2, "a"], [1, "b"], [2, "c"], [1, "d"]])"_json;
    // Just the numbers are compared; the letters are there to tell equal entries apart in the
    // result.
    table::quicksort(pairs, 1, {}, [](const Json& a, const Json& b) { return a[0] < b[0]; });
    EXPECT_EQ(pairs, R"([[1, "b"], [1, "d"], [2, "c"], [2, "a"]])"_json);

    for (Json small : {Json::array(), Json{7}}) {
        const Json before = small;
        table::quicksort(small);
        EXPECT_EQ(small, before);
    }
}

TEST(Texts, SplitKeepsEmptyPiecesOnlyInTheMiddle) {
    using Pieces = std::vector<std::string>;
    // An empty piece at either end is dropped. With "." each character of "a.b" is a separator,
    // which leaves four empty pieces, of which the two inner ones stay. " *" can match nothing
    // without cutting up the text or looping, and "^a" matches at the start of the whole text, not
    // at the start of what is left.
    const std::tuple<const char*, const char*, Pieces> cases[] = {
        {".a..b.", R"(\.)", {"a", "", "b"}},
        {"a, b", ", ", {"a", "b"}},
        {"", R"(\.)", {}},
        {"k = v;x", " *[=;] *", {"k", "v", "x"}},
        {"a12b3", "[0-9]+", {"a", "b"}},
        {"a.b", ".", {"", ""}},
        {"a b", " *", {"a", "b"}},
        {"aaa", "^a", {"aa"}},
    };
    for (const auto& [text, pattern, pieces] : cases)
        EXPECT_EQ(stringSplit(text, pattern), pieces) << text << " at " << pattern;
    EXPECT_THAT(split("zqlibrary.old.kit-v1", R"(\.)"), ElementsAre("zqlibrary", "old", "kit-v1"));
    // Quotes keep the text "3" apart from the number 3, and a whole double prints without
    // decimals.
    EXPECT_EQ(injectiveToString("3") + injectiveToString(3.0) + injectiveToString(nullptr), "\"3\"3nil");
}

TEST(Texts, ATimeStampHonoursItsZone) {
    // 10:30 at three hours behind and 19:00 at five and a half ahead are both 13:30 UTC. The
    // fraction of a second is dropped, and the offset may omit its colon.
    for (const char* text :
         {"2013-05-02T13:30:00Z", "2013-05-02T10:30:00.25-03:00", "2013-05-02T19:00:00+0530"})
        EXPECT_EQ(makeTimeStamp(text), 1367501400) << text;
    // 30 February is refused and not rolled over into March, and a time without a zone is refused
    // instead of being taken as local or UTC.
    for (const char* text : {"", "2013-02-30T13:30:00Z", "2013-05-02 13:30:00Z", "2013-05-02T13:30:00"})
        EXPECT_EQ(makeTimeStamp(text), std::nullopt) << text;
}

TEST(Helpers, BindMinimumAndFilters) {
    struct Shape {
        int size, filter;
    };
    // The bound value goes first: 5 - 2 = 3. The name needs its zq:: because the std::minus
    // argument would also bring std::bind into the lookup.
    EXPECT_EQ(zq::bind(std::minus<>(), 5)(2), 3);
    EXPECT_EQ(minElement(std::vector{4.0, -1.0}), -1);
    // The search starts from 10000, so a list with nothing smaller yields 10000.
    EXPECT_EQ(minElement(std::vector{20000.0}), 10000);
    EXPECT_THAT(setCollisionFilterForShapes(7, std::vector<Shape>{{1, 0}, {2, 0}}),
                ElementsAre(FieldsAre(1, 7), FieldsAre(2, 7)));
}

TEST(Geometry, EdgesBelongToPolygonsButNotToCircles) {
    // The points are two corners, the middle of the slanted edge and one inside. {2, 2} lies past
    // that edge, since 2 + 2 is more than 3.
    for (const Point inside : {Point{0, 0}, {3, 0}, {1.5, 1.5}, {1, 1}})
        EXPECT_TRUE(pPointInTriangle(inside, {0, 0}, {3, 0}, {0, 3}));
    EXPECT_FALSE(pPointInTriangle({2, 2}, {0, 0}, {3, 0}, {0, 3}));
    // The three corners lie on one line, so there is no area to be in.
    EXPECT_FALSE(pPointInTriangle({9, 0}, {0, 0}, {1, 1}, {2, 2}));
    EXPECT_TRUE(pPointInRect({1, 3}, {0, 0}, {4, 0}, {4, 4}, {0, 4}));
    EXPECT_FALSE(pPointInCircle({3, 4}, {0, 0}, 5));

    const ObjectRect rect(Bounds{0, 0, 10, 20});
    EXPECT_TRUE(rectIntersectsRect(rect, Bounds{10, 20, 30, 30}));
    EXPECT_FALSE(rectIntersectsRect(rect, Bounds{11, 0, 30, 30}));
    EXPECT_DOUBLE_EQ(distanceToRect({-3, 10}, rect), 3);
    // The point is 3 to the right and 4 below, hence 5. A point inside gets its distance to the
    // nearest edge as a positive number, as the next check shows.
    EXPECT_DOUBLE_EQ(distanceToRect({13, 24}, rect), 5);
    EXPECT_DOUBLE_EQ(distanceToRect({5, 10}, rect), 5);
    // A segment of no length is treated as a point, which avoids dividing by zero.
    EXPECT_DOUBLE_EQ(distanceToLineSegment({3, 4}, {0, 0}, {0, 0}), 5);
}

TEST(Draws, PointsLieOnTheEllipseHoweverItIsTurned) {
    engine::Random random;
    for (const double rotation : {0.0, 0.7, 2.5}) {
        for (int i = 0; i < 20; ++i) {
            Point point = drawPointOnElipsis(random, 40, 10, 0, std::numbers::pi, rotation);
            // This undoes the turn in place, so that scaling by the half axes 40 and 10 must put
            // the point on the unit circle. Angles from 0 to pi give y values up to 0, the upper
            // half on a screen where y grows downwards.
            rotateVector(point, rotation);
            EXPECT_NEAR(vectorNorm({point.x / 40, point.y / 10}), 1, 1e-9);
            EXPECT_LE(point.y, 0);
        }
    }
}

TEST(Draws, FollowTheirWeights) {
    engine::Random random;
    std::map<char, int> counts;
    for (int i = 0; i < 4000; ++i)
        ++counts[*drawNumberFromDistribution<char>(random, {{0, 'a'}, {1, 'b'}, {3, 'c'}})];
    EXPECT_EQ(counts['a'], 0);
    // Weight 1 out of 4 makes 1000 of 4000 draws. The standard deviation is about 27, so a margin
    // of 100 leaves room for chance. With no weight above zero there is nothing to draw, and the
    // result is nullopt.
    EXPECT_NEAR(counts['b'], 1000, 100);
    EXPECT_EQ(drawNumberFromDistribution<char>(random, {{0, 'a'}}), std::nullopt);
    EXPECT_NEAR(normalRandom(random, 10, 30, 2000), 20, 0.5);
}

TEST(Bits, CountFromOne) {
    // Bit 1 is the lowest, so {true, false, true} is 1 + 4 = 5. xandBit sets the bit when both
    // sides agree: bit 1 of 4 is 0 and the argument is false, giving 5. Position 65 lies outside
    // the number and changes nothing.
    EXPECT_THAT(
        (std::vector{bitMask({true, false, true}), setBit(5, 2, true), xorBit(7, 1, true),
                     andBit(7, 2, false), orBit(4, 1, true), xandBit(4, 1, false), setBit(5, 65, true)}),
        ElementsAre(5, 7, 6, 5, 5, 5, 5));
    EXPECT_THAT(bitRange(5, 3), ElementsAre(IndexedBit{1, true}, IndexedBit{2, false}, IndexedBit{3, true}));
    // With two arguments the 3 is the end of the range, but with three it becomes the start and 2
    // the end, which leaves no bits.
    EXPECT_THAT([] { bitRange(5, 3, 2); }, ThrowsMessage<engine::Error>(HasSubstr("[3,2] is empty.")));
    // The entry is the next prime strictly above the index, so 2 gives 3 and 89 gives 97.
    EXPECT_THAT((std::vector{nextPrime[0], nextPrime[2], nextPrime[89], nextPrime[112]}),
                ElementsAre(2, 3, 97, 113));
}

TEST(Ladders, RoundToTheirStepsAndStopAtTheEnds) {
    const std::array<double, 4> cases[] = {// value, scale, floor, ceiling
                                           {37, 1, 35, 40},
                                           {0.5, 1, 0, 1},
                                           {20, 1, 20, 20},
                                           {5000, 1, 1000, 1000},
                                           {37.2, 5, 35, 40}};
    // A value that is itself a step, such as 20, stays put in both directions. Above the top step
    // even the ceiling is lower than the value: 5000 becomes 1000.
    for (const auto& [value, scale, floor, ceiling] : cases) {
        EXPECT_EQ(ZQNormalizer::normalizeFloor(value, scale), floor) << value;
        EXPECT_EQ(ZQNormalizer::normalizeCeil(value, scale), ceiling) << value;
    }
    EXPECT_EQ(ZQScoreNormalizer({.scale = 1000}).normalize(1500), 2000);
    // Counts are exact up to 19. From there the label names the step below, so 47 becomes "45+".
    for (const auto& [count, label] :
         {std::pair{0, "0"}, {19, "19"}, {23, "20+"}, {47, "45+"}, {150, "100+"}})
        EXPECT_EQ(ZQScoreNormalizer::normalizePlayCount(count), label);
}

} // namespace

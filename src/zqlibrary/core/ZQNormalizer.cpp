/*
 * Rounds a value by dividing it by the scale, finding a ladder step by binary search and
 * multiplying back. The scale must be above 0.
 */
#include "zqlibrary/core/ZQNormalizer.h"

#include <fmt/format.h>

#include <algorithm>

namespace zq {
namespace {

constexpr std::array<double, 27> kPlayCountLadder{1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14,
                                                  15, 16, 17, 18, 19, 20, 25, 30, 35, 40, 45, 50, 100};
constexpr int kFirstPlayCountClass = 20;

} // namespace

const std::array<double, 44> ZQNormalizer::kDefaultLadder{
    1,  2,  3,  4,  5,  6,  7,  8,  9,   10,  11,  12,  13,  14,  15,  16,  17,  18,  19,  20,  25,  30,
    35, 40, 45, 50, 60, 70, 80, 90, 100, 120, 140, 160, 180, 200, 300, 400, 500, 600, 700, 800, 900, 1000};

double ZQNormalizer::normalizeCeil(double value, double scale, Ladder ladder) {
    // With scale 10, 230 becomes 23, meets step 25 and gives 250. On the default ladder 5000 gives
    // 1000.
    const auto step = std::ranges::lower_bound(ladder, value / scale);
    return (step == ladder.end() ? ladder.back() : *step) * scale;
}

double ZQNormalizer::normalizeFloor(double value, double scale, Ladder ladder) {
    // The step before the first larger one is the answer, so an exact 25 stays 25. Below the
    // lowest step there is none before it.
    const auto above = std::ranges::upper_bound(ladder, value / scale);
    return above == ladder.begin() ? 0 : *std::prev(above) * scale;
}

std::string ZQScoreNormalizer::normalizePlayCount(int count) {
    // A count of 19 gives "19", 20 gives "20+" and 47 gives "45+"; everything from 100 up is
    // "100+".
    return fmt::format("{}{}", ZQNormalizer::normalizeFloor(count, 1, kPlayCountLadder),
                       count >= kFirstPlayCountClass ? "+" : "");
}

} // namespace zq

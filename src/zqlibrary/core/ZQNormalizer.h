#pragma once

#include <array>
#include <span>
#include <string>

namespace zq {

/// Rounds numbers to the steps of a ladder, so that what analytics or players see falls into few classes.
struct ZQNormalizer {
    /// Ascending, and never empty.
    using Ladder = std::span<const double>;

    static const std::array<double, 44> kDefaultLadder;

    /// The lowest step times `scale` that is not below the value, or else the highest.
    static double normalizeCeil(double value, double scale = 1, Ladder ladder = kDefaultLadder);
    /// The highest step times `scale` that is not above the value, or else 0.
    static double normalizeFloor(double value, double scale = 1, Ladder ladder = kDefaultLadder);
};

struct ZQScoreConfig {
    double scale = 1;
};

class ZQScoreNormalizer {
public:
    explicit ZQScoreNormalizer(ZQScoreConfig config = {}) : config_(config) {}

    double normalize(double score) const { return ZQNormalizer::normalizeCeil(score, config_.scale); }
    /// The count itself below 20, and from there a class such as "45+".
    static std::string normalizePlayCount(int count);

private:
    ZQScoreConfig config_;
};

} // namespace zq

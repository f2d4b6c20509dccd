#pragma once

#include "zqlibrary/ZQLibrary.h"

namespace zq {
class ZQAchievementsManager;
class ZQAchievementsReporter;
class ZQFB;
class ZQGameNetwork;
class ZQHighScoresManager;
class ZQLocalNotifications;
class ZQParticles;
class ZQScoreNormalizer;
} // namespace zq

namespace game {

struct ZQConfig;

/// The game kit: the modules of the library that its own start-up leaves to the program, in the order in
/// which they are made. Those without state, such as the chronometer or the scroll list, are plain classes
/// and are not here.
class ZQ {
    zq::ModuleStack modules_; // ahead of the references that it backs

public:
    ZQ(zq::ZQLibrary& library, const ZQConfig& config);

    zq::ZQFB& fb;
    const zq::ZQScoreNormalizer& scoreNormalizer;
    zq::ZQGameNetwork& gameNetwork;
    zq::ZQHighScoresManager& highScores;
    zq::ZQAchievementsManager& achievements;
    zq::ZQAchievementsReporter& achievementsReporter;
    zq::ZQParticles& particles;
    zq::ZQLocalNotifications& localNotifications;
};

} // namespace game
